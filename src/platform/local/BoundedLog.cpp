#include "platform/local/BoundedLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace lf {
namespace {

// The log is in the data folder, where anything may stand at its name: only a regular file is written, and the open
// never waits for the other end of a pipe.
bool Append(const std::string& path, std::string_view entry) {
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (file < 0) return false;
  struct stat status {};
  bool isWritten = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  while (isWritten && !entry.empty()) {
    const ssize_t written = write(file, entry.data(), entry.size());
    if (written < 0 && errno != EINTR) isWritten = false;
    if (written > 0) entry.remove_prefix(written);
  }
  close(file);
  return isWritten;
}

}  // namespace

void AppendToBoundedLog(const std::string& path, std::string_view line, size_t maxBytes) {
  const std::string entry = Strings::Replace(line, "\n", "\\n").substr(0, maxBytes - 1) + '\n';

  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  } else if (size + entry.size() > maxBytes) {
    std::filesystem::rename(path, path + ".old", error);
  }

  if (error || !Append(path, entry)) Log::Warning("Cannot write to {}", path);
}

}  // namespace lf
