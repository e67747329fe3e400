#include "screens/store_and_rewards/mail/UI_NoticeBoardCard.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Localize.h"
#include "engine/text/RichText.h"
#include "engine/ui/controls/Button.h"
#include "services/native/QV_APIController.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<UI_NoticeBoardCard> registered;

constexpr size_t kBoxesInARow = 5;
// Mails come from outside: each place on the card holds only so many characters, in any language, at the least size
// to which its text may shrink, and only tags that cannot make the card too large for the screen.
constexpr size_t kTitleCharacters = 40;
constexpr size_t kButtonCharacters = 24;
constexpr size_t kDescriptionCharacters = 300;
constexpr size_t kShareCharacters = 1000;
constexpr int kDescriptionLineBreaks = 12;
constexpr float kOpenTitleY = -39.f;
constexpr float kClosedTitleY = -78.f;

// A title and a button hold a line or two that the text wraps to itself: a line break there stands for a space.
std::string WithoutLineBreaks(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

}  // namespace

void UI_NoticeBoardCard::Describe(Type<UI_NoticeBoardCard>& t) {
  using Card = UI_NoticeBoardCard;
  t.Base<UI_ViewPageNeedRewardBox>()
      .Field("titleText", &Card::titleText)
      .Field("descriptionText", &Card::descriptionText)
      .Field("buttonText", &Card::buttonText)
      .Field("clickArea", &Card::clickArea)
      .Field("messageBtn", &Card::messageBtn)
      .Field("shareBtn", &Card::shareBtn)
      .Field("ButtonRoot", &Card::ButtonRoot)
      .Field("rewardBoxParent", &Card::rewardBoxParent)
      .Field("expandIcon", &Card::expandIcon)
      .Field("titleBG", &Card::titleBG)
      .Field("titleBGLine", &Card::titleBGLine)
      .Field("contantLine", &Card::contantLine)
      .Field("mailOpenedOverride", &Card::mailOpenedOverride)
      .Field("truncStringThreshold", &Card::truncStringThreshold)
      .Method("GetPrize", &Card::GetPrize);
}

void UI_NoticeBoardCard::OnCreated() {
  UI_ViewPageNeedRewardBox::OnCreated();
  checkUseable = false;
  messageBtn->onClick.Add(this, [this] { MessageBtnClick(); });
  shareBtn->onClick.Add(this, [this] { OnShareClick(); });
  clickArea->onClick.Add(this, [this] { TextExpandSwitch(!isExpandText); });
}

void UI_NoticeBoardCard::SetCard(bool opened) {
  isOpened = opened;
  OnMessageBtnClick = {};
  shareText.clear();
  SetDescription({});
  Object().RequireComponent<ViewElement>().ApplyOverrides(opened ? mailOpenedOverride : ViewOverrideList());
}

void UI_NoticeBoardCard::SetTitle(std::string text) {
  LocalizeExtensions::SetText(*titleText, WithoutLineBreaks(CutRichText(KeepSafeTags(text), kTitleCharacters)));
}

void UI_NoticeBoardCard::SetMsgButtonText(std::string text) {
  LocalizeExtensions::SetText(*buttonText, WithoutLineBreaks(CutRichText(KeepSafeTags(text), kButtonCharacters)));
}

void UI_NoticeBoardCard::SetShareText(std::string text) { shareText = Strings::Cut(text, kShareCharacters); }

void UI_NoticeBoardCard::SetPrize(const std::vector<CurrencyUsageData>& currencyPrizes,
                                  const std::vector<ChestPrize>& chestPrizes) {
  Leave();
  const size_t total = currencyPrizes.size() + chestPrizes.size();
  rewardBoxParent->SetActive(total > 0);
  if (total == 0) return;
  GenerateRewardBox(*rewardBoxParent, currencyPrizes, chestPrizes);
  for (size_t box = total; box < kBoxesInARow; ++box) GenerateRewardOneBox(*rewardBoxParent, nullptr, {}, 0, false);
}

// A run of empty lines would make a card taller than the list: the line breaks after the first few become spaces.
void UI_NoticeBoardCard::SetDescription(std::string text) {
  describeCache = CutRichText(KeepSafeTags(text), kDescriptionCharacters);
  int breaks = 0;
  for (char& c : describeCache) {
    if (c == '\n' && ++breaks > kDescriptionLineBreaks) c = ' ';
  }
  TextExpandSwitch(false);
}

std::string UI_NoticeBoardCard::TruncString(const std::string& text) const {
  const std::u32string characters = Strings::ToUtf32(text);
  if (std::ssize(characters) <= truncStringThreshold) return text;
  return Strings::ToUtf8(characters.substr(0, truncStringThreshold)) + Localization::Translate("Mail/ExpandTextTip");
}

void UI_NoticeBoardCard::TextExpandSwitch(bool isExpand) {
  isExpandText = isExpand;
  StartRoutine(ShowDescriptionNextFrame());
  descriptionText->Object().SetActive(isExpand);
  messageBtn->Object().SetActive(!isOpened);
  shareBtn->Object().SetActive(!shareText.empty());
  ButtonRoot->SetActive(isExpand && (!isOpened || !shareText.empty()));

  expandIcon->SetActive(!isExpand);
  titleBGLine->SetActive(!isExpand);
  titleBG->SetActive(isExpand);
  contantLine->SetActive(isExpand);
  RectTransform& title = titleText->GetRect();
  title.SetAnchoredPosition({title.AnchoredPosition().x, isExpand ? kOpenTitleY : kClosedTitleY});
}

// The card opens or closes first, and its text follows a frame later. Taps within one frame leave the last one's text.
Routine UI_NoticeBoardCard::ShowDescriptionNextFrame() {
  co_await NextFrame();
  LocalizeExtensions::SetText(*descriptionText, isExpandText ? describeCache : std::string());
}

void UI_NoticeBoardCard::MessageBtnClick() {
  Leave();
  OnMessageBtnClick();
}

void UI_NoticeBoardCard::GetPrize() {
  Leave();
  OnGetPrizeClick();
}

void UI_NoticeBoardCard::OnShareClick() try {
  if (!shareText.empty()) QV_APIController::Share({}, shareText);
} catch (const std::exception& error) {
  Log::Warning("The mail was not shared: {}", error.what());
}

}  // namespace lf
