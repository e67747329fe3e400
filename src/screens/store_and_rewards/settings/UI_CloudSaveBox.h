// The cloud-save page, and the tip on other pages that leads a signed-out player to it.
#pragma once

#include "services/cloud/CloudSaveAndAuthManager.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class LocalizeParams;
class Text;

class UI_CloudSaveBox : public ViewElementLifeCycle {
 public:
  // Real seconds, at most, behind the cover; longer than the cloud's own limit on an upload or a download.
  static constexpr float kBusySeconds = CloudSaveAndAuthManager::kAnswerSeconds + 30.f;

  static void Describe(Type<UI_CloudSaveBox>& t);

  void RefreshView();

  void OnBeforeShow() override;
  void OnStartShow() override { RefreshView(); }
  void OnBeforeLeave() override;

 protected:
  void OnStarted() override;

 private:
  struct ProviderButton {
    Ref<Button> button;
    CloudSaveAndAuthManager::Provider provider;
    void (CloudSaveAndAuthManager::*signIn)();
  };

  std::vector<ProviderButton> ProviderButtons() const;
  void OnProviderClick(const ProviderButton& entry);
  void OnLoginFinish();
  void Confirm(const std::string& title, const std::string& text, void (UI_CloudSaveBox::*operation)());
  void Upload();
  void Download();
  void RunBehindLoading(std::function<void()> operation);
  Routine LiftCoverInTime();
  void Finish(const std::string& toast);
  void LeaveLoading();

  Ref<Button> appleSigninBtn;
  Ref<Button> googleSigninBtn;
  Ref<Button> facegookSigninBtn;
  Ref<Button> uploadBtn;
  Ref<Button> downloadBtn;
  Ref<Button> backBtn;
  Ref<LocalizeParams> lastUploadTimeParams;
  Ref<LocalizeParams> lastDownloadTimeParams;
  Ref<Text> uidText;
  // From the request for "Loading" to the request that it leave.
  bool isBusy = false;
  bool isDownloading = false;  // from the player's yes to the download's end
};

// It sits on the tip's own element.
class UI_CloudSave_PleaseLoginTip : public Component {
 public:
  static void Describe(Type<UI_CloudSave_PleaseLoginTip>& t);

  void SetOnCloseCallback(Callback<> action) { OnCloseClick = std::move(action); }

 protected:
  void OnStarted() override;

 private:
  void Close();
  static void OpenCloudSave();

  Ref<Button> closeBtn;
  Ref<Button> button;
  Callback<> OnCloseClick;
};

}  // namespace lf
