// Keeps a second copy of the game off a data folder. Each copy saves all that it holds, so one left idle would write
// its stale state over the other's progress. The system drops the lock when the process ends, however it ends.
#pragma once

#include <string>

namespace lf {

class DataFolderLock {
 public:
  // Throws while another copy has the folder, and when the lock file cannot be opened at all. Where the file system
  // offers no locks, the game runs without one and logs an error that says so.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor = -1;
};

}  // namespace lf
