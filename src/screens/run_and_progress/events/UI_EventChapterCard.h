// The list of events and its cards. A card shows when its event is open and what a play costs, and leads into it.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Graphic;
class IEventChapterData;
class Image;
class Localize;
class ParticleSystem;
class Text;

// The top of a card and of the information dialog.
struct EventBanner {
  Ref<Image> eventPicture;
  Ref<Localize> BGTextLocalize;
  Ref<Localize> towerLevelText;  // its object is off for anything but a tower

  static void Describe(Type<EventBanner>& t);
  void Show(const IEventChapterData& chapter) const;
};

class UI_EventChapterCard : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_EventChapterCard>& t);

  // Also starts the event's new day, if there is one.
  void Bind(std::shared_ptr<IEventChapterData> shown);
  void FreshUI();
  bool IsShowChapterCard() const;
  // Hides every hint.
  void OnLeaveAllButton();
  void EnterChapter();
  void EnterChapterInfo();
  ViewElement& Element() const;

 private:
  void OnBannerClick();
  void OnRefreshAdClick();
  void ShowPlayable(bool isPlayable);
  void ShowHint();

  std::shared_ptr<IEventChapterData> chapter;
  EventBanner banner;
  Ref<Button> bannerPlayButton;
  Ref<ViewElement> cardNormalHintViewElement;
  Ref<ViewElement> cardLimitedHintViewElement;
  Ref<ViewElement> cardRefreshAdButtonViewElement;  // no redraw shows it
  Ref<ViewElement> cardNotAllowHintViewElement;
  Ref<ViewElement> cardPreviousChapterLockViewElement;
  Ref<Localize> previousChapterLockLocalizeText;
  Ref<Localize> timeDescription;
  Ref<Text> limitPlayTimeTexts;
  Ref<Text> unplayableTexts;
  Material playableMaterial;
  Material notPlayableMaterial;
  std::vector<Ref<Graphic>> grayableGraphics;
  Ref<ParticleSystem> refreshPar;
};

class UI_EventChapterCardList : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_EventChapterCardList>& t);

  // Makes a card for every event, once.
  void Init();
  // Events with plays left come first, and among equals the unlocked ones.
  void FreshCards();

  void OnBeforeShow() override;
  void OnStartShow() override { FreshCards(); }
  void OnBeforeLeave() override;

 private:
  Ref<UI_EventChapterCard> cardTemplate;
  Ref<SceneObject> container;
  bool isInit = false;
  std::vector<Ref<UI_EventChapterCard>> cards;
};

}  // namespace lf
