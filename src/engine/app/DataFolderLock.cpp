#include "engine/app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lf {

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code ignored;  // a folder that cannot be made shows below as a lock file that cannot be opened
  std::filesystem::create_directories(folder, ignored);
  const std::string path = folder + "/running.lock";
  descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    // Without the file no copy can tell another that it is there, so none may start on this folder.
    Throw(
        "cannot open {} to keep a second copy of the game off the folder ({}): choose another folder with "
        "--data-dir",
        path, std::generic_category().message(errno));
  }
  // A call interrupted and then taken leaves no error behind it.
  int error = 0;
  do {
    error = flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
  } while (error == EINTR);
  if (error == EWOULDBLOCK) {
    close(descriptor);
    descriptor = -1;
    Throw("the game is already running on {}: close it, or choose another folder with --data-dir", folder);
  }
  if (error != 0) {
    Log::Error("A second copy of the game could run on {} unnoticed: its file system cannot lock {} ({})", folder, path,
               std::generic_category().message(error));
  }
}

DataFolderLock::~DataFolderLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace lf
