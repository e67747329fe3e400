/*
 * Prints the hero's stats as a column of reused items, one per row of data. Rows come from
 * CharacterInfoViewManager, either for the page's displayMethod or for effects passed in as a
 * preview, and go through Show, which stores them, adds items if there are too few, and then
 * draws. ValueFormat turns a row into one or two texts according to the page's format. A missing
 * second text hides its label.
 */
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/JuicyText.h"
#include "foundation/ReferenceLinker.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UI_CharacterInfoValueList> registered;

using List = UI_CharacterInfoValueList;

// A constant of 10 with a ratio of 0.25 gives "10" and "(+25%)", and with a constant of 0 the
// percentage moves into the first text. The ratio is tested first, so a row with both at zero
// still prints its constant.
List::ValueTexts ConstantAndRatio(const List::Row& row) {
  const std::string constant = Strings::FormatNumber(row.valueConst);
  if (row.valueRatio == 0.f) return {constant};
  const std::string ratio = Format("(+{}%)", RoundToInt(row.valueRatio * 100.f));
  if (row.valueConst == 0.f) return {ratio};
  return {constant, ratio};
}

// The gain is the full sum less the sum the formula gives for the row's origin. With 120 against
// 100, the total is "120" and the gain is "(+20)", or "(+20%)" as a share. Equal sums give the
// total alone.
List::ValueTexts SumAndGain(const List::Row& row, bool asShare) {
  const float sum = CharacterInfoViewManager::SumFormula(row);
  const float origin = CharacterInfoViewManager::SumFormula(row, true);
  const std::string total = std::to_string(RoundToInt(sum));
  if (sum == origin) return {total};
  // A gain on nothing has no percentage.
  if (asShare && origin != 0.f) return {total, Strings::FormatTemplate("(+{0:###0%})", (sum - origin) / origin)};
  return {total, Strings::FormatTemplate("(+{0})", sum - origin)};
}

// The label is switched on before IsActive is asked, as the animation starts only on an active
// label. The plain text is then set in any case, and a hidden label gets "--" so that no old
// number stays in it.
void ShowValue(SceneObject& label, const std::optional<std::string>& text, bool juicy) {
  label.SetActive(text.has_value());
  if (text && juicy && label.IsActive()) label.RequireComponent<JuicyText>().SetTextAnimation(*text);
  label.RequireComponent<Text>().SetText(text.value_or("--"));
}

}  // namespace

void List::Describe(Type<List>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("itemTemplate", &List::itemTemplate)
      .Field("contentTransform", &List::contentTransform)
      .Field("calcLayoutGroup", &List::calcLayoutGroup)
      .Field("displayMethod", &List::displayMethod)
      .Field("format", &List::format);
}

void List::OnStartShow() {
  // With None the list does not fill itself on show, and its rows have to be passed in by a
  // caller.
  if (displayMethod != CharacterInfoValueDisplayMethod::None) FreshInfoAndUI(false);
  if (calcLayoutGroup) StartRoutine(caluLayout());
}

Routine List::caluLayout() {
  // The width is read after the page change has ended, when it no longer moves. A list 600 wide
  // then gets cells of 300, which makes two columns.
  co_await While([] { return ViewController::Instance().IsPageTransition(); });
  calcLayoutGroup->cellSize.x = std::abs(GetRect().Size().x / 2.f);
}

void List::FreshInfoAndUI(bool juicy) {
  Show(CharacterInfoViewManager::Instance().FreshInfoValueWithMethod(displayMethod), juicy);
}

// The change is laid over the effects that displayMethod picks. The overload with two arguments
// takes its base from the caller and leaves displayMethod out, and the compare pair below splits
// the same way.
void List::SetAddtiveEffectInfoAndFresh(const Effects& effectInfos) {
  Show(CharacterInfoViewManager::Instance().GetInfoValueDataWithMethodAndAdditve(displayMethod, effectInfos));
}

void List::SetAddtiveEffectInfoAndFresh(const Effects& basic, const Effects& additive) {
  Show(CharacterInfoViewManager::Instance().GetInfoValueDataWithAdditveEffects(basic, additive));
}

void List::SetCompareEffectInfoAndFresh(const Effects& effectInfos) {
  Show(CharacterInfoViewManager::Instance().GetInfoValueDataWithMethodAndCompare(displayMethod, effectInfos));
}

void List::SetCompareEffectInfoAndFresh(const Effects& basic, const Effects& compare) {
  Show(CharacterInfoViewManager::Instance().GetInfoValueDataWithCompareEffects(basic, compare));
}

void List::Show(std::vector<Row> rows, bool juicy) {
  SetData(std::move(rows));
  DisplayAndFreshItem(juicy);
}

// Stores rows and makes items without drawing. A caller that uses this directly must follow it
// with DisplayAndFreshItem.
void List::SetData(std::vector<Row> rows) {
  viewData = std::move(rows);
  CreateList(viewData.size());
}

// Items are added but never removed. After 8 rows and then 5, all 8 items remain and
// DisplayAndFreshItem hides the last 3, ready for a longer list.
void List::CreateList(size_t itemCount) {
  while (itemLinkerList.size() < itemCount) itemLinkerList.emplace_back(Instantiate(*itemTemplate, &*contentTransform));
}

void List::DisplayAndFreshItem(bool juicy) {
  for (size_t i = 0; i < itemLinkerList.size(); ++i) {
    itemLinkerList[i]->Object().SetActive(i < viewData.size());
    if (i < viewData.size()) FreshViewer(*itemLinkerList[i], viewData[i], juicy);
  }
}

void List::FreshViewer(ReferenceLinker& linker, const Row& data, bool juicy) const {
  linker.Require<Localize>("Title").SetTerm(data.title);
  linker.Require<Image>("Icon").SetSprite(data.icon);
  const ValueTexts texts = ValueFormat(data);
  ShowValue(linker.Require("Value1"), texts.first, juicy);
  ShowValue(linker.Require("Value2"), texts.second, juicy);
  // The toggle is optional in the template. Where it exists, both states are played, because the
  // item may have shown a highlighted row before.
  if (!linker.Has("HighLightToggle")) return;
  const bool isLit = data.displayType == CharacterInfoViewManager::InfoValueViewDisplayType::Highlight;
  linker.Require<Animator>("HighLightToggle").Play(isLit ? "SelectedIn" : "Normal");
}

List::ValueTexts List::ValueFormat(const Row& data) const {
  // A negative part marks a value that is shown as unknown. This is settled before the format is
  // looked at, so it holds for each of them.
  if (data.valueRatio < 0.f || data.valueConst < 0.f) return {"???"};
  switch (format) {
    case CharacterInfoValueDisplayFormat::Const_Ratio: return ConstantAndRatio(data);
    // Takes the total and drops the gain, which leaves the second label hidden.
    case CharacterInfoValueDisplayFormat::SumValue: return {SumAndGain(data, false).first};
    case CharacterInfoValueDisplayFormat::SumValue_Diff: return SumAndGain(data, false);
    case CharacterInfoValueDisplayFormat::sumValue_Diff_Ratio: return SumAndGain(data, true);
  }
  return {"?"};
}

}  // namespace lf
