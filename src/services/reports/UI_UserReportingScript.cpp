/*
 * Runs the problem report page. Its handlers change a few members, chiefly the report and the
 * flags for creating and sending; State derives the page's state from them, and OnFrame shows that
 * state in the popups and buttons and then updates the client. CreateUserReport asks the client
 * for a report, OnReportCreated stores it, and SubmitUserReport fills it from the form and sends
 * it. The client's answer or a time limit then leads to OnSendEnded, which ends the submission.
 */
#include "services/reports/UI_UserReportingScript.h"

#include "app/BackButtonController.h"
#include "engine/app/Input.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/render/Texture.h"
#include "engine/tasks/UntilWithin.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/Utility.h"
#include "platform/Platform.h"
#include "services/cloud/CloudSaveAndAuthManager.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

const RegisterTypes<UI_UserReportingScript> registered;

constexpr int kScreenshotSize = 2048;
constexpr int kThumbnailSize = 512;
constexpr float kErrorSeconds = 10.f;
constexpr char kHotkey = 'b';

UserReporting& Client() { return Platform::Get<UserReporting>(); }

std::string ValueOr(const UserReport::Values& values, const std::string& key, const std::string& fallback) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

// The options hold terms before this and translated texts after it, so a second run would look up
// the translations as terms.
void TranslateOptions(Dropdown& dropdown) {
  std::vector<std::string> texts;
  for (const std::string& term : dropdown.Options()) texts.push_back(Localization::Translate(term));
  dropdown.SetOptions(std::move(texts));
}

}  // namespace

void UI_UserReportingScript::Describe(Type<UI_UserReportingScript>& t) {
  using T = UI_UserReportingScript;
  t.Field("CategoryDropdown", &T::CategoryDropdown)
      .Field("DescriptionInput", &T::DescriptionInput)
      .Field("SummaryInput", &T::SummaryInput)
      .Field("EmailInput", &T::EmailInput)
      .Field("ErrorPopup", &T::ErrorPopup)
      .Field("SubmittingPopup", &T::SubmittingPopup)
      .Field("UserReportForm", &T::UserReportForm)
      .Field("ProgressText", &T::ProgressText)
      .Field("ThumbnailViewer", &T::ThumbnailViewer)
      .Field("UserReportButton", &T::UserReportButton)
      .Field("UploadButton", &T::UploadButton)
      .Field("CancelButton", &T::CancelButton)
      .Field("IsHotkeyEnabled", &T::IsHotkeyEnabled)
      .Field("IsInSilentMode", &T::IsInSilentMode)
      .Field("IsSelfReporting", &T::IsSelfReporting)
      .Field("SendEventsToAnalytics", &T::SendEventsToAnalytics)
      .Field("UserReportingPlatform", &T::UserReportingPlatform)
      .Field("UserReportSubmitting", &T::UserReportSubmitting);
}

UserReporting::Configuration UI_UserReportingScript::GetConfiguration() {
  return {.framesPerMeasure = 60, .maximumEventCount = 100, .maximumMeasureCount = 300, .maximumScreenshotCount = 10};
}

UserReportingState UI_UserReportingScript::State() const {
  using enum UserReportingState;
  // A stored report counts before one being created. In silent mode it still reads as idle, so
  // neither the form nor the sending popup opens.
  if (!report) return isCreatingUserReport ? CreatingUserReport : Idle;
  if (IsInSilentMode) return Idle;
  return isSubmitting ? SubmittingForm : ShowingForm;
}

void UI_UserReportingScript::OnStarted() {
  UploadButton->onClick.Add(this, [this] { SubmitUserReport(); });
  CancelButton->onClick.Add(this, [this] { CancelUserReport(); });
  if (CategoryDropdown) TranslateOptions(*CategoryDropdown);
  UserReporting& client = Client();
  client.Configure(GetConfiguration(),
                   UserReportingPlatform == UserReportingPlatformType::Async && client.OffersAsyncPlatform());
  client.Post(Format("/api/userreporting/projects/{}/ping", client.ProjectId()), "application/json", "\"Ping\"");
}

void UI_UserReportingScript::OnFrame() {
  if (IsHotkeyEnabled && Input::WasChordPressed(kHotkey)) CreateUserReport();
  UserReporting& client = Client();
  // Copied each frame, so a change to these members while the page runs reaches the client.
  client.isSelfReporting = IsSelfReporting;
  client.sendEventsToAnalytics = SendEventsToAnalytics;

  const UserReportingState state = State();
  UserReportButton->SetInteractable(state == UserReportingState::Idle);
  ShowForm(state == UserReportingState::ShowingForm);
  SubmittingPopup->SetEnabled(state == UserReportingState::SubmittingForm);
  ErrorPopup->SetEnabled(isShowingError);
  // Only emptiness is tested, so a single space counts as filled in.
  UploadButton->SetInteractable(!SummaryInput->GetText().empty() && !DescriptionInput->GetText().empty() &&
                                !EmailInput->GetText().empty());
  client.Update();
}

// The form is no view element, so it tells the back key about its cancel button by itself.
void UI_UserReportingScript::ShowForm(bool isShown) {
  // OnFrame calls this every frame; returning when nothing changes keeps the cancel button
  // registered once per opening and removed once per closing.
  if (!UserReportForm || UserReportForm->IsEnabled() == isShown) return;
  UserReportForm->SetEnabled(isShown);
  BackButtonController* backKey = BackButtonController::Existing();
  if (!backKey) return;
  if (isShown) {
    backKey->RegisterBackButton(CancelButton);
  } else {
    backKey->UnRegisterBackButton(CancelButton);
  }
}

void UI_UserReportingScript::CreateUserReport() {
  if (isCreatingUserReport) return;
  // Raised before the client is called, so a second press is ignored until OnReportCreated lowers
  // it.
  isCreatingUserReport = true;
  for (const int size : {kScreenshotSize, kThumbnailSize}) Client().TakeScreenshot(size, size);
  Client().CreateUserReport({this, [this](UserReport created) { OnReportCreated(std::move(created)); }});
  // Signing in is only advised: creation goes on, and FillReport leaves out UserId while no one is
  // signed in.
  if (!CloudSaveAndAuthManager::Instance().signedInUser) {
    QV_APIController::ShowToastMessage(Localization::Translate("Report/SignInFirst"));
  }
}

void UI_UserReportingScript::OnReportCreated(UserReport created) {
  if (created.projectId.empty()) Log::Warning("The problem report has no project id: set services.reportProjectId.");
  created.attachments.push_back(
      {"Sample Attachment.txt", "SampleAttachment.txt", "text/plain", "This is a sample attachment."});
  // A missing entry gets its fallback: platform Android without a version gives Android.0.0, and
  // with neither it is Unknown.0.0.
  created.dimensions["Platform.Version"] = Format("{}.{}", ValueOr(created.deviceMetadata, "Platform", "Unknown"),
                                                  ValueOr(created.deviceMetadata, "Version", "0.0"));
  // Stored first, because ShowThumbnail reads the report and SubmitUserReport returns at once
  // without one.
  report = std::move(created);
  isCreatingUserReport = false;
  ShowThumbnail();
  if (IsInSilentMode) SubmitUserReport();
}

void UI_UserReportingScript::ShowThumbnail() {
  // Without a thumbnail the viewer keeps the picture it had.
  if (report->thumbnailBase64.empty()) return;
  const Bitmap picture = Bitmap::FromPng(Utility::Base64Decode(report->thumbnailBase64));
  ThumbnailViewer->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(picture)));
  ThumbnailViewer->SetPreserveAspect(true);
}

void UI_UserReportingScript::SubmitUserReport() {
  if (isSubmitting || !report) return;
  isSubmitting = true;
  // The form must be read before ClearForm empties it.
  FillReport();
  ClearForm();
  RaiseUserReportSubmitting();
  ShowProgress(0.f);
  // Each send gets its own number, so a late answer can be told apart: if send 1 times out and
  // send 2 has begun, an answer to 1 finds sendings at 2 and is ignored.
  const int sending = ++sendings;
  Client().SendUserReport(report.value(), {this, [this](float progress) { ShowProgress(progress); }},
                          {this, [this, sending](bool isSent) {
                             // The isSubmitting test covers the gap after a timeout, when no new
                             // send has begun and the numbers still match.
                             if (sending == sendings && isSubmitting) OnSendEnded(isSent);
                           }});
  // If the client has answered already, the routine finds isSubmitting false and ends without an
  // error.
  StartRoutineFor(this, GiveUpSending(sending));
}

// The form stays locked while it sends, so a client that never answers must not keep it so.
Routine UI_UserReportingScript::GiveUpSending(int sending) {
  // True means this send has ended or a newer one has begun. Ignoring the time scale keeps the
  // limit running while the game is paused.
  if (co_await UntilWithin(
          kSendSeconds, [this, sending] { return sending != sendings || !isSubmitting; },
          /*ignoresTimeScale=*/true)) {
    co_return;
  }
  Log::Warning("[UserReporting] The report has not been sent within {} seconds", kSendSeconds);
  OnSendEnded(false);
}

void UI_UserReportingScript::CancelUserReport() {
  // Without a report State no longer asks for the form, and the next frame closes it.
  report.reset();
  ClearForm();
}

void UI_UserReportingScript::FillReport() {
  report->summary = SummaryInput->GetText();
  if (CategoryDropdown) report->dimensions["Category"] = report->fields["Category"] = CategoryDropdown->ChosenText();
  report->fields["Description"] = DescriptionInput->GetText();
  report->fields["EmailInput"] = EmailInput->GetText();
  if (const auto& user = CloudSaveAndAuthManager::Instance().signedInUser) report->fields["UserId"] = user->id;
}

void UI_UserReportingScript::ClearForm() {
  for (const Ref<TextField>& input : {SummaryInput, DescriptionInput, EmailInput}) input->SetText("");
}

void UI_UserReportingScript::ShowProgress(float progress) {
  ProgressText->SetText(Strings::FormatNumber(progress, "P"));
}

void UI_UserReportingScript::OnSendEnded(bool isSent) {
  if (!isSent) {
    // An earlier ShowError would otherwise hide the new popup too soon: started 6 seconds before,
    // it would lower the flag after 4 of the 10 seconds.
    errorRoutine.Stop();
    // It runs on while the page is closed, so that an old error is not found there later.
    errorRoutine = StartRoutineFor(this, ShowError());
  }
  // Success and failure both drop the report, and the form was emptied at sending, so trying again
  // means starting a new report.
  report.reset();
  isSubmitting = false;
}

Routine UI_UserReportingScript::ShowError() {
  isShowingError = true;
  co_await Seconds(kErrorSeconds);
  isShowingError = false;
}

}  // namespace lf
