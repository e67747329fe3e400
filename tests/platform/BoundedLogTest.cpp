#include "platform/local/BoundedLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The log is in the data folder, where anyone may have put something else at its name.
TEST_F(BoundedLogTest, APipeAtItsNameDropsTheLineAndNeverWaits) {
  const std::string path = options.dataFolder + "/events.log";
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  AppendToBoundedLog(path, "line", 100);
  EXPECT_TRUE(WasLogged("Cannot write to " + path));
  // A reader at the other end gets nothing either.
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  AppendToBoundedLog(path, "line", 100);
  char byte = 0;
  EXPECT_LE(read(reader, &byte, 1), 0);
  close(reader);
}

}  // namespace
}  // namespace lf
