// The two lists of mail cards. They grant nothing: a card's button asks the mailbox, and the card then goes at once, as
// the mailbox would pay a second time.
#pragma once

#include <string>

#include "screens/run_and_progress/missions/NoticeBoardType.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

struct Mails;
class UI_NoticeBoardCard;
class UI_TabControl;

class MailCardList : public ViewElementLifeCycle {
 public:
  static void Describe(Type<MailCardList>& t);
  void OnBeforeLeave() override { mailCardPool.RecoveryAll(); }

 protected:
  void OnCreated() override;

  UI_NoticeBoardCard& AddCard(const Mails& mail, bool isOpened);
  UI_NoticeBoardCard& AddUnreadCard(const Mails& mail);
  // Unless the player has opened the mail that asks for a rating.
  void AddRateCard(Callback<> onClick);
  // After a card's button has paid, and the card has gone.
  virtual void OnClaimed() {}

  ViewElementRequestedPool mailCardPool;

 private:
  Ref<ViewElement> viewElementMailCard;
  Ref<SceneObject> scrollViewContent;
};

// The mail page, with a tab for unread and one for opened mail.
class UI_NoticeBoardScrollView_Mail : public MailCardList {
 public:
  static void Describe(Type<UI_NoticeBoardScrollView_Mail>& t);
  void OnStartShow() override;
  void RefreshView(NoticeBoardType type);

 protected:
  void OnCreated() override;

 private:
  void ListUnread();
  void ListOpened();
  void OnClaimed() override;

  Ref<UI_TabControl> tabControl;
  Ref<UI_NoticeBoardCard> crystalCard;
};

// A plain board of the unread mail.
class UI_NoticeBoard : public MailCardList {
 public:
  void OnStartShow() override { RefreshView(); }
  void RefreshView();
};

}  // namespace lf
