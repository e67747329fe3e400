#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lf::Files {
namespace {

void (*beforeRename)(const std::string& path) = nullptr;
std::atomic<std::chrono::milliseconds> lockLimit = kLockLimit;  // writers on other threads read it
constexpr std::chrono::milliseconds kLockRetry{5};

[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
  throw FileError(std::string("Cannot ") + action + " " + path + ": " + std::generic_category().message(error));
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

[[noreturn]] void FailAsNotAFile(const char* action, const std::string& path, mode_t mode) {
  throw FileError(Format("Cannot {} {}: it is {}, not a regular file", action, path, KindOf(mode)));
}

// Links are followed, and what they lead to is what counts.
bool IsRegularOrMissing(const std::string& path, mode_t& mode) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return true;
  mode = status.st_mode;
  return S_ISREG(mode);
}

// An open never waits (for the other end of a pipe, say), and a descriptor of anything but a regular file is refused:
// a pipe, a device or a folder at a file's name fails at once, as a file that cannot be read does, and never hangs the
// game or feeds it without end.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(descriptor);
  }
  bool IsOpen() const { return descriptor >= 0; }

  // Fails as `action` when what was opened is no regular file, or when nothing could be opened.
  void RequireRegularFile(const char* action, const std::string& path) const {
    if (!IsOpen()) {
      const int error = errno;
      if (mode_t mode = 0; !IsRegularOrMissing(path, mode)) FailAsNotAFile(action, path, mode);
      Fail(action, path, error);
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail(action, path);
    if (!S_ISREG(status.st_mode)) FailAsNotAFile(action, path, status.st_mode);
  }

  const int descriptor;
};

// The folders whose lock another program has kept past the limit, with the wait that ran out: until the lock is had
// again, a write there fails at once, so such a program costs at most one wait, not one at every write.
struct HeldFolders {
  std::mutex mutex;
  std::map<std::pair<dev_t, ino_t>, std::chrono::milliseconds> folders;

  static std::pair<dev_t, ino_t> IdOf(const OpenFile& folder) {
    struct stat status {};
    fstat(folder.descriptor, &status);
    return {status.st_dev, status.st_ino};
  }
  std::optional<std::chrono::milliseconds> Find(const OpenFile& folder) {
    const std::lock_guard lock(mutex);
    const auto found = folders.find(IdOf(folder));
    return found == folders.end() ? std::nullopt : std::optional(found->second);
  }
  void Mark(const OpenFile& folder, std::chrono::milliseconds wait) {
    const std::lock_guard lock(mutex);
    folders.emplace(IdOf(folder), wait);
  }
  void Unmark(const OpenFile& folder) {
    const std::lock_guard lock(mutex);
    folders.erase(IdOf(folder));
  }
};

HeldFolders& Held() {
  static HeldFolders held;
  return held;
}

// Writers take turns by locking the folder. They can then share one temporary name, and crashes leave no growing pile
// of half-written files. One that has waited its limit gives up as on a full disk: the caller keeps what it meant to
// write and tries again later, and the game never hangs on a folder that another program keeps locked. Once a wait
// has run out, the writes after it only try the lock and fail at once while it is held. Where the file system offers
// no locks, the writer goes on without.
void LockFolder(const OpenFile& folder, const std::string& path) {
  const std::optional<std::chrono::milliseconds> waited = Held().Find(folder);
  const std::chrono::milliseconds limit = waited.value_or(lockLimit);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (flock(folder.descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return;
    if (waited || std::chrono::steady_clock::now() >= deadline) {
      Held().Mark(folder, limit);
      throw FileError(
          Format("Cannot write {}: another program has held its folder for more than {} ms", path, limit.count()));
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  if (waited) Held().Unmark(folder);
}

// The temporary name is the lock holder's alone, so what stands there is left from before. A folder would fail every
// write for good, and may hold what someone wants, so it is moved aside under the first free name
// `<path>.unreadable-N`, as a save that cannot be read is. A pipe, a device or a socket there is removed. So is a link
// that leads to a regular file or to nothing: the write would go through it into a file elsewhere, and the rename would
// leave the file itself a link there. Any other link is refused when it is opened, and removed with the failed write.
void ClearTemporary(const std::string& temporary, const std::string& path) {
  struct stat status {};
  if (lstat(temporary.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
  if (S_ISLNK(status.st_mode)) {
    if (struct stat target{}; stat(temporary.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) return;
    if (unlink(temporary.c_str()) != 0) Fail("remove", temporary);
    Log::Warning("Removed a link that stood at {}, where {} is written", temporary, path);
    return;
  }
  if (!S_ISDIR(status.st_mode)) {
    if (unlink(temporary.c_str()) != 0) Fail("remove", temporary);
    Log::Warning("Removed {} that stood at {}, where {} is written", KindOf(status.st_mode), temporary, path);
    return;
  }
  for (int number = 1;; ++number) {
    const std::string aside = Format("{}.unreadable-{}", path, number);
    if (lstat(aside.c_str(), &status) == 0) continue;
    // Where no name aside can be made (one too long), trying the next would never end.
    if (errno != ENOENT) Fail("move aside the folder", temporary);
    if (std::rename(temporary.c_str(), aside.c_str()) != 0) Fail("move aside the folder", temporary);
    Log::Warning("Moved a folder that stood at {}, where {} is written, to {}", temporary, path, aside);
    return;
  }
}

std::string MakeFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) return ".";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail("make the folder", folder, error.value());
  return folder;
}

void WriteAndFlush(const std::string& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  file.RequireRegularFile("write", path);
  while (!bytes.empty()) {
    const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) bytes.remove_prefix(written);
  }
  if (fsync(file.descriptor) != 0) Fail("flush", path);
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path, size_t maxBytes) {
  const OpenFile file(path, O_RDONLY);
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
  file.RequireRegularFile("read", path);

  std::string bytes;
  char block[1 << 14];
  while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(block, count);
    if (bytes.size() > maxBytes) {
      throw FileError(Format("Cannot read {}: it holds more than the {} bytes allowed", path, maxBytes));
    }
  }
  return bytes;
}

void SetBeforeRename(void (*hook)(const std::string& path)) { beforeRename = hook; }

void SetLockLimit(std::chrono::milliseconds limit) { lockLimit = limit; }

void WriteAtomic(const std::string& path, std::string_view bytes) {
  const OpenFile folder(MakeFolderOf(path), O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen()) Fail("write", path);
  LockFolder(folder, path);

  const std::string temporary = path + ".tmp";
  ClearTemporary(temporary, path);
  try {
    WriteAndFlush(temporary, bytes);
    if (beforeRename) beforeRename(path);
    Rename(temporary, path);
    // The new name itself is on disk only once the folder is.
    fsync(folder.descriptor);
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
}

void KeepCopy(const std::string& path, const std::string& copy, size_t maxBytes) {
  const OpenFile folder(MakeFolderOf(copy), O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen()) Fail("write", copy);
  LockFolder(folder, copy);
  if (mode_t mode = 0; !IsRegularOrMissing(path, mode)) FailAsNotAFile("keep a copy of", path, mode);

  // A second name of the same file can be renamed over another one, which a link cannot.
  const std::string temporary = copy + ".tmp";
  ClearTemporary(temporary, copy);
  unlink(temporary.c_str());
  if (link(path.c_str(), temporary.c_str()) != 0) {
    if (errno == ENOENT) return;
    const std::optional<std::string> bytes = Read(path, maxBytes);
    if (!bytes) return;
    WriteAndFlush(temporary, *bytes);
  }
  try {
    Rename(temporary, copy);
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
  // Where both names were already the same file, the rename did nothing.
  unlink(temporary.c_str());
}

void Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

}  // namespace lf::Files
