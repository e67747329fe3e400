// A main chapter as a card, whose button leads to the fight confirmation.
#pragma once

#include <memory>
#include <vector>

#include "view/kit/UI_RewardBox.h"

namespace lf {

class Button;
class IMainChapterData;
class Text;
class UiGradient;
class UiShadow;

class UI_ChapterCard : public UI_ViewPageNeedRewardBox {
 public:
  static void Describe(Type<UI_ChapterCard>& t);

  void Bind(std::shared_ptr<IMainChapterData> shown);
  void FreshUI();
  // Whether the chapter before this one is unlocked.
  bool IsNextUnlockChapter() const;

 private:
  std::shared_ptr<IMainChapterData> chapter;
  Ref<Image> backgroundImage;
  Ref<Text> displayNameText;
  Ref<Text> chapterIndexText;
  Ref<UiGradient> rewardBackgroundGradient;
  std::vector<Ref<UiShadow>> cardShadows;
  Ref<Button> cardButton;
};

// Marks the place of a list of such cards.
class UI_ChapterCardList : public ViewElementLifeCycle {};

}  // namespace lf
