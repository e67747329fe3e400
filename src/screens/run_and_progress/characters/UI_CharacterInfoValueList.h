// The hero's stat list. Its page says whose effects it sums and how it prints them; it can also preview a change.
#pragma once

#include <optional>

#include "screens/run_and_progress/characters/CharacterInfoViewManager.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class GridLayout;
class ReferenceLinker;

class UI_CharacterInfoValueList : public ViewElementLifeCycle {
 public:
  using Effects = CharacterInfoViewManager::Effects;
  using Row = CharacterInfoViewManager::InfoValueViewData;

  struct ValueTexts {
    std::string first;
    std::optional<std::string> second = {};

    bool operator==(const ValueTexts&) const = default;
  };

  // Links "Title", "Icon", "Value1", "Value2" and, if it likes, "HighLightToggle".
  Ref<ReferenceLinker> itemTemplate;
  Ref<SceneObject> contentTransform;
  Ref<GridLayout> calcLayoutGroup;  // if set, it is given two columns
  CharacterInfoValueDisplayMethod displayMethod = CharacterInfoValueDisplayMethod::None;
  CharacterInfoValueDisplayFormat format = CharacterInfoValueDisplayFormat::Const_Ratio;

  static void Describe(Type<UI_CharacterInfoValueList>& t);

  // `juicy` punches the numbers.
  void FreshInfoAndUI(bool juicy = false);
  void SetAddtiveEffectInfoAndFresh(const Effects& effectInfos);
  void SetAddtiveEffectInfoAndFresh(const Effects& basic, const Effects& additive);
  void SetCompareEffectInfoAndFresh(const Effects& effectInfos);
  void SetCompareEffectInfoAndFresh(const Effects& basic, const Effects& compare);

  void SetData(std::vector<Row> rows);
  void DisplayAndFreshItem(bool juicy);
  ValueTexts ValueFormat(const Row& data) const;

  void OnStartShow() override;

 private:
  void Show(std::vector<Row> rows, bool juicy = false);
  void CreateList(size_t itemCount);
  void FreshViewer(ReferenceLinker& linker, const Row& data, bool juicy) const;
  Routine caluLayout();

  std::vector<Ref<ReferenceLinker>> itemLinkerList;
  std::vector<Row> viewData;
};

}  // namespace lf
