#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/core/Format.h"

namespace lf::Files {
namespace {

void (*beforeRename)(const std::string& path) = nullptr;
std::atomic<std::chrono::milliseconds> lockLimit = kLockLimit;  // writers on other threads read it
constexpr std::chrono::milliseconds kLockRetry{5};

[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
  throw FileError(std::string("Cannot ") + action + " " + path + ": " + std::generic_category().message(error));
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(descriptor);
  }
  bool IsOpen() const { return descriptor >= 0; }

  const int descriptor;
};

// Writers take turns by locking the folder. They can then share one temporary name, and crashes leave no growing pile
// of half-written files. One that has waited its limit gives up as on a full disk: the caller keeps what it meant to
// write and tries again later, and the game never hangs on a folder that another program keeps locked. Where the
// file system offers no locks, the writer goes on without.
void LockFolder(const OpenFile& folder, const std::string& path) {
  const std::chrono::milliseconds limit = lockLimit;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (flock(folder.descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return;
    if (std::chrono::steady_clock::now() >= deadline) {
      throw FileError(
          Format("Cannot write {}: another program has held its folder for more than {} ms", path, limit.count()));
    }
    std::this_thread::sleep_for(kLockRetry);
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
  if (!file.IsOpen()) Fail("write", path);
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
  if (!file.IsOpen()) Fail("read", path);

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

void KeepCopy(const std::string& path, const std::string& copy) {
  const OpenFile folder(MakeFolderOf(copy), O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen()) Fail("write", copy);
  LockFolder(folder, copy);

  // A second name of the same file can be renamed over another one, which a link cannot.
  const std::string temporary = copy + ".tmp";
  unlink(temporary.c_str());
  if (link(path.c_str(), temporary.c_str()) != 0) {
    if (errno == ENOENT) return;
    const std::optional<std::string> bytes = Read(path);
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
