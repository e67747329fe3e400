/*
 * Tests the layers through which the game reads and writes its preferences: the PrefsProvider
 * front, the GameDataManager and GameDataBridge calls above it, and a separate file-based store.
 * The front passes calls to its current provider, or to EnginePrefs when it has none. Setters
 * change memory only, so each test triggers a save, a restart or a reload to see what was really
 * kept. Snapshots carry the bridge's values out as Base64 text and back in again.
 */
#include "persistence/PrefsProvider.h"

#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/core/EnginePrefs.h"
#include "engine/core/Files.h"
#include "foundation/Utility.h"
#include "persistence/FileBasedPrefsProvider.h"
#include "persistence/GameDataBridge.h"
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "support/SaveTest.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

using PrefsProviderTest = SaveTest;

TEST_F(PrefsProviderTest, FrontFallsBackToTheEnginePreferences) {
  PrefsProvider::SetInt("saved", 1);
  // A null here is refused and the current provider stays, whereas Provider(nullptr) below really
  // removes it.
  EXPECT_THROW(PrefsProvider::SetProvider(nullptr), std::invalid_argument);
  EXPECT_TRUE(PrefsProvider::HasKey("saved"));

  PrefsProvider::Provider(nullptr);
  EXPECT_FALSE(PrefsProvider::HasKey("saved"));
  PrefsProvider::SetInt("two", 2);
  EXPECT_EQ(EnginePrefs::GetInt("two"), 2);
  // The key exists, so the default true is not used, and a stored 2 does not count as true.
  EXPECT_FALSE(PrefsProvider::GetBool("two", true));
  EXPECT_TRUE(PrefsProvider::GetBool("absent", true));
}

TEST_F(PrefsProviderTest, SettersAndDeleteAllLeaveTheFileAlone) {
  PrefsProvider::SetInt("saved", 1);
  PrefsProvider::Save();
  RunFrames();
  PrefsProvider::DeleteAll();
  PrefsProvider::SetInt("unsaved", 1);
  // Reading the file again drops what changed in memory since the save: "saved" returns although
  // it was deleted, and "unsaved" is gone.
  LocalPrefs::Load();
  EXPECT_THAT(*PrefsProvider::GetAllKeysAndValues(), ElementsAre(Pair("saved", PrefValue(1))));
}

TEST_F(PrefsProviderTest, PlayerValuesKeepTheirKeysAndTheBenchmarkFlagStaysOutsideTheSave) {
  EXPECT_EQ(GameDataManager::SecretCouponCode(), -1);
  EXPECT_TRUE(GameDataManager::IsGiftPackConditionAvaliable(""));
  EXPECT_FALSE(GameDataManager::IsGiftPackConditionAvaliable("vip"));
  GameDataManager::SetYControl(1);
  GameDataManager::SetWillChurn(true);
  GameDataManager::SetHaveAutoBenchmark(true);
  Restart();
  // These spellings are the keys in players' saves, so changing one would lose its value.
  // Comparing the complete store also shows that the benchmark flag is not in it.
  EXPECT_THAT(*PrefsProvider::GetAllKeysAndValues(),
              ElementsAre(Pair("keyRemoteYContro", PrefValue(1)), Pair("Key_willChrun", PrefValue(true))));
  EXPECT_TRUE(GameDataManager::HaveAutoBenchmark());
  GameDataBridge::DeleteAll();
  EXPECT_FALSE(GameDataManager::HaveAutoBenchmark());
}

TEST_F(PrefsProviderTest, BridgeSnapshotCarriesTheTouchedKeys) {
  EXPECT_THAT(GameDataBridge::GetSnapShot().intData, ElementsAre(Pair("PP_SnapShotVersionCode", 0)));
  // The group's names and the key are joined with slashes, giving "a/b/c".
  GameDataBridge::Group({"a", "b"}).SetString("c", "text");
  GameDataBridge::SetBool("gameservice", true);
  GameDataBridge::SetFloat("volume", 0.1f);
  auto snapshot = GameDataBridge::GetSnapShot();
  // The version travels as a field of the snapshot and is stored under PP_SnapShotVersionCode when
  // the snapshot is applied.
  snapshot.VersionCode = 7;
  const std::string exported = GameDataBridge::ConverSnapShotToBase64(snapshot);

  GameDataBridge::DeleteAll();
  int applied = 0;
  GameDataBridge::OnApplySnapShot().Add(this, [&] { ++applied; });
  GameDataBridge::ApplySnapShot(GameDataBridge::ConvertBaseToSnapshot(exported).value());
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(GameDataBridge::GetString("a/b/c", ""), "text");
  EXPECT_TRUE(GameDataBridge::GetBool("gameservice", false));
  // Compared exactly, so the exported text must keep enough digits to restore the same float.
  EXPECT_EQ(GameDataBridge::GetFloat("volume", 0.f), 0.1f);
  EXPECT_EQ(GameDataBridge::GetInt("PP_SnapShotVersionCode", 0), 7);

  EXPECT_EQ(GameDataBridge::verifySnapShot("?!").ReturnCode, -1);
  ExpectError("Save Data Verify faild");
  EXPECT_FALSE(GameDataBridge::ConvertBaseToSnapshot("?!"));
  // The outer object and intData already use up the two levels allowed, so the first bracket is
  // one too many. The limit keeps such input from driving a recursive parser through 100,000
  // levels.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  EXPECT_FALSE(GameDataBridge::ConvertBaseToSnapshot(Utility::Base64Encode(R"({"intData": {"a": )" + deep + "}}")));
  EXPECT_TRUE(WasLogged("Save Data Verify faild: it is nested more than 2 levels deep"));
}

TEST_F(PrefsProviderTest, FileBasedStoreIsSavedByItsOneListener) {
  const auto fileText = [&] { return Files::Read(options.dataFolder + "/saveData.data").value(); };
  FileBasedPrefsProvider store;
  store.SetInt("level", 4);
  EXPECT_THAT(fileText(), Not(HasSubstr("level")));

  // Only the first listener stays; the second removes itself, which its Ref shows by turning
  // false.
  const Ref<SceneObject> first = &Spawn(R"({"FileBasedPrefsQuitListener": {}})");
  const Ref<SceneObject> second = &Spawn(R"({"FileBasedPrefsQuitListener": {}})");
  RunFrames();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  // Losing the focus makes the listener save, as SetInt alone does not write the file.
  Application::SetFocus(false);
  EXPECT_THAT(fileText(), HasSubstr("level"));

  Restart();
  EXPECT_EQ(store.GetInt("level", 0), 4);
  // Unlike SetInt, DeleteAll writes the file at once.
  store.DeleteAll();
  EXPECT_THAT(fileText(), Not(HasSubstr("level")));
}

}  // namespace
}  // namespace lf
