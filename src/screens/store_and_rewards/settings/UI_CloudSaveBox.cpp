/*
 * Runs the cloud save page, with its sign-ins, upload and download, and the tip that leads to it.
 * Each of these operations goes through RunBehindLoading, which marks the page busy and starts the
 * work once the Loading page covers the screen. An answer, the time limit or leaving the page then
 * ends in LeaveLoading, which lifts the cover once. The page listens to the cloud manager only
 * from OnBeforeShow to OnBeforeLeave, and RefreshView redraws it from the manager's state.
 */
#include "screens/store_and_rewards/settings/UI_CloudSaveBox.h"

#include "engine/core/Clock.h"
#include "engine/reflect/Type.h"
#include "engine/tasks/UntilWithin.h"
#include "engine/text/Localize.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "services/native/QV_APIController.h"
#include "view/ViewController.h"
#include "view/kit/dialogs/UI_MessageBox.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_CloudSaveBox, UI_CloudSave_PleaseLoginTip> registered;

using Cloud = CloudSaveAndAuthManager;
using Localization::Translate;

constexpr size_t kShownIdLength = 10;
constexpr int kGameClockHoursAhead = 8;  // of UTC
constexpr const char* kNoAnswer = "Setting/CloudSave_NoAnswer";
constexpr const char* kSignInFailed = "Setting/CloudSave_SignInFailed";
constexpr const char* kDownloadOvertaken = "Setting/CloudSave_DownloadOvertaken";

std::string TimeText(const std::optional<DateTime>& utc) {
  return utc ? Clock::ToLocal(*utc).ToString("yyyy/MM/dd HH:mm") : Translate("Setting/CloudSave_NoLastUploadTime");
}

// `wait` is used only in the cold-down text, where it fills the "time" parameter.
std::string UploadToast(Cloud::UploadResult result, const std::string& wait) {
  if (result == Cloud::UploadResult::Success) return Translate("Setting/UploadSuccess");
  if (result == Cloud::UploadResult::ColdDown) return Translate("Setting/UploadColdDown", {{"time", wait}});
  return "Faild";
}

}  // namespace

void UI_CloudSaveBox::Describe(Type<UI_CloudSaveBox>& t) {
  using T = UI_CloudSaveBox;
  t.Base<ViewElementLifeCycle>()
      .Field("appleSigninBtn", &T::appleSigninBtn)
      .Field("googleSigninBtn", &T::googleSigninBtn)
      .Field("facegookSigninBtn", &T::facegookSigninBtn)
      .Field("uploadBtn", &T::uploadBtn)
      .Field("downloadBtn", &T::downloadBtn)
      .Field("backBtn", &T::backBtn)
      .Field("lastUploadTimeParams", &T::lastUploadTimeParams)
      .Field("lastDownloadTimeParams", &T::lastDownloadTimeParams)
      .Field("uidText", &T::uidText);
}

// OnStarted and RefreshView both walk this table, so a further provider needs its entry here to
// get both a click and a check mark.
std::vector<UI_CloudSaveBox::ProviderButton> UI_CloudSaveBox::ProviderButtons() const {
  return {{appleSigninBtn, Cloud::Provider::Apple, &Cloud::Apple_SignIn},
          {googleSigninBtn, Cloud::Provider::Google, &Cloud::Google_SignIn},
          {facegookSigninBtn, Cloud::Provider::Facebook, &Cloud::Facebook_SignIn}};
}

void UI_CloudSaveBox::OnStarted() {
  for (const ProviderButton& entry : ProviderButtons()) {
    // The entry is captured by value, as the table is a temporary that is gone after the loop.
    entry.button->onClick.Add(this, [this, entry] { OnProviderClick(entry); });
  }
  downloadBtn->onClick.Add(this, [this] {
    Confirm(Translate("Setting/CloudSave_DownloadTitle"),
            Translate("Setting/CloudSave_DownloadDes") + "\n" + Translate("Setting/CloudSave_DownloadIntervalDes"),
            &UI_CloudSaveBox::Download);
  });
  uploadBtn->onClick.Add(this, [this] {
    Confirm(Translate("Setting/CloudSave_UploadTitle"), Translate("Setting/CloudSave_UploadDes"),
            &UI_CloudSaveBox::Upload);
  });
  backBtn->onClick.Add(this, [] { ViewController::FullPageChanger().SetPage(ViewPages::Setting).Show(); });
}

// These handlers must match the removals in OnBeforeLeave one for one. One left behind would be
// added again at the next show, and would run while the page is away.
void UI_CloudSaveBox::OnBeforeShow() {
  Cloud& cloud = Cloud::Instance();
  cloud.OnLoginProgressFinish.Add(this, [this](const AccountUser*) { OnLoginFinish(); });
  cloud.OnSignInFailed.Add(this, [this] { Finish(Translate(kSignInFailed)); });
  cloud.OnRefreshView.Add(this, [this] { RefreshView(); });
  cloud.OnMetadataUpdate.Add(this, [this] { RefreshView(); });
}

void UI_CloudSaveBox::OnBeforeLeave() {
  // Listening stops before the download is given up, so no event fired on the way can refresh a
  // page that is leaving.
  Cloud& cloud = Cloud::Instance();
  cloud.OnLoginProgressFinish.RemoveAllOf(this);
  cloud.OnSignInFailed.RemoveAllOf(this);
  cloud.OnRefreshView.RemoveAllOf(this);
  cloud.OnMetadataUpdate.RemoveAllOf(this);
  // The back key can take the page away during a sign-in, whose end the page no longer hears: the cover goes with it.
  // A download goes too, as the player may play on meanwhile, and what they did would be lost when it came.
  if (std::exchange(isDownloading, false)) cloud.LeaveDownload();
  LeaveLoading();
}

void UI_CloudSaveBox::RefreshView() {
  const Cloud& cloud = Cloud::Instance();
  for (const ProviderButton& entry : ProviderButtons()) {
    // Each provider button needs a child named "Check".
    entry.button->Object().Find("Check")->SetActive(cloud.IsLinked(entry.provider));
  }
  // A download has a condition of its own on top of the storage, while an upload needs the storage
  // alone.
  downloadBtn->SetInteractable(cloud.IsStorageAvaliable() && cloud.CheckCanDownload());
  uploadBtn->SetInteractable(cloud.IsStorageAvaliable());

  std::optional<DateTime> uploaded;
  // The metadata may not have come yet. The time then stays empty and TimeText puts a phrase in
  // its place, until OnMetadataUpdate refreshes the page.
  if (cloud.cachedMetadata) uploaded = cloud.cachedMetadata->updated;
  std::optional<DateTime> downloaded = cloud.LastDownloadTime();
  // The download time is kept by the game's clock, but TimeText expects UTC. A stored 20:00
  // becomes 12:00 UTC here, and is then shown in the device's local time. The upload time needs no
  // such step.
  if (downloaded) downloaded = downloaded->AddHours(-kGameClockHoursAhead);
  lastUploadTimeParams->SetParameter("time", TimeText(uploaded));
  lastDownloadTimeParams->SetParameter("time", TimeText(downloaded));
  // The account service names the player, and may put any tag into the name.
  uidText->SetText("UID:" +
                   (cloud.signedInUser ? KeepSafeTags(cloud.signedInUser->id.substr(0, kShownIdLength)) : "none"));
}

void UI_CloudSaveBox::OnProviderClick(const ProviderButton& entry) {
  // A linked provider only gets a bubble at its button, without a cover or a second sign-in.
  if (Cloud::Instance().IsLinked(entry.provider)) {
    return UI_MessageBubble::Show(Translate("Setting/CloudSave_Linked"), entry.button->GetRect());
  }
  RunBehindLoading([signIn = entry.signIn] { (Cloud::Instance().*signIn)(); });
}

// The page is refreshed first, so the new state is in place when the cover lifts. The user may
// also change without a sign-in from this page, and LeaveLoading then does nothing.
void UI_CloudSaveBox::OnLoginFinish() {
  RefreshView();
  LeaveLoading();
}

void UI_CloudSaveBox::Confirm(const std::string& title, const std::string& text, void (UI_CloudSaveBox::*operation)()) {
  // The page is checked for being busy or in transition when "Yes" is pressed, not when the box
  // opens. "Cancel" has no action attached.
  const auto accept = [this, operation] { RunBehindLoading([this, operation] { (this->*operation)(); }); };
  UI_MessageBox::Show(title, text, {{"Yes", {this, accept}}, {"Cancel"}});
}

void UI_CloudSaveBox::Upload() {
  Cloud::Instance().Upload({this, [this](Cloud::UploadResult result, const std::string& wait) {
                              // Whether an answer came at all is asked first, so that silence gets
                              // its own message instead of the one for the result.
                              Finish(Cloud::Instance().WasLastTransferUnanswered() ? Translate(kNoAnswer)
                                                                                   : UploadToast(result, wait));
                            }});
}

void UI_CloudSaveBox::Download() {
  // Set before the call, because an answer given at once would clear the flag, and setting it
  // afterwards would leave it on with no download running. OnBeforeLeave relies on it to know
  // whether there is one to give up.
  isDownloading = true;
  Cloud::Instance().Download({this, [this](bool isRestored) {
                                isDownloading = false;
                                const Cloud& cloud = Cloud::Instance();
                                // The order matters: no answer comes before a download that was
                                // overtaken, and `isRestored` decides only when neither is the
                                // case.
                                Finish(cloud.WasLastTransferUnanswered()  ? Translate(kNoAnswer)
                                       : cloud.WasLastDownloadOvertaken() ? Translate(kDownloadOvertaken)
                                       : isRestored                       ? "Success"
                                                                          : "Faild");
                              }});
}

void UI_CloudSaveBox::RunBehindLoading(std::function<void()> operation) {
  const ViewController& pages = ViewController::Instance();
  // A tap that reaches the page as it leaves starts nothing: the page would not hear the end and lift the cover.
  if (isBusy || pages.IsPageTransition() || pages.IsOverPageLive(ViewPages::Loading, /*includeLeavingPage=*/true))
    return;
  // Set before the cover is asked for, so a second tap is refused even while the Loading page is
  // still on its way.
  isBusy = true;
  // The operation starts only when the cover is up, so even an immediate answer finds a Loading
  // page to take away.
  ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).OnComplete(this, std::move(operation)).Show();
  StartRoutine(LiftCoverInTime());
}

// A sign-in that a provider leaves unanswered would keep the cover up for good. Its late end is harmless: the page
// hears the change of user.
Routine UI_CloudSaveBox::LiftCoverInTime() {
  // True means that the operation ended in time and has lifted the cover itself. The wait ignores
  // the time scale, so it also runs out while the game is paused or slowed.
  if (co_await UntilWithin(
          kBusySeconds, [this] { return !isBusy; }, /*ignoresTimeScale=*/true))
    co_return;
  Log::Warning("[CloudSave]Nothing has answered within {} seconds", kBusySeconds);
  Finish(Translate(kNoAnswer));
}

// The toast is shown even if the cover has already gone, as when an answer comes after the time
// limit. Only the second step depends on the page being busy.
void UI_CloudSaveBox::Finish(const std::string& toast) {
  QV_APIController::ShowToastMessage(toast);
  LeaveLoading();
}

// One sign-in reports twice: the change of user, then its own end.
void UI_CloudSaveBox::LeaveLoading() {
  // Reads and clears the flag in one step, so the first report takes the cover away and a second
  // one returns here. The flag also ends the wait in LiftCoverInTime.
  if (!std::exchange(isBusy, false)) return;
  ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).SetWaitPreviousPageFinish(true).Leave();
}

void UI_CloudSave_PleaseLoginTip::Describe(Type<UI_CloudSave_PleaseLoginTip>& t) {
  t.Field("closeBtn", &UI_CloudSave_PleaseLoginTip::closeBtn).Field("button", &UI_CloudSave_PleaseLoginTip::button);
}

void UI_CloudSave_PleaseLoginTip::OnStarted() {
  closeBtn->onClick.Add(this, [this] { Close(); });
  button->onClick.Add(this, OpenCloudSave);
}

void UI_CloudSave_PleaseLoginTip::Close() {
  // A press during a page change is dropped, and OnCloseClick is not called for it either.
  if (ViewController::Instance().IsPageTransition()) return;
  // A tip that is part of a larger element stays where it is, to be shown there again.
  const SceneObject* parent = Object().Parent();
  // The search starts at the parent because the tip has a ViewElement of its own, which a search
  // from the tip itself could find. A nested tip is not handed to the pool.
  const bool isNested = parent && parent->GetComponentInParent<ViewElement>();
  Object().RequireComponent<ViewElement>().OnLeave(/*NeedPool=*/!isNested);
  OnCloseClick();
}

// Away from the home tab, the navigation bar makes the change, so that its selected tab and the
// page on show stay in step. With no bar, or with home already selected, the page is set directly.
void UI_CloudSave_PleaseLoginTip::OpenCloudSave() {
  const ViewController& pages = ViewController::Instance();
  if (pages.IsPageTransition()) return;
  auto* bar = pages.GetInjectionInstance<UI_NavigationBar>();
  if (bar && bar->CurrentIndex() != UI_NavigationBar::kHome) {
    bar->GoToPage(UI_NavigationBar::kHome, ViewPages::CloudSave);
  } else {
    ViewController::FullPageChanger().SetPage(ViewPages::CloudSave).Show();
  }
}

}  // namespace lf
