#include "persistence/LocalPrefs.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/PerGame.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "persistence/Rijndael.h"

namespace lf {
namespace {

struct LocalPrefsState {
  SaveData data;
  std::vector<IPrefs*> tables;
  Callback<> onSaveFinish;
  std::string json;     // reused by every save
  std::string written;  // what the file holds, as far as this game knows; empty when unknown
  std::vector<Callback<>> afterNextWrite;
  Event<bool> onWritableChanged;
  int writeCount = 0;
  std::optional<int64_t> lastWriteFrame;
  bool isStarted = false;
  bool isSaveRequested = false;
  bool isListeningForFrameEnd = false;
  bool isQuitting = false;
  bool canWrite = true;
  // After a write that failed, the changes wait in memory and are tried again at a later frame's end, each time a few
  // more frames later: no frame waits for the disk or for another program's lock to come free.
  int retryDelay = 0;
  std::optional<int64_t> retryFrame;
  std::string lastFailure;      // logged once, until a write works or the failure changes
  std::string lastKeepFailure;  // the same for the last good copy, until it is kept again
  // The file could not be loaded and no copy of it exists, so it has to be moved aside before it is replaced.
  bool mustKeepFile = false;
  // The file was written by this game or read whole, so it becomes the last good one when the next save replaces it.
  bool isFileGood = false;
  bool isFromElsewhere = false;  // written by WriteAllBytes, not yet loaded
  LocalPrefs::Recovery recovery = LocalPrefs::Recovery::None;
  std::set<std::string, std::less<>> leftOut;  // by the last load
};

void Initialize(LocalPrefsState& state) {
  state.isStarted = true;
  state.data.ForEachTable([](const char*, IPrefs& table) { LocalPrefs::AddPref(table); });
  LocalPrefs::Load();
  // No frame ends after the quit: what the scenes save as they are destroyed is written at once.
  Application::Quitting().Add(Owner::Forever(), [] { PerGame<LocalPrefsState>().isQuitting = true; });
  if (state.data.autoSaveOnQuit) Application::Quitting().Add(Owner::Forever(), LocalPrefs::SaveOnQuit);
}

LocalPrefsState& State() {
  auto& state = PerGame<LocalPrefsState>();
  if (!state.isStarted) Initialize(state);
  return state;
}

IPrefs* FindTable(std::type_index type) {
  const auto& tables = State().tables;
  const auto found = std::ranges::find(tables, type, &IPrefs::ElementType);
  return found == tables.end() ? nullptr : *found;
}

std::string CipherIv() { return Settings::GetString("save.iv"); }
std::string CipherKey() { return Settings::GetString("save.key"); }

bool TryFiles(auto&& operation) {
  try {
    operation();
    return true;
  } catch (const FileError& failure) {
    Log::Error("[LocalPrefs] {}", failure.what());
    return false;
  }
}

// Logs one error when the bytes are no save.
std::optional<ReadReport> TryDecode(std::string_view bytes, SaveData& data) {
  try {
    if (bytes.size() > LocalPrefs::kMaxFileSize)
      Throw<std::length_error>("A save of {} bytes is too large", bytes.size());
    return SaveJson::Read(Rijndael::DecryptStringFromBytes(bytes, CipherKey(), CipherIv()), data);
  } catch (const std::exception& failure) {
    Log::Error("Error: {}", failure.what());
    return std::nullopt;
  }
}

std::string LastGoodPath() { return LocalPrefs::FilePath() + ".last-good"; }

// Whether the file holds just these bytes. What cannot be read, or holds more, does not, and is read no further.
bool Holds(const std::string& path, const std::string& bytes) {
  try {
    return Files::Read(path, bytes.size()) == bytes;
  } catch (const FileError&) {
    return false;
  }
}

// One of the two files, as far as it could be read.
struct Candidate {
  enum class Status {
    Missing,
    CannotOpen,  // there, but not to be read: it is moved aside before the file is replaced
    Unreadable,  // read, but no save
    Read,
  };

  Status status = Status::Missing;
  std::string bytes;
  SaveData data;
  ReadReport report;

  bool WasRead() const { return status == Status::Read; }
  // Whole, every value sound, and a player's progress in it.
  bool IsTrusted() const { return WasRead() && report.IsSound() && report.hasProgress; }
};

Candidate ReadCandidate(const std::string& path, const SaveData& base) {
  Candidate candidate;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size > LocalPrefs::kMaxFileSize) {
    Log::Error("[LocalPrefs] {} holds {} bytes, more than a save can", path, size);
    candidate.status = Candidate::Status::CannotOpen;
    return candidate;
  }
  std::optional<std::string> bytes;
  if (!TryFiles([&] { bytes = Files::Read(path, LocalPrefs::kMaxFileSize); })) {
    candidate.status = Candidate::Status::CannotOpen;
    return candidate;
  }
  if (!bytes) return candidate;

  candidate.bytes = std::move(*bytes);
  candidate.data = base;
  const std::optional<ReadReport> report = TryDecode(candidate.bytes, candidate.data);
  candidate.status = report ? Candidate::Status::Read : Candidate::Status::Unreadable;
  if (report) candidate.report = *report;
  return candidate;
}

// Only a certain "no such file" counts: one that cannot even be looked at may still be there.
bool IsMissing(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
}

std::string KeptPath(int number) { return Format("{}.unreadable-{}", LocalPrefs::FilePath(), number); }

int FirstFreeKeptNumber() {
  int number = 1;
  while (Files::Exists(KeptPath(number))) ++number;
  return number;
}

void KeepAside(const std::string& bytes) {
  const int number = FirstFreeKeptNumber();
  // Under a wrong key setting the same file can fail at every launch; one copy of it is enough.
  if (number > 1 && Holds(KeptPath(number - 1), bytes)) return;
  Files::WriteAtomic(KeptPath(number), bytes);
  Log::Warning("[LocalPrefs] The save could not be loaded. A copy is kept as {}", KeptPath(number));
}

std::string ReplacedPath(int number) { return Format("{}.before-download-{}", LocalPrefs::FilePath(), number); }

// The save that bytes from elsewhere replace stays in the folder for good, so that the player can have it back. It
// shares the file's storage, as the file is never written in place. A copy like the newest kept one is not kept again.
void KeepReplacedSave() {
  const std::optional<std::string> bytes = Files::Read(LocalPrefs::FilePath(), LocalPrefs::kMaxFileSize);
  if (!bytes) return;
  int number = 1;
  while (Files::Exists(ReplacedPath(number))) ++number;
  if (number > 1 && Holds(ReplacedPath(number - 1), *bytes)) return;
  Files::KeepCopy(LocalPrefs::FilePath(), ReplacedPath(number), LocalPrefs::kMaxFileSize);
  Log::Info("[LocalPrefs] The save that a download replaces is kept as {}", ReplacedPath(number));
}

std::string NewerBuildPath(int number) { return Format("{}.newer-build-{}", LocalPrefs::FilePath(), number); }

// A save that a newer build wrote holds members that this build neither reads nor writes, so the next writes would lose
// them from the save and then from the last good file. It stays in the folder for good, for that build to have it
// back. A copy like the newest kept one is not kept again. False when it could not be kept.
bool KeepIfFromNewerBuild(const Candidate& file) {
  if (!file.WasRead() || file.report.unknownMembers.empty()) return true;
  return TryFiles([&] {
    int number = 1;
    while (Files::Exists(NewerBuildPath(number))) ++number;
    if (number > 1 && Holds(NewerBuildPath(number - 1), file.bytes)) return;
    Files::WriteAtomic(NewerBuildPath(number), file.bytes);
    Log::Warning("[LocalPrefs] A save holds {}, which this build does not know and will not keep: it is kept as {}",
                 Strings::Join(file.report.unknownMembers, ", "), NewerBuildPath(number));
  });
}

// What waits for the tables to reach the disk waits in vain once a load has replaced them unwritten: the next write
// holds the loaded save, not what was granted before it. So a purchase granted into the old tables stays unconfirmed,
// and the store delivers it again to the save that is now loaded.
void ForgetWhatWaitedForTheOldTables(LocalPrefsState& state) {
  if (state.afterNextWrite.empty()) return;
  Log::Warning("[LocalPrefs] {} calls that waited for a write are dropped: the tables they waited for were replaced",
               state.afterNextWrite.size());
  state.afterNextWrite.clear();
}

void ListenForFrameEnd(LocalPrefsState& state) {
  if (std::exchange(state.isListeningForFrameEnd, true)) return;
  // A frame whose start already wrote (a pause or a focus change) keeps what it asks for until the next frame's end.
  Engine::On(FramePhase::End).Add(Owner::Forever(), [] {
    const auto& state = PerGame<LocalPrefsState>();
    const bool isRetryDue = state.retryFrame && *state.retryFrame <= Time::Frame();
    if ((state.isSaveRequested || isRetryDue) && state.lastWriteFrame != Time::Frame()) LocalPrefs::Save();
  });
}

void MoveFileAside() {
  if (IsMissing(LocalPrefs::FilePath())) return;
  const std::string keptPath = KeptPath(FirstFreeKeptNumber());
  Files::Rename(LocalPrefs::FilePath(), keptPath);
  Log::Warning("[LocalPrefs] The save that could not be read is kept as {}", keptPath);
}

}  // namespace

SaveData& LocalPrefs::Data() { return State().data; }

std::string LocalPrefs::FilesPath() { return Engine::Options().dataFolder; }

std::string LocalPrefs::FilePath() { return Format("{}/{}", FilesPath(), kFileName); }

Callback<>& LocalPrefs::OnSaveFinish() { return PerGame<LocalPrefsState>().onSaveFinish; }

void LocalPrefs::Load() {
  auto& state = PerGame<LocalPrefsState>();
  if (!state.isStarted) return Initialize(state);
  using Status = Candidate::Status;
  state.recovery = Recovery::None;
  state.leftOut.clear();
  state.written.clear();
  Candidate current = ReadCandidate(FilePath(), state.data);
  state.mustKeepFile = current.status == Status::CannotOpen;
  // Bytes from elsewhere, such as a download, become the last good save only after a save of this game's own: so the
  // save that they replaced outlasts the write with which the reload begins.
  const bool isFromElsewhere = std::exchange(state.isFromElsewhere, false);
  state.isFileGood = current.IsTrusted() && !isFromElsewhere;
  // Without its copy, the file is moved aside at the next write.
  if (!KeepIfFromNewerBuild(current)) state.mustKeepFile = true;
  if (current.IsTrusted()) {
    ForgetWhatWaitedForTheOldTables(state);
    state.data = std::move(current.data);
    return;
  }

  if (current.WasRead() && current.report.hasRecord && !current.report.hasProgress) {
    Log::Warning("[LocalPrefs] The save holds no player's progress: it lacks {}, which every player's save has",
                 current.report.missingRecord);
  }
  Candidate lastGood = ReadCandidate(LastGoodPath(), state.data);
  KeepIfFromNewerBuild(lastGood);
  Candidate* taken = nullptr;
  const auto isDamaged = [](const Candidate& file) {
    return file.status == Status::Unreadable || (file.WasRead() && !file.report.IsSound());
  };
  // Progress with a bad value in it is worth more than a file that holds none.
  const bool isLastGoodTheProgress = !current.report.hasProgress && lastGood.WasRead() && lastGood.report.hasProgress;
  if (lastGood.IsTrusted()) {
    Log::Warning("[LocalPrefs] The last good save is loaded in place of the current one");
    taken = &lastGood;
    state.recovery = Recovery::Restored;
  } else if (current.WasRead() && !isLastGoodTheProgress) {
    taken = &current;
    if (!current.report.IsSound()) {
      state.recovery = Recovery::Mended;
    } else if (!current.report.hasProgress &&
               (!current.report.isWhole || isDamaged(lastGood) || lastGood.status == Status::CannotOpen)) {
      // Whatever progress there was is in neither file.
      Log::Warning("[LocalPrefs] The save holds no progress, and the last good one cannot be read");
      state.recovery = Recovery::Lost;
    }
  } else if (lastGood.WasRead()) {
    Log::Warning("[LocalPrefs] The last good save, as far as it can be read, is loaded in place of the current one");
    taken = &lastGood;
    state.recovery = !lastGood.report.IsSound()    ? Recovery::Mended
                     : lastGood.report.hasProgress ? Recovery::Restored
                                                   : Recovery::Lost;
  }

  // A file that is not taken as it is, is kept aside before anything replaces it.
  state.isFileGood = taken == &current && current.report.IsSound() && state.recovery != Recovery::Lost;
  if (!state.isFileGood && (current.WasRead() || current.status == Status::Unreadable)) {
    state.mustKeepFile = !TryFiles([&] { KeepAside(current.bytes); });
  }
  // A damaged last good file goes at the next good save, so it is kept too.
  if (taken != &lastGood && isDamaged(lastGood)) TryFiles([&] { KeepAside(lastGood.bytes); });
  if (taken) {
    ForgetWhatWaitedForTheOldTables(state);
    state.data = std::move(taken->data);
    state.leftOut = std::move(taken->report.droppedKeys);
    return;
  }
  if (current.status == Status::Missing && lastGood.status == Status::Missing) {
    ForgetWhatWaitedForTheOldTables(state);
    ClearAll();
    Save();
    return;
  }
  // Neither can be read: the tables stay as they were, which at the start is a new player.
  Log::Warning("[LocalPrefs] Neither the save nor the last good one can be read");
  state.recovery = Recovery::Lost;
}

bool LocalPrefs::Save() {
  auto& state = State();
  state.isSaveRequested = false;
  SaveJson::Write(state.data, state.json);
  // The file may have gone meanwhile, deleted by hand.
  if (state.json != state.written || state.written.empty() || !Files::Exists(FilePath())) {
    const std::optional<std::string> bytes = Encrypt(state.json);
    const bool isWritten = bytes && Replace(*bytes);
    if (std::exchange(state.canWrite, isWritten) != isWritten) state.onWritableChanged.Invoke(isWritten);
    // Bytes that could not be made are no better at the next frame; a disk or a folder may be.
    state.retryDelay = isWritten || !bytes ? 0 : std::clamp(state.retryDelay * 2, 1, LocalPrefs::kMaxRetryFrames);
    state.retryFrame.reset();
    if (state.retryDelay > 0) {
      state.retryFrame = Time::Frame() + state.retryDelay;
      ListenForFrameEnd(state);
    }
    if (!isWritten) return false;
    state.lastFailure.clear();
    state.isFileGood = true;
    state.written = state.json;
    ++state.writeCount;
    state.lastWriteFrame = Time::Frame();
  }
  state.onSaveFinish();
  for (const Callback<>& call : std::exchange(state.afterNextWrite, {})) call();
  return true;
}

void LocalPrefs::RequestSave() {
  auto& state = State();
  if (state.isQuitting) {
    Save();
    return;
  }
  state.isSaveRequested = true;
  ListenForFrameEnd(state);
}

void LocalPrefs::AfterNextWrite(Callback<> call) {
  State().afterNextWrite.push_back(std::move(call));
  RequestSave();
}

Event<bool>& LocalPrefs::OnWritableChanged() { return PerGame<LocalPrefsState>().onWritableChanged; }

int LocalPrefs::WriteCount() { return PerGame<LocalPrefsState>().writeCount; }

std::string LocalPrefs::Contents() {
  std::string json;
  SaveJson::Write(State().data, json);
  return json;
}

bool LocalPrefs::SaveOnQuit() {
  Save();
  return true;
}

LocalPrefs::Recovery LocalPrefs::TakeRecovery() { return std::exchange(State().recovery, Recovery::None); }

bool LocalPrefs::WasLeftOut(const std::string& key) { return State().leftOut.contains(key) && !HasKey(key); }

std::optional<std::string> LocalPrefs::GetAllBytes() {
  State();
  std::optional<std::string> bytes;
  TryFiles([&] { bytes = Files::Read(FilePath(), kMaxFileSize); });
  return bytes;
}

bool LocalPrefs::WriteAllBytes(std::string_view bytes) {
  // A file that cannot be opened is moved aside by Replace. Without a copy of what it replaces, nothing is replaced.
  if (!State().mustKeepFile && !TryFiles(KeepReplacedSave)) return false;
  // Bytes from elsewhere are good only once they have been loaded.
  const bool isWritten = Replace(bytes);
  if (isWritten) {
    State().isFileGood = false;
    State().isFromElsewhere = true;
  }
  return isWritten;
}

bool LocalPrefs::Replace(std::string_view bytes) {
  auto& state = State();
  state.written.clear();
  try {
    if (state.mustKeepFile) MoveFileAside();
    state.mustKeepFile = false;
    if (state.isFileGood) KeepLastGood();
    Files::WriteAtomic(FilePath(), bytes);
    return true;
  } catch (const FileError& failure) {
    // The tries again meanwhile say nothing new.
    if (failure.what() != std::exchange(state.lastFailure, failure.what()))
      Log::Error("[LocalPrefs] {}", failure.what());
    return false;
  }
}

// A copy that cannot be kept costs only the way back, so the save goes on without it. The tries again of a write that
// failed say so once.
void LocalPrefs::KeepLastGood() {
  auto& state = State();
  try {
    Files::KeepCopy(FilePath(), LastGoodPath(), kMaxFileSize);
    state.lastKeepFailure.clear();
  } catch (const FileError& failure) {
    if (failure.what() != std::exchange(state.lastKeepFailure, failure.what()))
      Log::Warning("[LocalPrefs] The last good save is not kept: {}", failure.what());
  }
}

bool LocalPrefs::DeleteFile() {
  State().written.clear();
  return TryFiles([] { Files::Remove(FilePath()); });
}

bool LocalPrefs::IsValidSave(std::string_view bytes) {
  SaveData scratch;
  return TryDecode(bytes, scratch).has_value();
}

bool LocalPrefs::IsTrustedSave(std::string_view bytes) {
  SaveData scratch;
  const std::optional<ReadReport> report = TryDecode(bytes, scratch);
  if (!report) return false;
  if (!report->isWhole) Log::Error("[LocalPrefs] The save lacks some of its tables");
  if (!report->IsSound()) Log::Error("[LocalPrefs] The save holds {} bad values", report->droppedValues);
  if (!report->hasProgress) {
    Log::Error("[LocalPrefs] The save holds no player's progress: it lacks {}, which every player's save has",
               report->missingRecord);
  }
  return report->isWhole && report->IsSound() && report->hasProgress;
}

std::optional<std::string> LocalPrefs::Encrypt(std::string_view json) {
  return Rijndael(CipherIv()).Encrypt(json, CipherKey());
}

std::string LocalPrefs::Decrypt(const std::string& filePath) {
  return Rijndael(CipherIv()).Decrypt(Files::Read(filePath, kMaxFileSize).value_or(""), CipherKey());
}

bool LocalPrefs::HasKey(const std::string& key) {
  return std::ranges::any_of(State().tables, [&](const IPrefs* table) { return table->ContainsKey(key); });
}

bool LocalPrefs::RemoveKey(const std::string& key) {
  bool wasThere = false;
  for (IPrefs* table : State().tables) wasThere |= table->RemoveKey(key);
  return wasThere;
}

std::string LocalPrefs::ChangeKey(const std::string& oldKey, const std::string& newKey) {
  for (IPrefs* table : State().tables) table->ChangeKey(oldKey, newKey);
  return newKey;
}

void LocalPrefs::ClearAll() {
  for (IPrefs* table : State().tables) table->ClearAll();
}

PrefEntries LocalPrefs::AllKeysAndValues() { return Data().AllKeysAndValues(); }

void LocalPrefs::AddPref(IPrefs& pref) {
  if (FindTable(pref.ElementType())) throw std::logic_error("LocalPrefs already has a table of this type");
  State().tables.push_back(&pref);
}

std::string LocalPrefs::TypeIsNotSupported(std::string_view methodName, const std::type_info& type) {
  return Format("{}: Type \"{}\" is not supported.", methodName, TypeName(type));
}

IPrefs* LocalPrefs::TableFor(const std::type_info& type, std::string_view methodName) {
  IPrefs* table = FindTable(type);
  if (!table) Log::Error("{}", TypeIsNotSupported(methodName, type));
  return table;
}

IPrefs* LocalPrefs::TableToAccess(const std::type_info& type, std::string_view access) {
  IPrefs* table = FindTable(type);
  if (!table) Log::Error("LocalPrefs: Trying to {} not supported type ({})", access, TypeName(type));
  return table;
}

}  // namespace lf
