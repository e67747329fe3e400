#include "engine/app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Format.h"

namespace lf {

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code ignored;  // the engine reports a folder that cannot be made
  std::filesystem::create_directories(folder, ignored);
  descriptor = open((folder + "/running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    Throw("the game is already running on {}: close it, or choose another folder with --data-dir", folder);
  }
}

DataFolderLock::~DataFolderLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace lf
