// Copying the save file to and from the file store.
#include "app/ApplicationController.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/tasks/UntilWithin.h"
#include "engine/text/Localization.h"
#include "foundation/Utility.h"
#include "foundation/time/GlobalTimer.h"
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "persistence/StoredDates.h"
#include "platform/Platform.h"
#include "run/GamePlayController.h"
#include "services/cloud/CloudSaveAndAuthManager.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

using Answer = FileStore::Answer;

// Kept in the cloud copy's custom metadata and not in the save, so replacing the save does not
// lose it.
constexpr const char* kLastDownloadKey = "LastDownloadTime";

// A copy that the game could not read back locally must not be downloaded either.
static_assert(LocalPrefs::kMaxFileSize == CloudSaveAndAuthManager::maxAllowedSize);

FileStore& Store() { return Platform::Get<FileStore>(); }

// Gives the two largest units that matter: 3725 seconds become 1 hour and 2 minutes with the 5
// seconds left out, 754 become 12 minutes and 34 seconds, and 45 become seconds alone. The hours
// are taken from the total, so a wait of 25 hours does not lose its day.
std::string WaitText(int seconds) {
  const auto part = [](int count, const char* term) { return Format("{}{}", count, Localization::Translate(term)); };
  const TimeSpan wait = TimeSpan::FromSeconds(seconds);
  const std::string minutes = part(wait.Minutes(), "TimeFormat_Minute");
  const std::string_view gap = Localization::UnitGap();
  if (wait.TotalHours() >= 1)
    return Format("{}{}{}", part(static_cast<int>(wait.TotalHours()), "TimeFormat_Hour"), gap, minutes);
  const std::string rest = part(wait.Seconds(), "TimeFormat_Second");
  return wait.Minutes() == 0 ? rest : Format("{}{}{}", minutes, gap, rest);
}

// Captures only copies and no manager, which is why the callback can be owned forever. The caller
// picks the kind of log line.
FileStore::Progress LogProgress(LogKind kind, const char* direction) {
  return {Owner::Forever(), [=](int64_t done, int64_t total) {
            Log::Write(
                kind, Format("[CloudSave]Cloud Save {} Progress: {} of {} bytes transferred.", direction, done, total));
          }};
}

}  // namespace

template <class... Args>
Callback<Args...> CloudSaveAndAuthManager::ThenRefreshView(Callback<Args...> completion) {
  return {this, [this, completion](Args... args) {
            // The caller hears first, so whatever it changes is in place when the views refresh.
            completion(args...);
            OnRefreshView.Invoke();
          }};
}

std::string CloudSaveAndAuthManager::ObjectPath(std::string_view fileName) const {
  // Throws when nobody is signed in, so callers check signedInUser before they ask for a path.
  return Format("save_datas/{}/{}", signedInUser.value().id, fileName);
}

std::string CloudSaveAndAuthManager::SavePath() const { return ObjectPath(LocalPrefs::kFileName); }

void CloudSaveAndAuthManager::GetStorageMetadata(Callback<const FileStore::Metadata*> OnComplete) {
  if (!signedInUser) return OnComplete(nullptr);
  // The path is taken at the time of the request, because another user may be signed in when the
  // answer comes. Only NotFound leads to an upload: any other error does not say whether a copy
  // exists, and an upload could then overwrite one.
  const auto onAnswer = [this, OnComplete, path = SavePath()](const Answer& answer) {
    if (answer.IsOk()) {
      cachedMetadata = answer.metadata;
      KeepDatesWithinClock(path);
    } else if (answer.status != FileStore::Status::NotFound) {
      Log::Error("{}", answer.error);
    } else if (signedInUser && SavePath() == path) {
      // Only for the user who was asked about: another one may have a copy to lose.
      Log::Error("Save file not exsit!! Do automatically upload one time!");
      Upload();
    }
    OnMetadataUpdate.Invoke();
    // Points into the answer itself, so a receiver must copy what it wants to keep. It shows the
    // dates as the store gave them; those in cachedMetadata may have been corrected above.
    OnComplete(answer.IsOk() ? &answer.metadata : nullptr);
  };
  Store().GetMetadata(SavePath(), OnMainThread<Answer>(onAnswer));
}

// The answer and the time limit share one flag, and whichever comes first sets it and is passed
// on. The other finds it set and does nothing more than log, so onAnswer runs at most once.
Callback<Answer> CloudSaveAndAuthManager::WithinTimeLimit(Callback<Answer> onAnswer) {
  const auto isSettled = std::make_shared<bool>(false);
  StartRoutine(GiveUpLater(isSettled, onAnswer));
  return {this, [isSettled, onAnswer](const Answer& answer) {
            if (!std::exchange(*isSettled, true)) return onAnswer(answer);
            Log::Warning("[CloudSave]A late answer of the file store was dropped: {}",
                         answer.IsOk() ? "Ok" : answer.error);
          }};
}

Routine CloudSaveAndAuthManager::GiveUpLater(std::shared_ptr<bool> isSettled, Callback<Answer> onAnswer) {
  // Ends as soon as an answer has settled the flag, or when the time is up. It ignores the time
  // scale, so a paused game does not stretch the wait.
  co_await UntilWithin(
      kAnswerSeconds, [isSettled] { return *isSettled; }, /*ignoresTimeScale=*/true);
  if (std::exchange(*isSettled, true)) co_return;
  // Set before onAnswer, so that whoever hears of the failure can already ask for its cause. The
  // made-up answer then takes the same path as a real failure.
  wasLastTransferUnanswered = true;
  onAnswer({FileStore::Status::Failed, Format("The file store has not answered within {} seconds", kAnswerSeconds)});
}

void CloudSaveAndAuthManager::Upload(Callback<UploadResult, std::string> OnComplete) {
  wasLastTransferUnanswered = false;
  const auto finish = ThenRefreshView(OnComplete);
  if (!signedInUser) return finish(UploadResult::Faild, "");
  if (cachedMetadata) {
    // An upload made 1046 seconds ago leaves 1800 - 1046 = 754 seconds to wait, shown as 12
    // minutes and 34 seconds. From 1800 seconds on nothing is left and the upload goes ahead.
    // Without cached metadata there is no date to count from, and no wait.
    const double wait = uploadCdTime - (Clock::UtcNow() - cachedMetadata->updated).TotalSeconds();
    if (wait > 0) return finish(UploadResult::ColdDown, WaitText(static_cast<int>(wait)));
  }
  PutSave(finish);
}

void CloudSaveAndAuthManager::PutSave(Callback<UploadResult, std::string> finish) {
  // A save that could not be written has left an older file, which must not pass for the player's progress.
  const std::optional<std::string> bytes = LocalPrefs::Save() ? LocalPrefs::GetAllBytes() : std::nullopt;
  if (!bytes) return finish(UploadResult::Faild, "");

  const FileStore::Progress progress = LogProgress(LogKind::Warning, "Upload");
  if (const std::string token = GameDataManager::FCM_Token(); !token.empty()) {
    // Sent beside the save with no callback for its answer, so a failure here does not change the
    // result of the upload.
    Store().Put(ObjectPath("token.txt"), Utility::StringToBytes(token), {}, progress, {});
  }
  const auto onAnswer = [this, finish](const Answer& answer) {
    // The new metadata carries the new upload date, from which the next wait is counted.
    if (answer.IsOk()) cachedMetadata = answer.metadata;
    Log::Error("[CloudSave]{}", answer.IsOk() ? "Finished uploading..." : answer.error);
    finish(answer.IsOk() ? UploadResult::Success : UploadResult::Faild, "");
  };
  // The custom metadata known so far goes up with the file, so that the stamp of the last download
  // stays with the copy. OnMainThread is the outer wrapper, so a worker's answer reaches the
  // settled flag only on the main thread.
  Store().Put(SavePath(), *bytes, cachedMetadata.value_or(FileStore::Metadata()).custom, progress,
              OnMainThread<Answer>(WithinTimeLimit({this, onAnswer})));
}

// A missing stamp and one that is not a number both give nothing, which CheckCanDownload takes as
// no download yet.
std::optional<DateTime> CloudSaveAndAuthManager::LastDownloadTime() const {
  if (!cachedMetadata || !cachedMetadata->custom.contains(kLastDownloadKey)) return std::nullopt;
  const std::optional<int> stamp = Strings::ParseInt(cachedMetadata->custom.at(kLastDownloadKey));
  return stamp ? std::optional(Utility::GetDateTimeFromTimeStamp(*stamp)) : std::nullopt;
}

// The stamp is in UTC+8 and the clock is local, so the interval is a day only in that zone.
bool CloudSaveAndAuthManager::CheckCanDownload() const {
  const std::optional<DateTime> last = LastDownloadTime();
  // With a stamp 86399 seconds old the download is refused, and at 86400 it is allowed.
  // forceCanDownload overrides the interval, and a copy without a stamp has none to keep.
  return forceCanDownload || !last || (Clock::Now() - *last).TotalSeconds() >= eachDownloadMinInterval;
}

void CloudSaveAndAuthManager::Download(Callback<bool> OnComplete) {
  wasLastTransferUnanswered = false;
  wasLastDownloadOvertaken = false;
  const auto finish = ThenRefreshView(OnComplete);
  if (!signedInUser) return finish(false);
  if (!CheckCanDownload()) {
    const std::string reason = Localization::Translate("Setting/CloudSave_DownloadIntervalDes");
    Log::Error("[CloudSave]{}", reason);
    QV_APIController::ShowToastMessage(reason);
    return finish(false);
  }
  // The new number makes any earlier download stale: when that one comes, WhyNotLand finds that
  // its ticket no longer matches.
  const int ticket = ++downloadTicket;
  isDownloadLeft = false;
  // Taken before the request goes out, so that any change made while it is under way shows in the
  // comparison at landing.
  contentsAtDownload = LocalPrefs::Contents();
  // Keeps the path of the copy that was asked for, as the stamp must go to that one even if the
  // user changes meanwhile.
  const auto onAnswer = [this, finish, ticket, path = SavePath()](const Answer& answer) {
    StartRoutine(FinishDownload(path, ticket, answer, finish));
  };
  Store().Get(SavePath(), maxAllowedSize, LogProgress(LogKind::Error, "Download"),
              OnMainThread<Answer>(WithinTimeLimit({this, onAnswer})));
}

void CloudSaveAndAuthManager::LeaveDownload() { isDownloadLeft = true; }

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references to the caller's objects would be dead.
Routine CloudSaveAndAuthManager::FinishDownload(std::string path, int ticket, Answer answer, Callback<bool> finish) {
  if (!answer.IsOk()) {
    Log::Error("[CloudSave]{}", answer.error);
    co_return finish(false);
  }
  Log::Info("[CloudSave]Download finished.");
  // The reload follows at once then, so no manager gets another step in which to save its old record over the new.
  co_await EndOfFrame();
  // Checked after the wait, since the rest of the frame could still start a run or change the
  // save.
  if (const char* reason = WhyNotLand(ticket)) {
    Log::Warning("[CloudSave]The download is dropped, and the save stays as it is: {}", reason);
    // Only the newest download that nobody has left still has someone waiting, who gets false. For
    // the others finish is not called, so the refresh it would have brought is raised by hand.
    const bool isHeard = ticket == downloadTicket && !isDownloadLeft;
    wasLastDownloadOvertaken = isHeard;
    if (isHeard) co_return finish(false);
    co_return OnRefreshView.Invoke();
  }
  const bool isRestored = DownloadComplete(answer.bytes);
  finish(isRestored);
  // Stamped only once the save has been replaced, so a copy that was refused does not use up the
  // day's download.
  if (isRestored) StampDownload(path);
}

const char* CloudSaveAndAuthManager::WhyNotLand(int ticket) const {
  if (ticket != downloadTicket) return "another download was asked for since";
  if (isDownloadLeft) return "the player has left it";
  // Existing is asked instead of Instance, since outside a run there may be no controller, and
  // that simply means no run is going.
  const GamePlayController* run = GamePlayController::Existing();
  if (run && run->isGaming) return "a run is going";
  if (LocalPrefs::Contents() != contentsAtDownload) return "the save has changed since it was asked for";
  return nullptr;
}

bool CloudSaveAndAuthManager::DownloadComplete(const std::string& bytes) {
  // The order matters: bytes that fail the check never reach the file.
  if (!LocalPrefs::IsTrustedSave(bytes) || !LocalPrefs::WriteAllBytes(bytes)) return false;
  // The new contents must be in memory before the reload, or the game would start again from the
  // old ones.
  LocalPrefs::Load();
  ApplicationController::ReloadGame();
  return true;
}

// What the copy says of a clock that ran ahead when it was written: an upload then counts as made now, and a download
// as well, which the copy is told, or each start would find it ahead again and no download would come for years.
void CloudSaveAndAuthManager::KeepDatesWithinClock(const std::string& path) {
  // Needs cachedMetadata to be set, which GetStorageMetadata does just before the call; otherwise
  // value throws.
  FileStore::Metadata& metadata = cachedMetadata.value();
  // Corrected in memory only. A date two hours ahead would make Upload wait 1800 + 7200 = 9000
  // seconds; counted as now, it waits 1800 at most.
  metadata.updated = StoredDates::WithinClock(metadata.updated, Clock::UtcNow(), "The cloud copy's last upload");
  const std::optional<DateTime> downloaded = LastDownloadTime();
  // Made by the same conversion as the stored stamp, so both are in the same zone and can be
  // compared.
  const DateTime latest = Utility::GetDateTimeFromTimeStamp(GlobalTimer::CurrentTimeStamp());
  if (downloaded && StoredDates::WithinClock(*downloaded, latest, "The cloud copy's last download") != *downloaded) {
    StampDownload(path);
  }
}

void CloudSaveAndAuthManager::StampDownload(const std::string& path) {
  const auto onAnswer = [this](const Answer& answer) {
    // The cached copy changes only when the store confirms. After a failure the old stamp stays,
    // and CheckCanDownload goes on judging by it.
    if (answer.IsOk()) cachedMetadata = answer.metadata;
  };
  Store().UpdateMetadata(path, {{kLastDownloadKey, std::to_string(GlobalTimer::CurrentTimeStamp())}},
                         OnMainThread<Answer>(onAnswer));
}

}  // namespace lf
