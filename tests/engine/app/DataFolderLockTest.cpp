#include "engine/app/DataFolderLock.h"

#include "support/EngineTest.h"

namespace lf {
namespace {

using DataFolderLockTest = EngineTest;

TEST_F(DataFolderLockTest, SecondCopyIsRefusedUntilTheFirstEnds) {
  const std::string folder = options.dataFolder + "/not-made-yet";
  {
    const DataFolderLock first(folder);
    EXPECT_THROW(DataFolderLock{folder}, std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolderLock{folder});
}

}  // namespace
}  // namespace lf
