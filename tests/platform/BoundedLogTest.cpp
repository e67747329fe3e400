#include "platform/local/BoundedLog.h"

#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using BoundedLogTest = EngineTest;

TEST_F(BoundedLogTest, KeepsOnlyTheNewestLinesOneToALine) {
  const std::string path = options.dataFolder + "/new/events.log";
  for (int i = 1; i <= 9; ++i) AppendToBoundedLog(path, Format("a\n{}", i), 10);
  EXPECT_EQ(Files::Read(path + ".old"), "a\\n7\na\\n8\n");
  EXPECT_EQ(Files::Read(path), "a\\n9\n");

  AppendToBoundedLog(path, std::string(100, 'x'), 10);
  EXPECT_EQ(Files::Read(path), "xxxxxxxxx\n");
}

}  // namespace
}  // namespace lf
