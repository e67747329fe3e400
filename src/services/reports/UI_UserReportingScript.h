// The problem-report form. The report client takes the screenshots and sends the report; the form adds what the player
// writes, and shows how the sending goes.
#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "platform/UserReporting.h"

namespace lf {

class Button;
class Canvas;
class Dropdown;
class Image;
class Text;
class TextField;

LF_ENUM(UserReportingState, Idle, CreatingUserReport, ShowingForm, SubmittingForm);
LF_ENUM(UserReportingPlatformType, Default, Async);

class UI_UserReportingScript : public Component {
 public:
  // Left shift, left alt and B start a report.
  bool IsHotkeyEnabled = false;
  // A report is sent without showing the form.
  bool IsInSilentMode = false;
  bool IsSelfReporting = false;
  bool SendEventsToAnalytics = false;
  UserReportingPlatformType UserReportingPlatform = UserReportingPlatformType::Default;
  Event<> UserReportSubmitting;

  static void Describe(Type<UI_UserReportingScript>& t);
  static UserReporting::Configuration GetConfiguration();

  void CreateUserReport();
  void SubmitUserReport();
  void CancelUserReport();

  UserReportingState State() const;
  bool IsSubmitting() const { return isSubmitting; }
  // Real seconds that sending may take before it counts as failed.
  static constexpr float kSendSeconds = 60.f;
  const std::optional<UserReport>& CurrentUserReport() const { return report; }

 protected:
  virtual void RaiseUserReportSubmitting() { UserReportSubmitting.Invoke(); }

  void OnStarted() override;
  void OnDisabled() override { ShowForm(false); }

 private:
  void OnFrame() override;
  void ShowForm(bool isShown);
  void OnReportCreated(UserReport created);
  void ShowThumbnail();
  void FillReport();
  void ClearForm();
  void ShowProgress(float progress);
  void OnSendEnded(bool isSent);
  Routine ShowError();
  Routine GiveUpSending(int sending);

  Ref<Dropdown> CategoryDropdown;  // optional; its options are terms
  Ref<TextField> DescriptionInput;
  Ref<TextField> SummaryInput;
  Ref<TextField> EmailInput;
  Ref<Canvas> ErrorPopup;
  Ref<Canvas> SubmittingPopup;
  Ref<Canvas> UserReportForm;
  Ref<Text> ProgressText;
  Ref<Image> ThumbnailViewer;
  Ref<Button> UserReportButton;
  Ref<Button> UploadButton;
  Ref<Button> CancelButton;

  std::optional<UserReport> report;
  bool isCreatingUserReport = false;
  bool isSubmitting = false;
  int sendings = 0;  // counts the reports sent, so that a late answer is known for one
  bool isShowingError = false;
  RoutineHandle errorRoutine;
};

}  // namespace lf
