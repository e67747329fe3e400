// The current character's talents: the list on the character page, and the overlay with all their levels.
#pragma once

#include <map>

#include "view/elements/ViewElementLifeCycle.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class ReferenceLinker;
class TalentData;

class UI_TalentItemList : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_TalentItemList>& t);

  void FreshView();
  // Also marks the talents that the character's new level has raised.
  void OnLevelUp();

  void OnBeforeShow() override { FreshView(); }
  void OnStartLeave() override { Clear(); }

 protected:
  void OnCreated() override;

 private:
  void Clear();
  void AddItem(const TalentData& talent, int level);

  // Links "Icon", "Name", "LevelText", "LockCover", "DesText", "btn", "DesContainer", "LevelUpTip" and "Fold", the
  // arrow.
  Ref<ViewElement> itemTemplate;
  Ref<SceneObject> listContainer;
  Ref<Button> talentInfoBtn;
  ViewElementRequestedPool itemPool;
  std::map<std::string, Ref<ReferenceLinker>> items;  // by talent id
};

class UI_TalentInfoDialog : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_TalentInfoDialog>& t);

  void FreshUI(const std::string& characterId);

  void OnStartShow() override;
  void OnStartLeave() override { itemPool.RecoveryAll(); }

 protected:
  void OnCreated() override;

 private:
  Ref<ViewElement> itemTemplate;  // links "Text" and "Icon"
  Ref<SceneObject> container;
  Ref<Button> backBtn;
  ViewElementRequestedPool itemPool;
};

}  // namespace lf
