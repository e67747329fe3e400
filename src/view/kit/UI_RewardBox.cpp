/*
 * Fills single reward boxes and hands them out to pages. SetCurrency and SetChest look up an icon
 * and a name for their data and pass them to SetView, which does all the drawing and wires the
 * press. The page class takes its boxes from rewardBoxPool, so boxes can be requested only after
 * OnCreated has made that pool. Leaving the page gives them back while autoRecovery is on.
 */
#include "view/kit/UI_RewardBox.h"

#include "data/GlobalGameSetting.h"
#include "economy/chests/ChestSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {
const RegisterTypes<UI_RewardBox, UI_ViewPageNeedRewardBox> registered;
}

void UI_RewardBox::Describe(Type<UI_RewardBox>& t) {
  t.Field("normalBg", &UI_RewardBox::normalBg)
      .Field("specialBg", &UI_RewardBox::specialBg)
      .Field("amountText", &UI_RewardBox::amountText)
      .Field("glow", &UI_RewardBox::glow)
      .Field("iconImage", &UI_RewardBox::iconImage)
      .Field("boardImage", &UI_RewardBox::boardImage)
      .Field("textBG", &UI_RewardBox::textBG);
}

// Sets each part on every call, hidden ones included, because a pooled box still carries what its
// last use left behind.
void UI_RewardBox::SetView(std::shared_ptr<Sprite> icon, int amount, const std::string& msg, RewardBoxType type,
                           bool useGlow) {
  const Color color =
      type == RewardBoxType::NotEnough ? GlobalGameSetting::Instance().currencyNotEnouthColor : Color::White();
  boardImage->SetColor(color);
  boardImage->SetSprite(type == RewardBoxType::Extra ? specialBg : normalBg);
  glow->Object().SetActive(useGlow);

  // The null checks must come before the move below, which leaves `icon` empty. A box without an
  // icon hides its amount text too.
  iconImage->Object().SetActive(icon != nullptr);
  amountText->Object().SetActive(icon != nullptr);
  iconImage->SetSprite(std::move(icon));
  amountText->SetColor(color);
  // An amount of 3 reads "x3". Zero or less gives an empty text and hides the strip behind it.
  amountText->SetText(amount > 0 ? Format("x{}", amount) : "");
  textBG->SetActive(amount > 0);

  Button& rewardBoxBtn = Object().RequireComponent<Button>();
  // Without this a reused box would also show the bubbles of its earlier contents.
  rewardBoxBtn.onClick.RemoveAllListeners();
  // The message is captured by copy, since the reference may be gone by the time of the press.
  if (!msg.empty()) rewardBoxBtn.onClick.Add(this, [this, msg] { UI_MessageBubble::Show(msg, GetRect()); });
}

void UI_RewardBox::SetCurrency(CurrencyUsageData currency, bool checkUseable, bool isSpecial) {
  const CurrencyStatus* holding = CurrencyManager::Instance().GetCurrency(currency.type);
  // A currency without a status leaves a plain board with no icon, amount or bubble, but the box
  // still takes its place.
  if (!holding) return SetView(nullptr, 0, "", RewardBoxType::Normal, false);
  RewardBoxType type = RewardBoxType::Normal;
  // Special wins over the price check, so such a box is not marked even when the player cannot
  // pay.
  if (isSpecial) {
    type = RewardBoxType::Extra;
  } else if (checkUseable && !CurrencyManager::Instance().VerifyCurrencyEnough(currency)) {
    type = RewardBoxType::NotEnough;
  }
  SetView(holding->Icon(), currency.amount, holding->DisplayName(), type, false);
}

void UI_RewardBox::SetChest(const ChestPrize& chest) {
  const auto& kind = ChestSetting::Instance().GetChestSettingDetailById(chest.chestSettingId);
  SetView(kind.Icon, 0, kind.DisplayName(), RewardBoxType::Normal, false);
}

void UI_ViewPageNeedRewardBox::Describe(Type<UI_ViewPageNeedRewardBox>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("autoRecovery", &UI_ViewPageNeedRewardBox::autoRecovery)
      .Field("rewardBoxTemplate", &UI_ViewPageNeedRewardBox::rewardBoxTemplate)
      .Field("checkUseable", &UI_ViewPageNeedRewardBox::checkUseable)
      .Field("isSpecial", &UI_ViewPageNeedRewardBox::isSpecial)
      .Method("ClosePage", &UI_ViewPageNeedRewardBox::ClosePage);
}

// Adds boxes under `root`, currencies first and then chests, and does not take back those of an
// earlier call. The special look is off here whatever `isSpecial` says.
void UI_ViewPageNeedRewardBox::GenerateRewardBox(SceneObject& root, const std::vector<CurrencyUsageData>& currency,
                                                 const std::vector<ChestPrize>& chests) {
  for (const CurrencyUsageData& amount : currency)
    rewardBoxPool.Request<UI_RewardBox>(root)->SetCurrency(amount, checkUseable, false);
  for (const ChestPrize& chest : chests) rewardBoxPool.Request<UI_RewardBox>(root)->SetChest(chest);
}

void UI_ViewPageNeedRewardBox::GenerateRewardOneBox(SceneObject& root, CurrencyUsageData currency) {
  rewardBoxPool.Request<UI_RewardBox>(root)->SetCurrency(currency, checkUseable, isSpecial);
}

void UI_ViewPageNeedRewardBox::GenerateRewardOneBox(SceneObject& root, std::shared_ptr<Sprite> icon,
                                                    const std::string& msg, int amount, bool useGlow) {
  rewardBoxPool.Request<UI_RewardBox>(root)->SetView(std::move(icon), amount, msg, UI_RewardBox::RewardBoxType::Normal,
                                                     useGlow);
}

void UI_ViewPageNeedRewardBox::OnBeforeLeave() {
  if (autoRecovery) rewardBoxPool.RecoveryAll();
}

}  // namespace lf
