/*
 * Draws one step of the battle pass and handles taps on its two prizes. The window calls SetRow
 * once when it makes the row, then Refresh on every update, which hands the step and the row
 * itself to both boxes. A box keeps no copy of its prize's state: it looks the status up in
 * BattlePassSystem to draw, and again on a tap. SetRow has to come first, since the boxes depend
 * on the index and isGoalAchieved that it stores.
 */
#include "screens/store_and_rewards/passes/UI_BattlePassRow.h"

#include "economy/passes/BattlePassSystem.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "screens/store_and_rewards/passes/UI_BattlePassWindow.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {
const RegisterTypes<UI_BattlePassRewardBox, UI_BattlePassRow> registered;
}

void UI_BattlePassRewardBox::Describe(Type<UI_BattlePassRewardBox>& t) {
  using Box = UI_BattlePassRewardBox;
  t.Field("Icon", &Box::Icon)
      .Field("text", &Box::text)
      .Field("checkObj", &Box::checkObj)
      .Field("lockObj", &Box::lockObj)
      .Field("glowObj", &Box::glowObj)
      .Field("darkCover", &Box::darkCover)
      .Field("button", &Box::button)
      .Field("infoBtn", &Box::infoBtn)
      .Field("btnVisualControl", &Box::btnVisualControl)
      .Field("infoBtnVisualControl", &Box::infoBtnVisualControl)
      .Field("normalPalette", &Box::normalPalette)
      .Field("rewardPalette", &Box::rewardPalette)
      .Field("rewardedPalette", &Box::rewardedPalette)
      .Field("GetRewardSpawnParticle", &Box::GetRewardSpawnParticle);
}

void UI_BattlePassRewardBox::OnCreated() {
  button->onClick.Add(this, [this] { OnClick(); });
  infoBtn->onClick.Add(this, [this] { PreviewChest(); });
}

void UI_BattlePassRewardBox::SetView(int step, bool isExtraPrize, UI_BattlePassRow& owningRow) {
  index = step;
  isExtra = isExtraPrize;
  // Must be set before Refresh, which reads isGoalAchieved through it for an extra prize.
  row = &owningRow;
  Refresh();
}

// Throws rather than returning null, so callers use the reference unchecked. The index is -1 until
// SetView has run.
BattlePassStatus& UI_BattlePassRewardBox::Status() const {
  BattlePassStatus* status = BattlePassSystem::Instance().GetStatusByIndex(index, isExtra);
  if (!status) Throw("The battle pass has no step {}", index);
  return *status;
}

void UI_BattlePassRewardBox::Refresh() {
  const BattlePassStatus& status = Status();
  const bool isAvailable = status.IsPrizeAvailable();
  glowObj->SetActive(isAvailable);
  checkObj->SetActive(status.IsRewared);
  darkCover->SetActive(status.IsRewared);
  // The lock covers an extra prize that cannot be claimed for whatever reason, and goes once it
  // has been taken.
  lockObj->SetActive(isExtra && !isAvailable && !status.IsRewared);
  Icon->SetSprite(status.prize.GetViewIcon());
  text->SetText(status.prize.GetAmountString("{0}", "{0}~{1}"));
  infoBtn->Object().SetActive(status.prize.IsChest());

  // Returning here keeps a taken prize still, even on a row whose goal is achieved.
  if (status.IsRewared) return SetLook(rewardedPalette, false);
  // With progress 7, the extra prize of step 5 pulses even while it is locked, but that of step 9
  // does so only if it is available.
  const bool isTempting = isAvailable || (isExtra && row->isGoalAchieved);
  SetLook(isTempting ? rewardPalette : normalPalette, isTempting);
}

void UI_BattlePassRewardBox::SetLook(const Palette& palette, bool isPulsing) {
  btnVisualControl->SetPalette(palette);
  infoBtnVisualControl->SetPalette(palette);
  RectTransform& rect = GetRect();
  // The pulse is endless, so without this each Refresh would stack another one. The scale is reset
  // because a killed punch can leave the box off size.
  KillTweens(&rect);
  rect.SetLocalScale(Vec3(1.f));
  if (isPulsing) TweenPunchScale(rect, Vec3(0.06f), 1.5f, 3, 0.5f).SetLoops(Tween::kEndless).SetEase(Ease::Linear);
}

void UI_BattlePassRewardBox::OnClick() {
  BattlePassStatus& status = Status();
  if (status.IsRewared) return;
  if (status.IsPrizeAvailable()) {
    GetRewardSpawnParticle->Play();
    // A refused claim leaves the box as it was.
    if (status.GetReward(button->GetTransform().Position())) Refresh();
    return;
  }
  // The two tests are independent. Without the special pass, an extra prize on an unreached step
  // opens the purchase and also shows the hint; on a reached step it opens the purchase alone.
  if (isExtra && !BattlePassSystem::Instance().specialPass)
    Ref(GetComponentInParent<UI_BattlePassWindow>())->ShowBuyWindow();
  if (!isExtra || !row->isGoalAchieved) row->HintProgress();
}

// Refresh shows the info button for chest prizes alone, so chestPrize is what the tapped box
// holds.
void UI_BattlePassRewardBox::PreviewChest() const {
  UI_ChestDialog::ShowPreview(Status().prize.chestPrize.chestSettingId);
}

void UI_BattlePassRow::Describe(Type<UI_BattlePassRow>& t) {
  using Row = UI_BattlePassRow;
  t.Field("BG", &Row::BG)
      .Field("normalBox", &Row::normalBox)
      .Field("extraBox", &Row::extraBox)
      .Field("progressBar", &Row::progressBar)
      .Field("completeBar", &Row::completeBar)
      .Field("text", &Row::text)
      .Field("gradient", &Row::gradient)
      .Field("rewardColor1", &Row::rewardColor1)
      .Field("rewardColor2", &Row::rewardColor2)
      .Field("normalColor1", &Row::normalColor1)
      .Field("normalColor2", &Row::normalColor2);
}

void UI_BattlePassRow::SetRow(int progress, int step) {
  index = step;
  isGoalAchieved = progress >= step;
  BG->SetActive(step % 2 == 0);
  // The threshold in tokens: if everyPrize were 10, step 3 would show 30.
  text->SetText(Format("<sprite=2>{}", step * BattlePassSystem::GetSetting().everyPrize));
}

void UI_BattlePassRow::Refresh(int progress, float left) {
  normalBox->SetView(index, false, *this);
  extraBox->SetView(index, true, *this);

  // The row's bar spans half a step on either side of its threshold.
  const float fill = static_cast<float>(progress - index) + left + 0.5f;
  // With progress 4 and left 0.3, step 3 gets 1.8 and is complete, step 4 gets 0.8 on the slider,
  // and step 5 gets -0.2 and shows no bar.
  completeBar->SetActive(fill >= 1.f);
  progressBar->Object().SetActive(fill > 0.f && fill < 1.f);
  progressBar->SetValue(std::clamp(fill, 0.f, 1.f));
  // The colours change as soon as the bar enters the row, half a step before the threshold itself.
  gradient->SetColors(fill > 0.f ? rewardColor1 : normalColor1, fill > 0.f ? rewardColor2 : normalColor2);
}

void UI_BattlePassRow::HintProgress() {
  RectTransform& badge = text->Object().Parent()->GetRect();
  // Repeated taps restart the bounce from 1.2 instead of leaving two tweens to fight over the
  // badge's scale.
  hintTween.Kill();
  hintTween = TweenScale(badge, 1.f, 0.3f).From(1.2f).SetEase(Ease::OutBack);
  UI_MessageBubble::Show(Localization::Translate("BattlePass/BattlePass_ProgressTip"), badge);
}

}  // namespace lf
