// Signs the player in with an outside account, and copies the save file, as it is stored, to and from the cloud. It
// outlives the reload that follows a download.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/MainThreadQueue.h"
#include "platform/Accounts.h"
#include "platform/FileStore.h"

namespace lf {

class CloudSaveAndAuthManager : public SceneSingleton<CloudSaveAndAuthManager> {
 public:
  LF_NESTED_ENUM(Provider, None = 0, Apple = 1, Google = 2, Facebook = 4);
  LF_NESTED_ENUM(UploadResult, Success, Faild, ColdDown);

  static constexpr int uploadCdTime = 1800;              // seconds between two uploads
  static constexpr int eachDownloadMinInterval = 86400;  // seconds
  static constexpr int64_t maxAllowedSize = 268435456;   // bytes
  // Real seconds that an upload or a download waits for the file store. A later answer is dropped: a download that the
  // player was told had failed must not replace the save after all.
  static constexpr float kAnswerSeconds = 60.f;

  std::optional<AccountUser> signedInUser;
  // What was last heard of the cloud copy. Signing out leaves it as it is.
  std::optional<FileStore::Metadata> cachedMetadata;
  bool forceCanDownload = false;

  // A sign-in ended, or the signed-in user changed. It carries the user only after a sign-in that succeeded.
  Event<const AccountUser*> OnLoginProgressFinish;
  // Just before that end, when the sign-in failed rather than being cancelled by the player.
  Event<> OnSignInFailed;
  // An upload or a download ended.
  Event<> OnRefreshView;
  Event<> OnMetadataUpdate;

  static void Describe(Type<CloudSaveAndAuthManager>& t);
  // At every start of the game scene.
  void Init();

  // Whether the store page and the settings page still show their sign-in tip.
  bool ShowStoreHint() const { return !signedInUser && !disalbeStoreHintThisTime; }
  bool ShowSettingHint() const { return !signedInUser && !disalbeSettingHintThisTime; }
  void SetStoreHintDisable() { disalbeStoreHintThisTime = true; }
  void SetSettingHintDisable() { disalbeSettingHintThisTime = true; }

  // Invites the player to the cloud save if that is due, and waits for the answer.
  Routine nCloudSaveHint();
  // The same without waiting, and only when nothing else wants the player's attention.
  void CloudSaveHint();

  // With a user signed in, these link the provider to that user. Each ends in OnLoginProgressFinish.
  void Facebook_SignIn();
  void Google_SignIn();
  void Apple_SignIn();
  void SignOut();
  Provider CurrentAuthProvider() const;
  bool IsLinked(Provider provider) const;

  bool IsStorageAvaliable() const { return signedInUser.has_value(); }
  // Whether the last upload or download failed because the file store did not answer in time.
  bool WasLastTransferUnanswered() const { return wasLastTransferUnanswered; }
  // Whether the last download came and was not taken, as the save had changed since it was asked for.
  bool WasLastDownloadOvertaken() const { return wasLastDownloadOvertaken; }
  // Gives null on a failure. A user who has no cloud copy yet gets one.
  void GetStorageMetadata(Callback<const FileStore::Metadata*> OnComplete = {});
  // With ColdDown comes the remaining wait as a text.
  void Upload(Callback<UploadResult, std::string> OnComplete = {});
  // On the game's clock, which is UTC plus eight hours.
  std::optional<DateTime> LastDownloadTime() const;
  bool CheckCanDownload() const;
  // A download replaces the whole save, so it lands only where nothing has happened since it was asked for: it is
  // dropped when it comes during a run, after the one who asked has left it, or when the save has changed meanwhile.
  void Download(Callback<bool> OnComplete);
  // The one who asked for the download in flight no longer waits for it: it is dropped when it comes, unheard.
  void LeaveDownload();
  // Replaces the save and reloads the game. False, with nothing changed, if the bytes are no save or cannot be written.
  bool DownloadComplete(const std::string& bytes);

 protected:
  void OnCreated() override { mainThread = &MainThreadQueue::Instance(); }

 private:
  // Wraps a handler for a service that may answer on a worker thread.
  template <class... Args>
  Callback<Args...> OnMainThread(auto handler) {
    return {this, [this, handler](Args... args) { mainThread->Enqueue({this, [=] { handler(args...); }}); }};
  }

  bool IsInvitationDue() const;
  void ShowInvitation();

  // CloudSignIn.cpp
  void AuthStateChanged();
  void InitSocialNetwork();
  bool RequireInit(bool isReady);
  void FailSignIn(const std::string& error, bool isCanceled = false);
  void SignInOrLink(Provider provider, const std::string& token);
  bool AcceptUser(std::string_view request, const Accounts::Answer& answer);

  // CloudTransfer.cpp
  std::string ObjectPath(std::string_view fileName) const;
  std::string SavePath() const;
  void PutSave(Callback<UploadResult, std::string> finish);
  Routine FinishDownload(std::string path, int ticket, FileStore::Answer answer, Callback<bool> finish);
  // Why a download that has come must not replace the save now; null when it may.
  const char* WhyNotLand(int ticket) const;
  void StampDownload(const std::string& path);
  void KeepDatesWithinClock(const std::string& path);
  template <class... Args>
  Callback<Args...> ThenRefreshView(Callback<Args...> completion);
  // Answers a failure when the file store has not answered in time, and then drops its answer.
  Callback<FileStore::Answer> WithinTimeLimit(Callback<FileStore::Answer> onAnswer);
  Routine GiveUpLater(std::shared_ptr<bool> isSettled, Callback<FileStore::Answer> onAnswer);

  Ref<MainThreadQueue> mainThread;
  bool isInit = false;
  bool isGoogleConfigured = false;
  bool disalbeStoreHintThisTime = false;
  bool disalbeSettingHintThisTime = false;
  bool neverShowHint = false;
  int showHintCount = 0;
  bool isInvitationAnswered = false;
  bool wasLastTransferUnanswered = false;
  bool wasLastDownloadOvertaken = false;
  // The download in flight, counted so that a late answer to one left or replaced is known for what it is, and the
  // save as it was when it was asked for.
  int downloadTicket = 0;
  bool isDownloadLeft = false;
  std::string contentsAtDownload;
};

LF_FLAG_OPERATORS(CloudSaveAndAuthManager::Provider)

}  // namespace lf
