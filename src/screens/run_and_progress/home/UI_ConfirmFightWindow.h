// The last look before a run: the hero, the stats and the stones that go along, and what stands in the way.
#pragma once

#include <string>

#include "progression/stones/StoneStatus.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class Image;
class Localize;
class Text;

class UI_ConfirmFightWindow : public UI_CharacterInfoValueList, public IViewElementInjectable {
 public:
  // For the record only: the run plays the chapter manager's current chapter.
  std::string chapterId;
  Ref<Button> leaveBtn;
  Ref<Button> goBtn;

  static void Describe(Type<UI_ConfirmFightWindow>& t);
  // Whether any of them is a preview copy.
  static bool isFake(const StoneList& stones);

  void SetChapterId(std::string id) { chapterId = std::move(id); }
  // Does nothing while the window is not up.
  void RefreshView();
  void ClosePage();

  void OnBeforeShow() override { RefreshView(); }
  void OnStartShow() override {}
  void OnBeforeLeave() override { ClearSlots(); }

 protected:
  void OnCreated() override;

 private:
  void Leave();
  void Go();
  void ShowCharacter();
  void AddSlot(const std::shared_ptr<StoneStatus>& stone);
  void ClearSlots();

  Ref<ViewElement> stoneBoxTemplate;
  Ref<ViewElement> installSlotTemplate;  // a button that links "stone" and "equip"
  Ref<SceneObject> stoneBoxRoot;
  Ref<SceneObject> chestStackFullHint;
  Ref<SceneObject> continueHint;
  Ref<SceneObject> stoneGroup;
  Ref<SceneObject> stoneGroupBlock;  // a blocker over the stones, kept hidden
  Ref<Image> characterIcon;
  Ref<Localize> characterName;
  Ref<Text> characterLevel;
  Ref<Text> meditationPointText;
  ViewElementRequestedPool installSlotPool;
  ViewElementRequestedPool stoneBoxPool;
};

}  // namespace lf
