/*
 * Draws one mission and reports a claim, without knowing what is being claimed. The owner sets the
 * type, the text, the prize and the progress, and puts its own action in OnGetPrizeClick. Only the
 * claimable type listens on the main button; a press there starts the effect, turns the card to
 * done and then calls the owner. The prize has a button of its own, which explains the prize in
 * any state.
 */
#include "screens/run_and_progress/missions/UI_MissionCard.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"
#include "view/ViewPages.h"
#include "view/elements/ViewElement.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_MissionCard> registered;

}  // namespace

void UI_MissionCard::Describe(Type<UI_MissionCard>& t) {
  using Self = UI_MissionCard;
  t.Field("normalSize", &Self::normalSize)
      .Field("chestSize", &Self::chestSize)
      .Field("prizeIcon", &Self::prizeIcon)
      .Field("prizeText", &Self::prizeText)
      .Field("prizeBtn", &Self::prizeBtn)
      .Field("desText", &Self::desText)
      .Field("mask2D", &Self::mask2D)
      .Field("completeParticle", &Self::completeParticle)
      .Field("achievementOverride", &Self::achievementOverride)
      .Field("achievementRewardOverride", &Self::achievementRewardOverride)
      .Field("achievementCompleteOverride", &Self::achievementCompleteOverride)
      .Field("progressCurrent", &Self::progressCurrent)
      .Field("progressBar", &Self::progressBar)
      .Field("button", &Self::button);
}

void UI_MissionCard::SetCardType(CardType type) {
  // Cards are reused, so the claim of an earlier use must go first. It also means that a card in
  // progress or done does nothing when its main button is pressed.
  button->onClick.RemoveAllListeners();
  ViewElement& element = Object().RequireComponent<ViewElement>();
  switch (type) {
    case CardType::Achievement: return element.ApplyOverrides(achievementOverride);
    case CardType::AchievementComplete: return element.ApplyOverrides(achievementCompleteOverride);
    case CardType::AchievementReward:
      element.ApplyOverrides(achievementRewardOverride);
      button->onClick.Add(this, [this] { GetPrize(); });
  }
}

void UI_MissionCard::SetDes(const std::string& term, const TextParameters& parameters) {
  desText->SetTerm(term);
  for (const auto& [name, value] : parameters) desText->SetParameter(name, value);
}

void UI_MissionCard::SetPrize(const MixedPrize& prize) {
  prizeIcon->SetSprite(prize.GetViewIcon());
  prizeIcon->GetRect().SetSizeDelta(prize.IsChest() ? chestSize : normalSize);
  // A fixed amount uses the first pattern and a range the second, so 5 to 10 would read 5~10.
  prizeText->SetText(prize.GetAmountString("{0}", "{0}~{1}"));

  prizeBtn->onClick.RemoveAllListeners();
  // The prize is captured by value, because the caller's object may be gone by the time of the
  // press.
  prizeBtn->onClick.Add(this, [this, prize] {
    if (prize.IsChest()) return UI_ChestDialog::ShowPreview(prize.chestPrize.chestSettingId);
    const std::string name = prize.GetDisplayName();
    // A prize without a name gets no bubble, rather than an empty one.
    if (!name.empty()) UI_MessageBubble::Show(name, prizeBtn->GetRect(), UI_MessageBubble::TriPosition::Up);
  });
}

void UI_MissionCard::SetProgress(std::pair<int, int> progress) {
  const auto [current, target] = progress;
  // 3 of 10 writes both numbers and fills the bar to 0.3. At or past the target the card says it
  // is complete with a full bar, so 12 of 10 never overfills it, and 0 of 0 takes that branch
  // without a division.
  if (current < target) {
    progressCurrent->SetText(Format("<size=40>{}</size><color=#8debf6AA><size=30>/{}</size></color>", current, target));
    progressBar->SetValue(static_cast<float>(current) / static_cast<float>(target));
  } else {
    progressCurrent->SetText(Localization::Translate("Complete"));
    progressBar->SetValue(1.f);
  }
}

Vec3 UI_MissionCard::GetPrizePosition() const { return prizeIcon->GetTransform().Position(); }

void UI_MissionCard::GetPrize() {
  StartRoutine(PlayCompleteEffect());
  SetCardType(CardType::AchievementComplete);
  // Called last, because the owner may set this very card again for a next step. Turning it to
  // done afterwards would wipe that out.
  OnGetPrizeClick();
}

Routine UI_MissionCard::PlayCompleteEffect() {
  // The mask is on only for the second in which the particles play.
  mask2D->SetEnabled(true);
  completeParticle->Play();
  co_await Seconds(1.f);
  mask2D->SetEnabled(false);
}

}  // namespace lf
