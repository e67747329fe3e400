/*
 * Checks how the settings come together from three layers: the shipped file, the data folder's
 * settings.json over it, and overrides made in code over both. A test writes the files and then
 * restarts the engine, which reads them anew. What cannot be used is reported in the log, and the
 * reader gets the shipped value or the default it passed in. An expected error is announced with
 * ExpectError before the step that logs it.
 */
#include "engine/app/Settings.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class SettingsTest : public EngineTest {
 protected:
  // Both files have to be in place before Restart reads them. The shipped one ends in a comment,
  // so it also shows that comments are taken there.
  void StartWith(std::string_view playersFile) {
    options.settingsFile = options.dataFolder + "/shipped.json";
    Files::WriteAtomic(options.settingsFile, R"({ "ads": { "delay": 2, "offline": false, "name": "local" } } // note)");
    Files::WriteAtomic(options.dataFolder + "/settings.json", playersFile);
    Restart();
  }
};

TEST_F(SettingsTest, TheDataFolderAndTestsOverrideMemberByMember) {
  // The player's object names one member of "ads" and leaves the others, so the delay of 2 still
  // comes from the shipped file.
  StartWith(R"({ "ads": { "offline": true } })");
  // The value is given as JSON, so a text needs quotes of its own inside the raw string.
  Settings::Override("ads.name", R"("other")");
  EXPECT_TRUE(Settings::GetBool("ads.offline"));
  EXPECT_EQ(Settings::GetFloat("ads.delay"), 2.f);
  EXPECT_EQ(Settings::GetString("ads.name"), "other");
  // The path goes on below a number, where nothing can be: that counts as not set and gives the
  // default, with no error expected.
  EXPECT_EQ(Settings::GetInt("ads.delay.deeper", 5), 5);
}

// A save's cipher that one data folder changed would leave that folder's save unreadable, or nothing saved at all.
TEST_F(SettingsTest, APlayersFileCannotChangeTheSavesCipher) {
  // Counts over the whole log, so each round compares with its own start and not with zero.
  const auto refusals = [this] {
    return std::ranges::count_if(log, [](const LogLine& line) {
      return Strings::Contains(line.text, "is not taken, as only the deployment's settings set it");
    });
  };
  for (const char* players :
       {R"({"save": {"key": "mine", "iv": ""}, "ads": {"delay": 3}})", R"({"save": 5, "ads": {"delay": 3}})",
        R"({"save": {"iv": null}, "ads": {"delay": 3}})"}) {
    options.settingsFile = options.dataFolder + "/shipped.json";
    Files::WriteAtomic(options.settingsFile, R"({"save": {"key": "shipped-key", "iv": "0123456789012345"}})");
    Files::WriteAtomic(options.dataFolder + "/settings.json", players);
    const auto refusedBefore = refusals();
    Restart();
    EXPECT_EQ(Settings::GetString("save.key"), "shipped-key") << players;
    EXPECT_EQ(Settings::GetString("save.iv"), "0123456789012345") << players;
    // The shipped file has no "ads" here, so the 3 shows that the rest of the player's file was
    // still taken.
    EXPECT_EQ(Settings::GetInt("ads.delay"), 3) << players;
    EXPECT_GT(refusals(), refusedBefore) << players;
  }
}

TEST_F(SettingsTest, MistakesAreReportedAndChangeNothingElse) {
  ExpectError("settings.json is ignored");
  // The text breaks off after a key, so the file as a whole is dropped and the shipped delay of 2
  // stands.
  StartWith(R"({ "ads": )");
  EXPECT_EQ(Settings::GetInt("ads.delay"), 2);
  ExpectError("The setting \"ads.name\" must be a whole number");
  EXPECT_EQ(Settings::GetInt("ads.name", 5), 5);
}

// A number too large for its setting's type is as wrong as a text in its place, and the rest of the file is read.
TEST_F(SettingsTest, ANumberThatDoesNotFitCostsOnlyItsSetting) {
  // 1e400 is beyond a double, 1e39 fits a double but not a float, and 4294967296 is 2^32, too
  // large for an int.
  StartWith(R"({ "ads": { "offline": true, "delay": 1e400, "count": 4294967296, "ratio": 1e39, "name": -1e400 } })");
  EXPECT_TRUE(Settings::GetBool("ads.offline"));
  for (const char* key : {"ads.delay", "ads.ratio"}) {
    ExpectError(Format("The setting \"{}\" must be a number", key));
    // The default of 7 comes back and not the shipped delay of 2: the player's number has already
    // replaced that one, and is refused when it is read.
    EXPECT_EQ(Settings::GetFloat(key, 7.f), 7.f);
  }
  ExpectError("The setting \"ads.count\" must be a whole number");
  EXPECT_EQ(Settings::GetInt("ads.count", 5), 5);
  ExpectError("The setting \"ads.name\" must be a text");
  EXPECT_EQ(Settings::GetString("ads.name", "local"), "local");
}

// The data folder's file is anyone's to write, and merging it recurses as deep as it nests.
TEST_F(SettingsTest, APlayersFileTooDeepOrNoObjectIsIgnoredWithItsReason) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // In the second file the carriage return ends the comment, so the brackets after it count as
  // nesting.
  const std::pair<std::string, const char*> files[] = {
      {R"({"standIns": {"zz": )" + deep + "}}", "it is nested more than 32 levels deep"},
      {R"({"ads": {"delay": //)"
       "\r" +
           deep + "}}",
       "it is nested more than 32 levels deep"},
      {"[1]", "it is not a JSON object"},
  };
  const auto ignored = [this](const char* reason) {
    return std::ranges::count_if(log, [&](const LogLine& line) {
      return line.IsError() && Strings::Contains(line.text, Format("settings.json is ignored: {}", reason));
    });
  };
  for (const auto& [file, reason] : files) {
    ExpectError(Format("settings.json is ignored: {}", reason));
    const auto ignoredBefore = ignored(reason);
    StartWith(file);
    EXPECT_EQ(Settings::GetInt("ads.delay"), 2);
    EXPECT_FALSE(Settings::Has("standIns.zz"));
    // Two of the files share a reason, so the count must grow by exactly one per start.
    EXPECT_EQ(ignored(reason), ignoredBefore + 1) << Strings::Cut(file, 30);
  }
}

TEST_F(SettingsTest, APlayersFileWithoutEndIsIgnoredOnceItPassesTheLimit) {
  ExpectError("settings.json is ignored: Cannot read");
  options.settingsFile = options.dataFolder + "/shipped.json";
  Files::WriteAtomic(options.settingsFile, R"({ "ads": { "delay": 2 } })");
  // The first round's file is 1048576 spaces and two braces, 1048578 bytes. It is valid JSON, so
  // its length alone can refuse it.
  const std::string players = options.dataFolder + "/settings.json";
  // A device without end is not even read.
  for (const auto& [put, reason] : std::initializer_list<std::pair<std::function<void()>, std::string>>{
           {[&] { Files::WriteAtomic(players, "{" + std::string(1 << 20, ' ') + "}"); },
            "more than the 1048576 bytes allowed"},
           {[&] { std::filesystem::create_symlink("/dev/zero", players); }, "it is a device, not a regular file"}}) {
    // A link cannot be created where a file already stands, so the round before has to be cleared
    // away.
    std::filesystem::remove(players);
    put();
    Restart();
    EXPECT_EQ(Settings::GetInt("ads.delay"), 2);
    EXPECT_TRUE(std::ranges::any_of(log, [&](const LogLine& line) {
      return line.IsError() && Strings::Contains(line.text, reason);
    })) << reason;
  }
}

}  // namespace
}  // namespace lf
