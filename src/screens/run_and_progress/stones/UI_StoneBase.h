// The base of the overlays that show one stone, and the pieces of drawing that the stone screens share.
#pragma once

#include "engine/tasks/Routine.h"
#include "progression/stones/StoneStatus.h"
#include "view/kit/UI_RewardBox.h"

namespace lf {

class Button;
class Figure;
class Localize;
class ParticleSystem;
class UiGradient;

class UI_StoneBase : public UI_ViewPageNeedRewardBox, public IViewElementInjectable {
 public:
  Ref<Button> LeaveBtn;
  std::shared_ptr<StoneStatus> stone;  // set before the overlay is shown

  static void Describe(Type<UI_StoneBase>& t);

  void SetStone(std::shared_ptr<StoneStatus> shown) { stone = std::move(shown); }
  const std::shared_ptr<StoneStatus>& GetStoneStatus() const { return stone; }
  std::string GetCurrentMeditationPointValue() const;
  std::string GetRankUpMeditationPointValue() const;

  void OnBeforeShow() override {}
  void OnStartShow() override;

 protected:
  // Binds LeaveBtn to OnLeavePressed.
  void OnCreated() override;
  virtual void OnLeavePressed() { ClosePage(); }

  // A bar for each cost: what the player has against what it takes.
  void GenerateProgressBar(SceneObject& root, const std::vector<CurrencyUsageData>& costs);
  static void ShowMeditationPoints(Localize& label, int points);
  void ExplainMeditationPointsOn(Button& button);

 private:
  Ref<ParticleSystem> AwakeParticle;
};

namespace StoneViews {

void ShowFigure(Figure& figure, const StoneDetail& detail);
void Paint(UiGradient& gradient, const StoneDataGroup::GradientColor& colors);
// One element of the pool, which links "Text".
void AddLine(ViewElementRequestedPool& pool, SceneObject& root, const std::string& text);
// "◆ " and the text with its numbers in green.
std::string EffectLine(const std::string& description);
// Refills the lines, and hides `box` when there are none.
void ShowRankEffects(const StoneStatus& stone, ViewElementRequestedPool& pool, SceneObject& root, SceneObject& box);
int ShardsOf(const StoneStatus& stone);
// Higher levels first, and so the owned ones; then more shards first. Ties keep their order.
void SortByProgress(StoneList& stones);

}  // namespace StoneViews
}  // namespace lf
