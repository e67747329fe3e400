#include <filesystem>

#include "platform/GameService.h"
#include "platform/Platform.h"
#include "support/ServicesTest.h"

namespace lf {
namespace {

class LocalGameServiceTest : public ServicesTest {
 protected:
  static GameService& Service() { return Platform::Get<GameService>(); }

  void SignIn() {
    Service().Activate();
    Service().Authenticate({});
    RunFrames();
  }

  bool Report(int score) {
    std::optional<bool> answer;
    // The callback writes to a local variable, so the answer has to arrive during the RunFrames
    // below. If it does not, value() throws.
    Service().ReportScore(score, "tower", {this, [&](bool isStored) { answer = isStored; }});
    EXPECT_FALSE(answer.has_value()) << "a stand-in never answers inside the call";
    RunFrames();
    return answer.value();
  }
};

TEST_F(LocalGameServiceTest, KeepsTheSignedInPlayersBestScoreAcrossLaunches) {
  EXPECT_FALSE(Report(9000));
  SignIn();
  EXPECT_TRUE(Report(1200));
  // A lower score is still answered with true, but the best stays 1,200.
  EXPECT_TRUE(Report(7));
  Restart();
  SignIn();
  Service().ShowLeaderboardUI();
  EXPECT_TRUE(StandInShows("tower: best 1,200"));
}

TEST_F(LocalGameServiceTest, DamagedScoreFileIsLeftAsItIs) {
  const std::string path = StandIn::FilePath("leaderboards.json");
  SignIn();
  // The first text lacks its closing brace; the second is nested too deep to be parsed as scores.
  // Neither may be overwritten with a new file.
  for (const std::string& damaged : {std::string(R"({"tower": 5)"), std::string(100'000, '[')}) {
    Files::WriteAtomic(path, damaged);
    EXPECT_FALSE(Report(1));
    EXPECT_EQ(Files::Read(path), damaged);
  }
}

// A score that is no whole number of 64 bits costs only its own board.
TEST_F(LocalGameServiceTest, AScoreTooLargeCostsOnlyItsBoard) {
  const std::string path = StandIn::FilePath("leaderboards.json");
  // 1e400 is beyond a double, 9223372036854775808 is one more than the largest signed 64-bit
  // number, and "7" is a string. The unreadable tower score counts as none, so a report of 3
  // becomes its best.
  Files::WriteAtomic(path, R"({"tower": 1e400, "arena": 5, "deep": 9223372036854775808, "wide": "7"})");
  SignIn();
  EXPECT_TRUE(Report(3));
  Service().ShowLeaderboardUI();
  EXPECT_TRUE(StandInShows("tower: best 3"));
  EXPECT_TRUE(StandInShows("arena: best 5"));
  EXPECT_FALSE(StandInShows("deep"));
  EXPECT_FALSE(StandInShows("wide"));
}

// As in a full data folder.
TEST_F(LocalGameServiceTest, ScoreThatCannotBeWrittenIsNotStoredAndNothingThrows) {
  const std::string blocked = StandIn::FilePath("leaderboards.json.tmp");
  std::filesystem::create_directories(std::filesystem::path(blocked).parent_path());
  // The score file is written under this temporary name first. Through the link, the writes go to
  // /dev/full, which fails them as a full disk would.
  std::filesystem::create_symlink("/dev/full", blocked);
  SignIn();
  EXPECT_FALSE(Report(1));
  EXPECT_TRUE(WasLogged("[GameService] Cannot keep the score"));
  // Removes the link itself, not the device, so that the next write succeeds.
  std::filesystem::remove(blocked);
  EXPECT_TRUE(Report(2));
}

}  // namespace
}  // namespace lf
