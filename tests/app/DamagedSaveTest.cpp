// A damaged save at the start: the game still reaches home, with as much of the player's progress as can be trusted,
// and says what happened.
#include <climits>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/ApplicationController.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/passes/BattlePassSystem.h"
#include "engine/app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "persistence/GameDataManager.h"
#include "persistence/LocalPrefs.h"
#include "persistence/Rijndael.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/stones/StoneSystem.h"
#include "support/BadSaves.h"
#include "support/GameTest.h"

namespace lf {
namespace {

using Localization::Translate;

std::string LastGoodPath() { return LocalPrefs::FilePath() + ".last-good"; }

// Changes the save on disk, as a fault of the device or a hand would.
void EditSave(const std::function<void(nlohmann::json&)>& edit) {
  const Rijndael cipher(Settings::GetString("save.iv"));
  nlohmann::json json = nlohmann::json::parse(
      cipher.Decrypt(Files::Read(LocalPrefs::FilePath()).value(), Settings::GetString("save.key")));
  edit(json);
  Files::WriteAtomic(LocalPrefs::FilePath(), LocalPrefs::Encrypt(json.dump()).value());
}

void SetString(nlohmann::json& json, const std::string& key, const std::string& value) {
  auto& strings = json["strings"];
  const auto at = std::ranges::find(strings["keys"], nlohmann::json(key)) - strings["keys"].begin();
  ASSERT_LT(at, strings["keys"].size()) << key;
  strings["values"][at] = value;
}

void SetInt(nlohmann::json& json, const std::string& key, int value) {
  auto& ints = json["ints"];
  const auto at = std::ranges::find(ints["keys"], nlohmann::json(key)) - ints["keys"].begin();
  if (at == std::ssize(ints["keys"])) ints["keys"].push_back(key);
  ints["values"][at] = value;
}

// Puts numbers under keys of the ints table as they are written, which the JSON library would not write itself.
void PutNumbers(const std::vector<std::pair<std::string, std::string>>& numbers) {
  const Rijndael cipher(Settings::GetString("save.iv"));
  nlohmann::json json = nlohmann::json::parse(
      cipher.Decrypt(Files::Read(LocalPrefs::FilePath()).value(), Settings::GetString("save.key")));
  auto& ints = json["ints"];
  for (const auto& [key, number] : numbers) {
    const auto at = std::ranges::find(ints["keys"], nlohmann::json(key)) - ints["keys"].begin();
    if (at == std::ssize(ints["keys"])) ints["keys"].push_back(key);
    ints["values"][at] = "@" + key;
  }
  std::string text = json.dump();
  for (const auto& [key, number] : numbers) {
    const std::string placeholder = nlohmann::json("@" + key).dump();
    text.replace(text.find(placeholder), placeholder.size(), number);
  }
  Files::WriteAtomic(LocalPrefs::FilePath(), LocalPrefs::Encrypt(text).value());
}

class DamagedSaveTest : public GameTest {};

TEST_F(DamagedSaveTest, HomeIsReachedWithWhatCanBeTrustedAndThePlayerIsTold) {
  struct Case {
    const char* term;
    std::function<void()> damage;
    bool keepsProgress;
  };
  const Case cases[] = {
      {"SaveRestored",
       [] { Files::WriteAtomic(LocalPrefs::FilePath(), Files::Read(LocalPrefs::FilePath())->substr(0, 100)); }, true},
      // Values that once hung the start: a date and a list that no handler reads, and a currency that does not exist.
      {"SaveMended",
       [] {
         std::filesystem::remove(LastGoodPath());
         EditSave([](nlohmann::json& json) {
           SetString(json, "__entity.BattlePassSystem.__single.endDate", "__dt.xyz");
           SetString(json, "__entity.TutorialManager.__single.TutorialFlagRecord", "__li.1;;x;");
           SetString(json, "__entity.MutilTimesItemStatus.ad_gems.cachedCurrencyType", "Sand");
         });
       },
       true},
      // A copy cut down to one record, beside a whole last good one.
      {"SaveRestored",
       [] {
         const std::vector<BadSave> saves = BadSaves(Files::Read(LocalPrefs::FilePath()).value());
         std::ranges::find(saves, "a single record", &BadSave::name)->PutAt(LocalPrefs::FilePath());
       },
       true},
      {"SaveLost",
       [] {
         for (const std::string& path : {LocalPrefs::FilePath(), LastGoodPath()})
           Files::WriteAtomic(path, "not a save");
       },
       false},
  };
  ExpectError("Error: ");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.term);
    Boot(2);
    ASSERT_TRUE(ChapterManager::Instance().IsChapterPassed("CH00_02"));
    Restart();
    test.damage();

    Boot();
    EXPECT_TRUE(Shows(Translate(test.term)));
    TapText(Translate("Confirm"));
    AwaitHome();
    EXPECT_FALSE(Shows(Translate(test.term)));
    EXPECT_EQ(ChapterManager::Instance().IsChapterPassed("CH00_02"), test.keepsProgress);

    // Told once: the next start is an ordinary one.
    Restart();
    Boot();
    EXPECT_FALSE(Shows(Translate(test.term)));
    Restart();
    for (const auto& entry : std::filesystem::directory_iterator(LocalPrefs::FilesPath())) {
      std::filesystem::remove_all(entry);
    }
  }
}

// What a save must hold to be taken for progress is what the game writes as a new player's managers first start, so
// no save that the game itself writes with a record in it is ever refused.
TEST_F(DamagedSaveTest, EveryWriteOfANewPlayerWithARecordInItIsTakenForProgress) {
  const Rijndael cipher(Settings::GetString("save.iv"));
  std::vector<std::string> writes;
  LocalPrefs::OnSaveFinish() = {Owner::Forever(), [&] { writes.push_back(LocalPrefs::GetAllBytes().value()); }};
  Boot();
  Restart();
  Boot(1);
  LocalPrefs::OnSaveFinish() = nullptr;

  int withRecords = 0;
  for (const std::string& bytes : writes) {
    if (!Strings::Contains(cipher.Decrypt(bytes, Settings::GetString("save.key")), "__entity.")) continue;
    ++withRecords;
    EXPECT_TRUE(LocalPrefs::IsTrustedSave(bytes)) << "write " << withRecords;
  }
  EXPECT_GT(withRecords, 2);
}

// A value that cannot be read costs its own record and nothing that other records tell: the chapters after a damaged
// chapter's record still say that it was passed, and a pass whose end is lost goes on with what was bought for it.
TEST_F(DamagedSaveTest, AValueThatCannotBeReadCostsOnlyItsOwnRecord) {
  Boot(5);
  CurrencyManager& currencies = CurrencyManager::Instance();
  currencies.AddCurrency(CurrencyType::StoreToken, 170, "Test");
  BattlePassSystem::Instance().EnableSpecialPass();
  const std::string frontier = ChapterManager::Instance().GetMinUnPassedMainChapter()->GetID();
  const int coins = currencies.GetCurrency(CurrencyType::Coin)->amount;
  Restart();
  std::filesystem::remove(LastGoodPath());
  EditSave([](nlohmann::json& json) {
    // A list that names no stage of its chapter parses; a date that does not parse is left out of the load.
    SetString(json, "__entity.ChapterRecordData.CH00_01.passedStages", "__ls.NoSuchStage");
    SetString(json, "__entity.ChapterRecordData.CH00_03.passedStages", "__ls.");
    SetString(json, "__entity.BattlePassSystem.__single.endDate", "__dt.xyz");
  });

  for (const char* start : {"mended", "the next"}) {
    SCOPED_TRACE(start);
    Boot();
    if (std::string(start) == "mended") {
      EXPECT_TRUE(Shows(Translate("SaveMended")));
      TapText(Translate("Confirm"));
      AwaitHome();
    }
    const ChapterManager& chapters = ChapterManager::Instance();
    EXPECT_EQ(chapters.GetMinUnPassedMainChapter()->GetID(), frontier);
    EXPECT_TRUE(chapters.IsChapterPassed("CH00_01"));
    EXPECT_TRUE(chapters.IsChapterPassed("CH00_03"));
    EXPECT_FALSE(ApplicationController::ShowOpening());
    EXPECT_EQ(CurrencyManager::Instance().GetCurrency(CurrencyType::Coin)->amount, coins);
    EXPECT_EQ(CurrencyManager::Instance().GetCurrency(CurrencyType::StoreToken)->amount, 170);
    EXPECT_TRUE(BattlePassSystem::Instance().specialPass);
    // A whole season from today, written anew, so the next start reads a date.
    EXPECT_EQ(BattlePassSystem::Instance().endDate, Clock::Today().AddDays(BattlePassSystem::battlePassCycleDays));
    Restart();
  }
}

// A number too large for 32 bits costs only its own record, as a text that does not parse does, not the whole save.
TEST_F(DamagedSaveTest, ANumberTooLargeCostsOnlyItsOwnRecord) {
  Boot(2);
  CurrencyManager& currencies = CurrencyManager::Instance();
  currencies.AddCurrency(CurrencyType::StoreToken, 170, "Test");
  currencies.AddCurrency(CurrencyType::Coin, 300, "Test");
  currencies.AddCurrency(CurrencyType::StarDust, 40, "Test");
  const int gems = currencies.GetCurrency(CurrencyType::IAP)->amount;
  RunFrames(1);
  Restart();
  std::filesystem::remove(LastGoodPath());
  PutNumbers({{"__entity.CurrencyStatus.C_Coin.amount", "1e39"},
              {"__entity.CurrencyStatus.C_StarDust.amount", std::string(39, '9')},
              {"SecretCouponCode", "-1e39"}});

  Boot();
  EXPECT_TRUE(Shows(Translate("SaveMended")));
  TapText(Translate("Confirm"));
  AwaitHome();
  EXPECT_FALSE(ApplicationController::ShowOpening());
  EXPECT_TRUE(ChapterManager::Instance().IsChapterPassed("CH00_02"));
  CurrencyManager& read = CurrencyManager::Instance();
  EXPECT_EQ(read.GetCurrency(CurrencyType::Coin)->amount, 0);
  EXPECT_EQ(read.GetCurrency(CurrencyType::StarDust)->amount, 0);
  EXPECT_EQ(read.GetCurrency(CurrencyType::StoreToken)->amount, 170);
  EXPECT_EQ(read.GetCurrency(CurrencyType::IAP)->amount, gems);
  // A plain key reads its default, so the secret coupon is drawn anew.
  EXPECT_GE(GameDataManager::SecretCouponCode(), 0);
  EXPECT_TRUE(WasLogged("is too large for 32 bits"));
}

// Values that the file's format allows but the game has no room for.
TEST_F(DamagedSaveTest, LevelsAndTimesBeyondWhatTheGameHasStillReachHome) {
  for (const int start : {INT_MIN, INT_MAX}) {
    SCOPED_TRACE(start);
    Boot(2);
    Restart();
    EditSave([&](nlohmann::json& json) {
      SetInt(json, "__entity.StoneStatus.S01.currentLevel", 99'999);
      SetInt(json, "__entity.ChestStatus.__single.startUnlockKeyCountDownTimeStamp", start);
    });
    Boot();
    const auto stone = StoneSystem::Instance().GetStoneById("S01");
    EXPECT_EQ(stone->currentLevel, stone->MaxLevel());
    Restart();
  }
}

}  // namespace
}  // namespace lf
