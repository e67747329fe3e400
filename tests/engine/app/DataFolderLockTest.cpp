/*
 * Checks that one DataFolderLock at a time can hold a folder, for as long as the object lives, and
 * that a failure throws a std::runtime_error with the cause.
 */
#include "engine/app/DataFolderLock.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/EngineTest.h"

namespace lf {
namespace {

using DataFolderLockTest = EngineTest;

TEST_F(DataFolderLockTest, SecondCopyIsRefusedUntilTheFirstEnds) {
  // Nothing here makes this folder, so taking the lock has to.
  const std::string folder = options.dataFolder + "/not-made-yet";
  {
    const DataFolderLock first(folder);
    EXPECT_THROW(DataFolderLock{folder}, std::runtime_error);
  }
  // Leaving the inner scope has destroyed the first lock, so this one may take its place.
  EXPECT_NO_THROW(DataFolderLock{folder});
}

TEST_F(DataFolderLockTest, ALockFileThatCannotBeOpenedRefusesTheGameAndSaysWhy) {
  // A folder where the lock file should be cannot be opened for writing, whoever runs the test.
  std::filesystem::create_directories(options.dataFolder + "/taken/running.lock");
  try {
    const DataFolderLock lock(options.dataFolder + "/taken");
    ADD_FAILURE() << "the game would run without its lock";
  } catch (const std::runtime_error& refusal) {
    EXPECT_THAT(refusal.what(), testing::HasSubstr("cannot open " + options.dataFolder + "/taken/running.lock"));
    EXPECT_THAT(refusal.what(), testing::HasSubstr("Is a directory"));
  }
}

}  // namespace
}  // namespace lf
