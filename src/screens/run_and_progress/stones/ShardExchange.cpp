/*
 * Converts pieces into shards of one stone along two separate paths. In the prize path, Show on
 * the list records the amount, the callback and a debt, SetStone gives the confirmation its stone
 * and amount, and Confirm settles the debt without deducting any pieces. In the other path,
 * UI_UniversalPieceBox takes pieces out of CurrencyManager and adds the same number of shards.
 * Both the confirmation and the box draw themselves in OnStartShow, so the stone or the currency
 * has to be set before the overlay opens.
 */
#include "screens/run_and_progress/stones/ShardExchange.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/animation/Figure.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "progression/characters/PlayerParametersManager.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/stones/UI_StoneBase.h"
#include "screens/run_and_progress/stones/UI_StoneBox.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "view/PageShortcuts.h"
#include "view/kit/UIManager.h"
#include "view/kit/UI_ProgressBar.h"

namespace lf {
namespace {

const RegisterTypes<UI_ChromaticShardSelectWindow, UI_ChromaticShardConfirm, UI_UniversalPieceBox> registered;

// A stone that needs no more shards has a requirement of -1.
std::string ShardText(int held, int required) {
  return required > 0 ? Format("{}/{}", held, required) : std::to_string(held);
}

// A requirement of 0 or less counts as a full bar, which also keeps zero out of the division. The
// share is not capped here: 30 of 40 gives 0.75, but 50 of 40 gives 1.25.
float ShardShare(int held, int required) {
  return required > 0 ? static_cast<float>(held) / static_cast<float>(required) : 1.f;
}

}  // namespace

void UI_ChromaticShardSelectWindow::Describe(Type<UI_ChromaticShardSelectWindow>& t) {
  using T = UI_ChromaticShardSelectWindow;
  t.Field("stoneBoxViewElement", &T::stoneBoxViewElement)
      .Field("backBtn", &T::backBtn)
      .Field("scrollViewContent", &T::scrollViewContent);
}

void UI_ChromaticShardSelectWindow::OnCreated() {
  viewElementRequestedPool = ViewElementRequestedPool(stoneBoxViewElement);
  // Leaving this way touches neither isOwed nor OnComplete. The next Show overwrites both.
  backBtn->onClick.Add(this, [] { UIManager::LeaveOverlay(ViewPages::ChromaticShardWindow); });
}

void UI_ChromaticShardSelectWindow::Show(int amount, Callback<bool> onComplete) {
  exchangeAmount = amount;
  OnComplete = std::move(onComplete);
  isOwed = true;
  UIManager::ShowOverlay(ViewPages::ChromaticShardWindow);
}

void UI_ChromaticShardSelectWindow::RefreshView() {
  // Old tiles return to the pool before new ones are requested, otherwise each refresh would add
  // to the list.
  viewElementRequestedPool.RecoveryAll();
  StoneList stones = PlayerParametersManager::Instance().GetPackStones();
  // The null test has to come first, because the second test dereferences the stone. The sort and
  // the tiles below then get only owned stones.
  std::erase_if(stones, [](const auto& stone) { return !stone || !stone->UserHaveStone(); });
  StoneViews::SortByProgress(stones);
  for (const auto& stone : stones) viewElementRequestedPool.Request<UI_StoneBox>(scrollViewContent)->SetStone(stone);
}

void UI_ChromaticShardConfirm::Describe(Type<UI_ChromaticShardConfirm>& t) {
  using T = UI_ChromaticShardConfirm;
  t.Field("leaveBtn", &T::leaveBtn)
      .Field("confirmBtn", &T::confirmBtn)
      .Field("beforeText", &T::beforeText)
      .Field("afterText", &T::afterText)
      .Field("barText", &T::barText)
      .Field("icon", &T::icon)
      .Field("barSlider", &T::barSlider)
      .Field("barPreviewSlider", &T::barPreviewSlider)
      .Field("rankEffectDesBox", &T::rankEffectDesBox)
      .Field("abalityTextViewElement", &T::abalityTextViewElement)
      .Field("abalityTextRoot", &T::abalityTextRoot)
      .Field("rankBar", &T::rankBar)
      .Field("rankBg", &T::rankBg)
      .Field("stoneName", &T::stoneName)
      .Field("skeleton", &T::skeleton);
}

void UI_ChromaticShardConfirm::OnCreated() {
  abalityViewElementPool = ViewElementRequestedPool(abalityTextViewElement);
  leaveBtn->onClick.Add(this, [this] { ClosePage(); });
  confirmBtn->onClick.Add(this, [this] { Confirm(); });
}

// Only stores the choice. The page is drawn from it by RefreshView, which dereferences the stone
// without a test, so it must not be null.
void UI_ChromaticShardConfirm::SetStone(std::shared_ptr<StoneStatus> picked, int shards) {
  stone = std::move(picked);
  amount = shards;
}

void UI_ChromaticShardConfirm::RefreshView() {
  StoneViews::ShowFigure(*skeleton, *stone->stoneDetail);
  StoneViews::ShowRankEffects(*stone, abalityViewElementPool, *abalityTextRoot, *rankEffectDesBox);
  StoneViews::Paint(*rankBar, stone->DisplayRank());
  StoneViews::Paint(*rankBg, stone->DisplayRank());
  stoneName->SetTerm(stone->TitleTerm());
  ShowAmounts();
}

void UI_ChromaticShardConfirm::ShowAmounts() {
  const CurrencyType kind = stone->stoneDetail->currency;
  const CurrencyStatus& held = *CurrencyManager::Instance().GetCurrency(kind);
  // A preview, computed while nothing has been granted yet. With 12 held, 5 to come and 20
  // required, the sliders stand at 0.6 and 0.85 and the bar reads "17/20". With a requirement of
  // -1 both sliders are full and the bar reads "17".
  const int after = held.amount + amount;
  const int required = StoneSystem::Instance().GetStoneNextRankRequire(kind);
  icon->SetSprite(held.Icon());
  beforeText->SetText(std::to_string(held.amount));
  afterText->SetText(std::to_string(after));
  barSlider->SetValue(ShardShare(held.amount, required));
  barPreviewSlider->SetValue(ShardShare(after, required));
  barText->SetText(ShardText(after, required));
}

void UI_ChromaticShardConfirm::Confirm() {
  UI_ChromaticShardSelectWindow& window = InjectedScreen<UI_ChromaticShardSelectWindow>();
  // Clears the debt in the same step that tests it, so a second press while the overlay is closing
  // grants nothing.
  if (!std::exchange(window.isOwed, false)) return;
  const CurrencyUsageData shards{stone->stoneDetail->currency, amount};
  CurrencyManager::Instance().AddCurrency(shards, "");
  // The member is emptied before the callback runs. A callback that calls Show again can therefore
  // store a new one without it being wiped afterwards.
  std::exchange(window.OnComplete, {})(true);
  RewardViewManager::Instance().ShowSimpleGetReward(PrizeResult(shards), GetTransform().Position());
  UIManager::LeaveOverlay(ViewPages::ChromaticShardConfirm);
}

// The debt stays open, so the player can pick another stone from the list and confirm that one
// instead.
void UI_ChromaticShardConfirm::ClosePage() { UIManager::ShowOverlay(ViewPages::ChromaticShardWindow); }

void UI_UniversalPieceBox::Describe(Type<UI_UniversalPieceBox>& t) {
  using T = UI_UniversalPieceBox;
  t.Base<ViewElementLifeCycle>()
      .Field("plusBtn", &T::plusBtn)
      .Field("minusBtn", &T::minusBtn)
      .Field("changeBtn", &T::changeBtn)
      .Field("leaveBtn", &T::leaveBtn)
      .Field("amountText", &T::amountText)
      .Field("targetCurrencyIcon", &T::targetCurrencyIcon)
      .Field("universalPieceProgressBar", &T::universalPieceProgressBar)
      .Field("targetCurrencyProgressBar", &T::targetCurrencyProgressBar)
      .Field("convertPar", &T::convertPar);
}

void UI_UniversalPieceBox::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  plusBtn->onClick.Add(this, [this] { SetAmount(GetChangeAmount(changeAmount, true)); });
  minusBtn->onClick.Add(this, [this] { SetAmount(GetChangeAmount(changeAmount, false)); });
  changeBtn->onClick.Add(this, [this] { ChangePiece(); });
  leaveBtn->onClick.Add(this, [] { UIManager::ShowOverlay(ViewPages::StoneInfo); });
}

void UI_UniversalPieceBox::RefreshView() {
  const CurrencyStatus& pieces = *CurrencyManager::Instance().GetCurrency(CurrencyType::UniversalPiece);
  const CurrencyStatus& shards = *CurrencyManager::Instance().GetCurrency(currency);
  // The pieces have no target to fill towards, so this bar is simply full when there are any and
  // empty at zero.
  universalPieceProgressBar->SetProgress(std::to_string(pieces.amount), pieces.amount > 0 ? 1.f : 0.f, pieces.Icon(),
                                         false);
  // Without a further rank there is no requirement to measure against, and the bar is shown full
  // with the bare count.
  if (const int required = StoneSystem::Instance().GetStoneNextRankRequire(currency); required > 0) {
    targetCurrencyProgressBar->SetCurrency({currency, required}, false, false);
  } else {
    targetCurrencyProgressBar->SetProgress(std::to_string(shards.amount), 1.f, shards.Icon(), false);
  }
  targetCurrencyIcon->SetSprite(shards.Icon());
  // At least 1, even with no pieces, because std::clamp needs an upper bound that is not below the
  // lower one. The amount then reads 1 and CheckCanExchange decides whether the button can be
  // pressed.
  maxChangeAmount = std::max(pieces.amount, 1);
  // Runs after the new maximum is known, to pull the old amount back into range: after 20 of 30
  // pieces are spent, 20 becomes 10.
  SetAmount(changeAmount);
}

// The buttons and the refresh both set the amount through here, so that the number, its label and
// the state of the button stay in step.
void UI_UniversalPieceBox::SetAmount(int wanted) {
  changeAmount = std::clamp(wanted, 1, maxChangeAmount);
  amountText->SetText(std::to_string(changeAmount));
  CheckCanExchange();
}

void UI_UniversalPieceBox::CheckCanExchange() {
  changeBtn->SetInteractable(
      CurrencyManager::Instance().VerifyCurrencyEnough(CurrencyType::UniversalPiece, changeAmount));
}

int UI_UniversalPieceBox::GetChangeAmount(int originalAmount, bool sign) {
  const int direction = sign ? 1 : -1;
  // Subtracting the direction makes the step depend on which way the amount moves from a boundary.
  // From 5, up takes a step of 5 and gives 10, while down takes a step of 1 and gives 4.
  const int step = originalAmount <= 5 - direction ? 1 : originalAmount <= 20 - direction ? 5 : 20;
  const float steps = static_cast<float>(originalAmount + step * direction) / static_cast<float>(step);
  // Rounds to a multiple of the step, and to no less than one step. From 37, up gives 57 / 20,
  // rounded to 3, so 60; down gives 17 / 20, rounded to 1, so 20. From 1, down stays at 1. The
  // upper limit is left to SetAmount.
  return std::max(RoundToInt(steps), 1) * step;
}

void UI_UniversalPieceBox::ChangePiece() {
  CurrencyManager& ledger = CurrencyManager::Instance();
  // Checked again at the moment of spending, since the state of the button dates from the last
  // SetAmount.
  if (!ledger.VerifyCurrencyEnough(CurrencyType::UniversalPiece, changeAmount)) return;
  ledger.ConsumeCurrency(CurrencyType::UniversalPiece, changeAmount, "");
  ledger.AddCurrency(currency, changeAmount, "");
  // Comes after both bookings, so that the bars, the maximum and the chosen amount are worked out
  // from the new balances.
  RefreshView();
  convertPar->Play();
  UIManager::ShowOverlay(ViewPages::StoneInfo);
}

}  // namespace lf
