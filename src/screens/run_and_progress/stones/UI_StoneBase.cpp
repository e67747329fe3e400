/*
 * Carries the life cycle shared by the overlays of a single stone, and the helpers that stone
 * screens draw with. A derived overlay is given its stone first; showing it then calls its
 * SetupView, and the leave button ends in its ClosePage. The StoneViews functions keep no state
 * and work on the elements and pools handed to them.
 */
#include "screens/run_and_progress/stones/UI_StoneBase.h"

#include <algorithm>

#include "economy/currency/CurrencyManager.h"
#include "effects/EffectManager.h"
#include "engine/animation/Figure.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "foundation/ReferenceLinker.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UI_ProgressBar.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

std::string MeditationPointName() { return Localization::Translate("Meditation/MeditationPoint"); }

}  // namespace

void UI_StoneBase::Describe(Type<UI_StoneBase>& t) {
  t.Base<UI_ViewPageNeedRewardBox>()
      .Field("LeaveBtn", &UI_StoneBase::LeaveBtn)
      .Field("AwakeParticle", &UI_StoneBase::AwakeParticle);
}

void UI_StoneBase::OnCreated() {
  UI_ViewPageNeedRewardBox::OnCreated();
  LeaveBtn->onClick.Add(this, [this] { OnLeavePressed(); });
}

void UI_StoneBase::OnStartShow() {
  // SetupView may read the stone at once, so SetStone or a direct assignment must come before the
  // overlay is shown. The particle effect is optional.
  SetupView();
  if (AwakeParticle) AwakeParticle->Play();
}

std::string UI_StoneBase::GetCurrentMeditationPointValue() const {
  return Format("{} + {}", MeditationPointName(), stone->GetCurrentLevelMeditationPoint());
}

std::string UI_StoneBase::GetRankUpMeditationPointValue() const {
  return Format("{} + {}", MeditationPointName(), stone->GetNextLevelMeditationPoint());
}

// Only adds bars. The caller empties rewardBoxPool first, or the bars of the last refresh would
// stay beside the new ones.
void UI_StoneBase::GenerateProgressBar(SceneObject& root, const std::vector<CurrencyUsageData>& costs) {
  for (const CurrencyUsageData& cost : costs)
    rewardBoxPool.Request<UI_ProgressBar>(root)->SetCurrency(cost, false, false);
}

void UI_StoneBase::ShowMeditationPoints(Localize& label, int points) {
  LocalizeExtensions::SetText(label, Format("<pos=-10><size=80%><voffset=0><sprite=0></voffset></size> +{}", points));
}

void UI_StoneBase::ExplainMeditationPointsOn(Button& button) {
  // The listener keeps a reference to the button, not a copy, so the button must live as long as
  // the listener does.
  button.onClick.Add(this, [&button] {
    UI_MessageBubble::Show(MeditationPointName(), button.GetRect(), UI_MessageBubble::TriPosition::Up);
  });
}

namespace StoneViews {

void ShowFigure(Figure& figure, const StoneDetail& detail) {
  // A figure that already has this data is left alone, so that refreshing a screen does not
  // restart its animation from the beginning.
  if (figure.Data() == detail.animationData) return;
  figure.SetData(detail.animationData);
  figure.Play("Idel", true);
  figure.Renderer().material = detail.animationMaterial;
}

void Paint(UiGradient& gradient, const StoneDataGroup::GradientColor& colors) {
  gradient.SetColors(colors.Vertex1, colors.Vertex2);
}

void AddLine(ViewElementRequestedPool& pool, SceneObject& root, const std::string& text) {
  pool.Request<ReferenceLinker>(root)->Require<Text>("Text").SetText(text);
}

std::string EffectLine(const std::string& description) {
  return "◆ " + EffectManager::GetColorNumberDescription(description, "#00FEA3");
}

void ShowRankEffects(const StoneStatus& stone, ViewElementRequestedPool& pool, SceneObject& root, SceneObject& box) {
  pool.RecoveryAll();
  const std::vector<std::string> lines = stone.GetCurrentRankEffectDescription();
  box.SetActive(!lines.empty());
  for (const std::string& line : lines) AddLine(pool, root, EffectLine(line));
}

int ShardsOf(const StoneStatus& stone) {
  // The stone must have a design, because the design names the currency its shards are counted in.
  return CurrencyManager::Instance().GetCurrency(stone.stoneDetail->currency)->amount;
}

void SortByProgress(StoneList& stones) {
  // Pairs compare by level first and by shards only on equal levels: (3, 5) comes before (2, 90),
  // and (0, 40) before (0, 10).
  std::ranges::stable_sort(stones, std::greater(),
                           [](const auto& stone) { return std::pair(stone->currentLevel, ShardsOf(*stone)); });
}

}  // namespace StoneViews
}  // namespace lf
