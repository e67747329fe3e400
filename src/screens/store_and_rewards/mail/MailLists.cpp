#include "screens/store_and_rewards/mail/MailLists.h"

#include "economy/mail/MailSystem.h"
#include "economy/promotions/PromotePageManager.h"
#include "economy/remote/RemotePrizes.h"
#include "economy/remote/RemoteRecords.h"
#include "engine/reflect/Type.h"
#include "foundation/MainThreadQueue.h"
#include "screens/store_and_rewards/mail/UI_NoticeBoardCard.h"
#include "view/kit/toggles/UI_TabControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_NoticeBoardScrollView_Mail, UI_NoticeBoard> registered;

// The game's own mails have the terms NAME_Title and NAME_Des, which a card translates.
Mails WithTerms(Mails mail, const std::string& name, const char* button) {
  mail.title = {{{}, name + "_Title"}};
  mail.des = {{{}, name + "_Des"}};
  mail.btnText = {{{}, button}};
  return mail;
}

}  // namespace

void MailCardList::Describe(Type<MailCardList>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("viewElementMailCard", &MailCardList::viewElementMailCard)
      .Field("scrollViewContent", &MailCardList::scrollViewContent);
}

void MailCardList::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  mailCardPool = ViewElementRequestedPool(viewElementMailCard);
}

UI_NoticeBoardCard& MailCardList::AddCard(const Mails& mail, bool isOpened) {
  UI_NoticeBoardCard& card = *mailCardPool.Request<UI_NoticeBoardCard>(scrollViewContent);
  card.SetCard(isOpened);
  card.SetTitle(MailSystem::TryGetLocalizedMailString(mail.title));
  card.SetMsgButtonText(MailSystem::TryGetLocalizedMailString(mail.btnText));
  card.SetShareText(MailSystem::TryGetLocalizedMailString(mail.shareText));
  card.SetPrize(RemotePrizes::Holdable(mail.normalizePrizes));
  card.SetDescription(MailSystem::TryGetLocalizedMailString(mail.des));
  return card;
}

UI_NoticeBoardCard& MailCardList::AddUnreadCard(const Mails& mail) {
  UI_NoticeBoardCard& card = AddCard(mail, false);
  const auto claim = [this, mail, element = Ref(card.GetComponent<ViewElement>())] {
    // The crystals held can have grown since the card was made, by a letter taken meanwhile, and its button takes all
    // of them: the crystal mail is made again at the tap, so that it pays for exactly what it takes.
    const bool isCrystalMail = mail.id == RemoteRecords::kConvertCrystalMailId;
    if (const std::optional<Mails> paid = isCrystalMail ? MailSystem::Instance().TryGetConvertCrystalMail() : mail) {
      paid->OnClickMessageButton();
      MailSystem::Instance().OpenMail(*paid);
    }
    mailCardPool.Recovery(element);
    OnClaimed();
  };
  card.OnMessageBtnClick = {this, claim};
  return card;
}

void MailCardList::AddRateCard(Callback<> onClick) {
  if (MailSystem::Instance().RateMailHasShown()) return;
  AddCard(WithTerms({}, "Mail/Mail_RateUs", "Mail/Mail_RateUs_Btn"), false).OnMessageBtnClick = std::move(onClick);
}

void UI_NoticeBoardScrollView_Mail::Describe(Type<UI_NoticeBoardScrollView_Mail>& t) {
  t.Base<MailCardList>().Field("tabControl", &UI_NoticeBoardScrollView_Mail::tabControl);
}

void UI_NoticeBoardScrollView_Mail::OnCreated() {
  MailCardList::OnCreated();
  tabControl->OnTabChange.Add(this, [this] {
    RefreshView(tabControl->currentSelectedToggleIndex == 0 ? NoticeBoardType::Mail : NoticeBoardType::MailOpened);
  });
}

void UI_NoticeBoardScrollView_Mail::OnStartShow() {
  tabControl->ChangeTo(0);
  RefreshView(NoticeBoardType::Mail);
}

void UI_NoticeBoardScrollView_Mail::RefreshView(NoticeBoardType type) {
  mailCardPool.RecoveryAll();
  crystalCard = {};
  if (type == NoticeBoardType::Mail) ListUnread();
  if (type == NoticeBoardType::MailOpened) ListOpened();
}

// A letter that brings crystals changes what the crystal card is worth: it says what a tap would pay now.
void UI_NoticeBoardScrollView_Mail::OnClaimed() {
  UI_NoticeBoardCard* card = crystalCard.Get();
  if (!card || !card->IsActiveAndEnabled()) return;
  if (const auto mail = MailSystem::Instance().TryGetConvertCrystalMail()) {
    card->SetPrize(RemotePrizes::Holdable(mail->normalizePrizes));
  }
}

void UI_NoticeBoardScrollView_Mail::ListUnread() {
  MailSystem& mailbox = MailSystem::Instance();
  if (const auto mail = mailbox.TryGetConvertCrystalMail()) {
    crystalCard = Ref(&AddUnreadCard(WithTerms(*mail, "Mail/Mail008", "Claim")));
  }
  if (const auto mail = mailbox.TryGetDailyChestKeyMail()) AddUnreadCard(WithTerms(*mail, "Mail/Mail002", "Claim"));
  for (const Mails& mail : mailbox.GetUnReadMail()) AddUnreadCard(mail);
  AddRateCard({this, [this] {
                 Log::Info("Rate!!!");
                 MainThreadQueue::Instance().Enqueue({this, PromotePageManager::ShowRateUsDialog});
               }});
}

void UI_NoticeBoardScrollView_Mail::ListOpened() {
  const std::vector<Mails> mails = MailSystem::Instance().GetOpenedMail();
  for (const Mails& mail : mails) AddCard(mail, true);
  if (mails.empty()) AddCard(WithTerms({}, "Mail/NoReadedMail", "OK"), true);
}

void UI_NoticeBoard::RefreshView() {
  mailCardPool.RecoveryAll();
  for (const Mails& mail : MailSystem::Instance().GetUnReadMail()) AddUnreadCard(mail).SetShareText({});
  // The mail's own card stands above when there is such a mail, so this one may not pay after it, nor twice.
  AddRateCard({this, [this] {
                 MailSystem& mailbox = MailSystem::Instance();
                 if (!mailbox.RateMailHasShown()) mailbox.OpenMail(MailSystem::rateMailId);
                 RefreshView();
               }});
}

}  // namespace lf
