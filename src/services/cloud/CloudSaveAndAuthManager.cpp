// The manager's start, and its invitation to players who are not signed in.
#include "services/cloud/CloudSaveAndAuthManager.h"

#include "app/tutorial/TutorialManager.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "persistence/PrefsMapper.h"
#include "platform/Platform.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"
#include "view/ViewController.h"
#include "view/kit/dialogs/UI_MessageBox.h"

namespace lf {
namespace {

const RegisterTypes<CloudSaveAndAuthManager> registered;

constexpr const char* kInvitationChapter = "CH01_01";

bool IsMessageBoxUp() { return ViewController::Instance().IsOverPageLive(ViewPages::MessageBox); }

}  // namespace

void CloudSaveAndAuthManager::Describe(Type<CloudSaveAndAuthManager>& t) {
  // Only this flag is stored. showHintCount lives in memory, so an invitation put off with Later
  // can come again after the program restarts, while Never lasts as long as the save that holds
  // it.
  t.Stored("neverShowHint", &CloudSaveAndAuthManager::neverShowHint);
}

void CloudSaveAndAuthManager::Init() {
  // A downloaded save may have no record.
  neverShowHint = false;
  PrefsMapper::Load(*this);
  // Init runs again after each reload while the manager lives on. Without the flag every start
  // would add one more handler for the same change.
  if (!std::exchange(isInit, true)) {
    Platform::Get<Accounts>().stateChanged.Add(OnMainThread<>([this] { AuthStateChanged(); }));
  }
  // A user may have been signed in before the handler was added, so the present state is read once
  // by hand.
  AuthStateChanged();
  Guarded(this, [this] { InitSocialNetwork(); });
}

bool CloudSaveAndAuthManager::IsInvitationDue() const {
  return !signedInUser && ChapterManager::Instance().IsChapterPassed(kInvitationChapter) && showHintCount <= 0 &&
         !neverShowHint;
}

Routine CloudSaveAndAuthManager::nCloudSaveHint() {
  if (!IsInvitationDue()) co_return;
  ShowInvitation();
  // The box has to be seen up first, or the next wait would find no box and end at once.
  co_await Until(IsMessageBoxUp);
  // The back key closes the box without an answer.
  co_await Until([this] { return isInvitationAnswered || !IsMessageBoxUp(); });
}

void CloudSaveAndAuthManager::CloudSaveHint() {
  if (IsInvitationDue() && !SevenDayPrizeSystem_v2::Instance().IsSystemStart() &&
      !GamePlayController::Instance().isRedeemeEnable && TutorialManager::IsLastTutorialFinish() &&
      !ViewController::Instance().IsOverPageLive(ViewPages::TipsBox)) {
    ShowInvitation();
  }
}

void CloudSaveAndAuthManager::ShowInvitation() {
  // Counted when shown and not when answered, so closing the box with the back key uses up the
  // invitation too.
  ++showHintCount;
  // Wraps each button's action so that it also ends the wait in nCloudSaveHint. Later has an empty
  // action and still counts as an answer.
  const auto answer = [this](std::function<void()> action) {
    return Callback<>(this, [this, action] {
      isInvitationAnswered = true;
      action();
    });
  };
  const auto go = [] { ViewController::FullPageChanger().SetPage(ViewPages::CloudSave).Show(); };
  const auto never = [this] {
    neverShowHint = true;
    PrefsMapper::Save(*this);
  };
  UI_MessageBox::Show("Title_Info", "CloudSaveHint",
                      {{"CloudSaveHint_Go", answer(go), UI_MessageBox::BtnColor::Yellow},
                       {"CloudSaveHint_Later", answer([] {})},
                       {"CloudSaveHint_Never", answer(never)}});
}

}  // namespace lf
