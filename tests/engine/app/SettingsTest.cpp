#include "engine/app/Settings.h"

#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class SettingsTest : public EngineTest {
 protected:
  void StartWith(std::string_view playersFile) {
    options.settingsFile = options.dataFolder + "/shipped.json";
    Files::WriteAtomic(options.settingsFile, R"({ "ads": { "delay": 2, "offline": false, "name": "local" } } // note)");
    Files::WriteAtomic(options.dataFolder + "/settings.json", playersFile);
    Restart();
  }
};

TEST_F(SettingsTest, TheDataFolderAndTestsOverrideMemberByMember) {
  StartWith(R"({ "ads": { "offline": true } })");
  Settings::Override("ads.name", R"("other")");
  EXPECT_TRUE(Settings::GetBool("ads.offline"));
  EXPECT_EQ(Settings::GetFloat("ads.delay"), 2.f);
  EXPECT_EQ(Settings::GetString("ads.name"), "other");
  EXPECT_EQ(Settings::GetInt("ads.delay.deeper", 5), 5);
}

TEST_F(SettingsTest, MistakesAreReportedAndChangeNothingElse) {
  ExpectError("settings.json is ignored");
  StartWith(R"({ "ads": )");
  EXPECT_EQ(Settings::GetInt("ads.delay"), 2);
  ExpectError("The setting \"ads.name\" must be a whole number");
  EXPECT_EQ(Settings::GetInt("ads.name", 5), 5);
}

}  // namespace
}  // namespace lf
