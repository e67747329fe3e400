// The bar on the character page that levels the current character up, or unlocks it if it is for sale.
#pragma once

#include "economy/currency/CurrencyUsageData.h"
#include "engine/render/Material.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class CharacterData;
class Image;
class ReferenceLinker;

class UI_CharacterLevelUpBar : public ViewElementLifeCycle {
 public:
  Ref<Button> actionButton;

  static void Describe(Type<UI_CharacterLevelUpBar>& t);

  // `isLevelUp` punches the stats.
  void FreshUI(bool isLevelUp);
  void OnLevelUp();
  void UnlockAction(const CharacterData& data);
  static bool CanLevelUp();

 protected:
  void OnCreated() override;

 private:
  void ShowLevelUp(const CharacterData& character);
  void ShowUnlock(const CharacterData& character);
  void SetAction(const char* term, bool isPossible);
  // Throws for a kind that has no label.
  void FreshCurrencyInfo(const std::vector<CurrencyUsageData>& costs);
  void OnActionPressed();

  // Links "LevelUpButton", "CurrencyContainer", "LevellimitTip", "NotReleasedTip" and a label for each kind of cost.
  Ref<ReferenceLinker> linker;
  Ref<Image> btnBG;
  Material shineMaterial;
};

}  // namespace lf
