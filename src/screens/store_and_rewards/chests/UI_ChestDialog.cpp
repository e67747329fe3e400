/*
 * Fills the chest dialog from a setting id, a stack index and an amount, and opens a stacked chest
 * with keys. SetChest only stores these three; RefreshView turns them into title, figure, unlock
 * button and prizes, and runs on each showing or when called directly. Some prizes become lines of
 * text, others slots with an icon and an amount. A confirmed tap starts a routine that closes the
 * dialog, opens the chest, redraws the home list and waits on the reward page.
 */
#include "screens/store_and_rewards/chests/UI_ChestDialog.h"

#include <numeric>

#include "app/audio/AudioController.h"
#include "data/GlobalGameSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/CurrencyValueTransitionSetting.h"
#include "economy/prizes/PrizeManager.h"
#include "engine/animation/Figure.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "foundation/RoutineManager.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/stones/StoneSystem.h"
#include "progression/trophies/TrophyData.h"
#include "screens/store_and_rewards/chests/UI_ChestList.h"
#include "screens/store_and_rewards/chests/UI_UnlockKeyBar.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/Overlays.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_ChestDialog> registered;

using Chest = ChestSetting::ChestSettingDetail;
using Strings::FormatNumber;

// A range with equal ends is told as one number: {5, 5} gives "5", {5, 10} gives "5~10".
std::string RangeText(Vec2 range) {
  return range.x == range.y ? FormatNumber(range.x) : FormatNumber(range.x) + "~" + FormatNumber(range.y);
}

std::string PrizeText(const std::string& name, const TextParameters& parameters = {}) {
  return Localization::Translate("Chest/PrizeDes_" + name, parameters);
}

// The index in the list is the rank, and weights need not add up to 1. With {0, 3, 1} the sum is
// 4: rank 0 is left out, rank 1 gets 3/4 and rank 2 gets 1/4. If no weight is positive, every rank
// is skipped before the division, leaving just the heading.
std::string RankOddsLine(const std::vector<float>& weights) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
  std::string line = PrizeText("GachaStone_Rank") + PrizeText("GachaStone_Rank_Rate") + "\n";
  for (int rank = 0; rank < std::ssize(weights); ++rank) {
    if (weights[rank] <= 0.f) continue;
    line += Format(" <color={}>{} {}</color> ", StoneSystem::GetRankStringColor(rank), StoneSystem::GetRankTitle(rank),
                   FormatNumber(weights[rank] / sum, "P0"));
  }
  return line;
}

std::string TrophyLine(TrophyGroupType groupType) {
  const TrophyGroup* group = TrophySetting::Instance().GetGroup(groupType);
  // A group missing from the settings is told as a rate of zero instead of being dereferenced.
  return PrizeText("Trophy_" + EnumName(groupType), {{"rate", FormatNumber(group ? group->pickRate : 0.f, "0.#%")}});
}

// For the prizes that are told in words.
std::optional<std::string> DescriptionLine(const Prize& prize, const Chest& chest) {
  // The enum's own name is part of the translation key, so renaming a prize type also changes the
  // term looked up.
  const std::string name = EnumName(prize.prizeType);
  switch (prize.prizeType) {
    case PrizeType::RandomStone:
    case PrizeType::RandomWholeNewStone:
    case PrizeType::Christmas_Stone_Gold: return PrizeText(name, {{"range", RangeText(prize.range)}});
    case PrizeType::DefaultStone:
      // Borrows the text of RandomWholeNewStone, so both types read alike and, with equal ranges,
      // merge into one line in RefreshPrizes.
      return PrizeText(EnumName(PrizeType::RandomWholeNewStone), {{"range", RangeText(prize.range)}});
    case PrizeType::GachaStone:
      // The rate belongs to the chest and the number to the prize; only the lower end of the range
      // is told.
      return PrizeText(name,
                       {{"rate", FormatNumber(chest.gachaStoneRate, "P0")}, {"range", FormatNumber(prize.range.x)}});
    case PrizeType::MoonGacha:
      return PrizeText(name, {{"rate", FormatNumber(GlobalGameSetting::Instance().moonGachaRate, "P0")}});
    case PrizeType::GachaStone_Rank: return RankOddsLine(chest.gachaStoneRate_Rank);
    case PrizeType::Trophy_GroupA: return TrophyLine(TrophyGroupType::A);
    case PrizeType::Trophy_GroupB: return TrophyLine(TrophyGroupType::B);
    case PrizeType::Trophy_GroupC: return TrophyLine(TrophyGroupType::C);
    // No value sends RefreshPrizes on to try an icon slot instead.
    default: return std::nullopt;
  }
}

// For the prizes whose range is a worth in gems.
std::optional<CurrencyType> PaidOutIn(PrizeType type) {
  if (type == PrizeType::IAP_CH_Coin) return CurrencyType::Coin;
  if (type == PrizeType::IAP_CH_StarDust) return CurrencyType::StarDust;
  if (type == PrizeType::IAP_CH_HeroMedal) return CurrencyType::HeroMedal;
  return std::nullopt;
}

// Converts at the player's current chapter, so the amount shown for the same chest can differ
// between chapters. Fractions round up: 120.2 becomes 121.
int WorthOfGems(float gems, CurrencyType kind) {
  const std::string& chapterId = ChapterManager::Instance().currentProgressChapterId;
  return CeilToInt(CurrencyValueTransitionSetting::Instance().GetAmount(chapterId, CurrencyType::IAP, gems, kind));
}

}  // namespace

void UI_ChestDialog::Describe(Type<UI_ChestDialog>& t) {
  t.Field("titleText", &UI_ChestDialog::titleText)
      .Field("subNameText", &UI_ChestDialog::subNameText)
      .Field("desText", &UI_ChestDialog::desText)
      .Field("chestAmountHint", &UI_ChestDialog::chestAmountHint)
      .Field("contentInfoText", &UI_ChestDialog::contentInfoText)
      .Field("chestFigure", &UI_ChestDialog::chestFigure)
      .Field("BtnBack", &UI_ChestDialog::BtnBack)
      .Field("BtnUnlockWithKeyViewElement", &UI_ChestDialog::BtnUnlockWithKeyViewElement)
      .Field("orangePalette", &UI_ChestDialog::orangePalette)
      .Field("bluePalette", &UI_ChestDialog::bluePalette)
      .Field("contentViewElement", &UI_ChestDialog::contentViewElement)
      .Field("abalityTextRoot", &UI_ChestDialog::abalityTextRoot);
}

void UI_ChestDialog::OnCreated() {
  contentViewElementPool = ViewElementRequestedPool(contentViewElement);
  BtnBack->onClick.Add(this, [this] { CloseDialog(true); });
  // Whether the keys suffice is fixed when the button is drawn. Leaving the key pack page
  // therefore redraws the dialog if it is still active, or the button would go on offering the
  // store after a purchase.
  ViewController::Instance().OnOverlayPageLeave.Add(this, [this](const ViewController::ViewPageEventArgs& left) {
    if (left.currentViewPage->name == ViewPages::PurchaseChestUnlockPack && Object().IsActive()) RefreshView();
  });
}

void UI_ChestDialog::OnStartShow() {
  // Allows one opening per showing; the unlock button sets the flag on its first accepted tap.
  hasOpened = false;
  RefreshView();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_ChestSelect);
}

void UI_ChestDialog::ShowPreview(const std::string& settingId, int count) {
  const ViewController& pages = ViewController::Instance();
  UI_ChestDialog* dialog = pages.GetInjectionInstance<UI_ChestDialog>();
  if (!dialog) return;
  // The chest is stored before either path: a live page is redrawn at once, while a newly shown
  // one draws itself in OnStartShow.
  dialog->SetChest(settingId, kPreview, count);
  if (pages.IsOverPageLive(ViewPages::ChestOpenDialog_NoKeyBar)) return dialog->RefreshView();
  Overlays::Show(ViewPages::ChestOpenDialog_NoKeyBar);
}

void UI_ChestDialog::SetChest(std::string newChestSettingId, int newStackIndex, int newAmount) {
  chestSettingId = std::move(newChestSettingId);
  stackIndex = newStackIndex;
  amount = newAmount;
}

void UI_ChestDialog::RefreshView() {
  const Chest& chest = ChestSetting::Instance().GetChestSettingDetailById(chestSettingId);
  // A count of 3 adds " x 3" to the title and turns the hint on; a count of 1 clears the suffix
  // left by an earlier pile.
  titleText->suffix = amount > 1 ? Format(" x {}", amount) : "";
  titleText->SetTerm(chest.DisplayNameTerm());
  chestAmountHint->Object().SetActive(amount > 1);
  chestAmountHint->SetParameter("amount", amount);
  LocalizeExtensions::SetText(*subNameText, chest.DisplaySubName());
  LocalizeExtensions::SetText(*desText, chest.DisplayDescription());
  chestFigure->SetSkin(chest.skeletonSkinName);
  chestFigure->Play("In");
  RefreshUnlockButton(chest.OpenRequiredKey);
  RefreshPrizes(chest);
}

void UI_ChestDialog::RefreshUnlockButton(int keys) {
  const bool canOpen = CurrencyManager::Instance().VerifyCurrencyEnough(CurrencyType::ChestKey, keys);
  // A preview has stack index -1 and passes false here, since it has no slot to open.
  BtnUnlockWithKeyViewElement->OnShow(stackIndex >= 0);
  SceneObject& button = BtnUnlockWithKeyViewElement->Object();
  button.RequireComponent<UI_BtnVisualControl>().SetPalette(canOpen ? orangePalette : bluePalette);

  const Ref label = button.GetComponentInChildren<Localize>(Search::IncludeInactive);
  // A chest that needs no keys gets the plain opening label. The shortage label overrides both
  // when the keys do not suffice.
  const char* openTerm = keys > 0 ? "Cabin/ChestKey_UnlockChest" : "Cabin/TernBtn_Open";
  label->SetParameter("chestkey", keys);
  label->SetTerm(canOpen ? openTerm : "Cabin/ChestKey_UnlockChestNotEnough");

  Event<>& onClick = button.RequireComponent<Button>().onClick;
  // Each redraw adds a listener holding its own canOpen. Without the removal, old ones would fire
  // too, and one tap could both open the chest and show the key store.
  onClick.RemoveAllListeners();
  onClick.Add(this, [this, canOpen] {
    if (!canOpen) {
      UI_UnlockKeyBar::ShowKeyStore();
    } else if (!std::exchange(hasOpened, true)) {
      RoutineManager::Run(OpenChest());
    }
  });
}

// Each prize takes the first branch that fits: a line of text, a currency slot, or a slot showing
// its range. In the last case a zero at either end, such as {0, 5}, yields no slot.
void UI_ChestDialog::RefreshPrizes(const Chest& chest) {
  // Hands back the slots of the previous drawing first, or each redraw would add to them.
  contentViewElementPool.RecoveryAll();
  std::string lines;
  for (const Prize& prize : chest.chestPrizes) {
    if (const std::optional<std::string> line = DescriptionLine(prize, chest)) {
      // A pile of ten would otherwise tell the same odds ten times.
      if (!Strings::Contains(lines, *line)) lines += "◆ " + *line + "<br>";
    } else if (const std::optional<CurrencyType> kind = PaidOutIn(prize.prizeType)) {
      // Here range.x is a gem value, so it is converted before being shown; range.y is not used.
      AddPrizeSlot(CurrencyManager::Instance().GetCurrency(*kind)->Icon(),
                   FormatNumber(WorthOfGems(prize.range.x, *kind)));
    } else if (prize.range.x != 0.f && prize.range.y != 0.f) {
      AddPrizeSlot(PrizeManager::TryGetPrizeIcon(prize.prizeType, false), RangeText(prize.range));
    }
  }
  LocalizeExtensions::SetText(*contentInfoText, lines);
}

void UI_ChestDialog::AddPrizeSlot(std::shared_ptr<Sprite> icon, const std::string& text) {
  // A prize without an icon gets no slot at all, so this must come before one is requested from
  // the pool.
  if (!icon) return;
  ReferenceLinker* slot = contentViewElementPool.Request<ReferenceLinker>(*abalityTextRoot);
  slot->Require<Image>("Icon").SetSprite(std::move(icon));
  slot->Require<Text>("Text").SetText(text);
}

// Runs across the closing of the dialog and the whole reward page. The result stays in the
// routine's own frame, so the prizes outlast the wait.
Routine UI_ChestDialog::OpenChest() {
  CloseDialog(true);
  const AdType adType = ChestSetting::Instance().GetChestSettingDetailById(chestSettingId).doubleAdType;
  const std::optional<ChestResult> result =
      ChestSystem::Instance().OpenChestByUnlockKey(chestSettingId, "", stackIndex);
  // Comes before the check of the result, so the home list is redrawn even when the opening fails.
  RefreshRelateView();
  if (!result) co_return;

  // Doubling needs an ad type other than None or Banner; otherwise the reward page receives no
  // double action.
  const bool canDouble = adType != AdType::None && adType != AdType::Banner;
  const Callback<> doubleAction = canDouble ? PrizeManager::DoubleAction(result->prizes) : nullptr;
  co_await RewardViewManager::Instance().ShowGetRewardPage({}, {*result}, {}, doubleAction, adType,
                                                           GetRewardTheme::Normal, "StackChestDouble");
  // Logged once the reward page is done, for each chest that could be doubled, whether or not the
  // player doubled it.
  if (canDouble) AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::ChestDoubleable);
  chestSettingId.clear();
}

void UI_ChestDialog::CloseDialog(bool waitPervious) {
  // Does nothing when no page of the Chest state is live, so closing twice does no harm.
  if (!ViewController::Instance().IsOverPageStateLive(ViewStates::Chest)) return;
  ViewController::OverlayPageChanger()
      .SetPage(ViewPages::ChestOpenDialog)
      .SetWaitPreviousPageFinish(waitPervious)
      .Leave();
}

void UI_ChestDialog::RefreshRelateView() { UI_ChestList::Refresh(); }

}  // namespace lf
