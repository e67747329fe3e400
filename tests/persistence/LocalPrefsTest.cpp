#include "persistence/LocalPrefs.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/app/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "support/BadSaves.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LocalPrefsTest : public EngineTest {
 protected:
  static std::string FileBytes() { return Files::Read(LocalPrefs::FilePath()).value(); }
  static std::optional<std::string> KeptBytes(int number) {
    return Files::Read(Format("{}.unreadable-{}", LocalPrefs::FilePath(), number));
  }

  // Starts a new game that finds these bytes as its save.
  void RestartOn(const std::string& bytes) {
    Restart();
    Files::WriteAtomic(LocalPrefs::FilePath(), bytes);
  }

  static int Openssl(std::string_view direction, const std::string& from, const std::string& to) {
    const auto hex = [](std::string_view setting) {
      std::string digits;
      for (const char c : Settings::GetString(setting)) digits += Format("{:02x}", int{c});
      return digits;
    };
    return std::system(Format("openssl enc {} -aes-256-cbc -K {} -iv {} -in '{}' -out '{}'", direction, hex("save.key"),
                              hex("save.iv"), from, to)
                           .c_str());
  }

  // A save whose two halves must agree, and whose length changes from one to the next.
  static bool SaveGeneration(int generation) {
    LocalPrefs::SetInt("generation", generation);
    LocalPrefs::SetString("filler", Filler(generation));
    return LocalPrefs::Save();
  }
  static int LoadGeneration() {
    LocalPrefs::ClearAll();
    LocalPrefs::Load();
    const int generation = LocalPrefs::GetInt("generation", 0);
    EXPECT_TRUE(LocalPrefs::GetString("filler", "") == Filler(generation));
    return generation;
  }
  static std::string Filler(int generation) { return std::string(20'000 + generation % 7 * 9'000, 'x'); }

  // Another copy of the game, which saves `count` times and exits with 0 if all went well.
  static pid_t StartSaver(int firstGeneration, int count) {
    const pid_t child = fork();
    if (child != 0) return child;
    for (int i = 0; i < count; ++i) {
      if (!SaveGeneration(firstGeneration + i)) _exit(1);
    }
    _exit(0);
  }
  static int ExitStatus(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
};

TEST_F(LocalPrefsTest, OpensslFindsTheDocumentedJson) {
  EXPECT_FALSE(LocalPrefs::HasKey("level"));
  EXPECT_TRUE(Files::Exists(options.dataFolder + "/PlayerData_OB.bin"));

  LocalPrefs::SetInt("level", -3);
  LocalPrefs::SetInt("coins", 12);
  LocalPrefs::SetFloat("volume", 0.1f);
  LocalPrefs::SetVector2("spot", {1.5f, -2.f});
  LocalPrefs::SetString("name", "燈\"\n");
  LocalPrefs::Save();

  const std::string plain = options.dataFolder + "/plain.json";
  ASSERT_EQ(Openssl("-d", LocalPrefs::FilePath(), plain), 0);
  EXPECT_EQ(Files::Read(plain),
            R"({"autoSaveOnQuit":true,"bools":{"keys":[],"values":[]},)"
            R"("ints":{"keys":["level","coins"],"values":[-3,12]},"floats":{"keys":["volume"],"values":[0.1]},)"
            R"("vector2":{"keys":["spot"],"values":[{"x":1.5,"y":-2.0}]},"vector3":{"keys":[],"values":[]},)"
            R"("vector4":{"keys":[],"values":[]},"strings":{"keys":["name"],"values":["燈\"\n"]}})");
}

TEST_F(LocalPrefsTest, LoadsAFileMadeByOpensslAndKeepsTablesThatItLacks) {
  LocalPrefs::SetInt("replaced", 1);
  LocalPrefs::SetString("kept", "yes");
  const std::string plain = options.dataFolder + "/plain.json";
  Files::WriteAtomic(plain,
                     "\xEF\xBB\xBF"
                     R"({"unknown":1,"ints":{"values":[7],"keys":["level"]}})");
  ASSERT_EQ(Openssl("-e", plain, LocalPrefs::FilePath()), 0);

  LocalPrefs::Load();
  EXPECT_THAT(LocalPrefs::AllKeysAndValues(), ElementsAre(Pair("level", PrefValue(7)), Pair("kept", PrefValue("yes"))));
}

TEST_F(LocalPrefsTest, QuittingSavesEveryTableExactly) {
  const std::vector<float> floats = {0.1f, 7.038531e-26f, 1e-45f, 3.4028235e38f, -0.f, INFINITY, -INFINITY};
  for (size_t i = 0; i < floats.size(); ++i) LocalPrefs::SetFloat(std::to_string(i), floats[i]);
  LocalPrefs::SetFloat("nan", NAN);
  LocalPrefs::SetBool("same", true);
  LocalPrefs::SetInt("same", INT_MIN);
  LocalPrefs::SetVector3("same", {1.f, 2.f, 3.f});
  LocalPrefs::SetVector4("same", {1.f, 2.f, 3.f, 4.f});
  LocalPrefs::SetString("same", "cut \xE7\x87");
  Restart();

  for (size_t i = 0; i < floats.size(); ++i) {
    EXPECT_EQ(std::bit_cast<int>(LocalPrefs::GetFloat(std::to_string(i), 5.f)), std::bit_cast<int>(floats[i]));
  }
  EXPECT_TRUE(std::isnan(LocalPrefs::GetFloat("nan", 0.f)));
  EXPECT_TRUE(LocalPrefs::GetBool("same", false));
  EXPECT_EQ(LocalPrefs::GetInt("same", 0), INT_MIN);
  EXPECT_EQ(LocalPrefs::GetVector3("same", {}), Vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(LocalPrefs::GetVector4("same", {}), Vec4(1.f, 2.f, 3.f, 4.f));
  EXPECT_EQ(LocalPrefs::GetString("same", ""), "cut \uFFFD");

  EXPECT_TRUE(LocalPrefs::RemoveKey("same"));
  EXPECT_FALSE(LocalPrefs::HasKey("same"));
}

TEST_F(LocalPrefsTest, EachKindOfBadFileGivesWayToTheLastGoodOneAndIsKept) {
  const std::string coins = "__entity.Wallet.__single.coins";
  LocalPrefs::SetInt(coins, 40);
  SetRecordsOfEveryPlayer();
  LocalPrefs::Save();
  const std::string lastGood = FileBytes();
  LocalPrefs::SetInt(coins, 41);
  LocalPrefs::Save();
  EXPECT_EQ(Files::Read(LocalPrefs::FilePath() + ".last-good"), lastGood);
  EXPECT_TRUE(LocalPrefs::IsTrustedSave(FileBytes()));

  ExpectError("Error: ");
  ExpectError("more than a save can");
  ExpectError("[LocalPrefs] The save");
  int number = 0;
  for (const BadSave& bad : BadSaves(FileBytes())) {
    SCOPED_TRACE(bad.name);
    EXPECT_FALSE(LocalPrefs::IsTrustedSave(bad.bytes));
    Restart();
    bad.PutAt(LocalPrefs::FilePath());
    Files::WriteAtomic(LocalPrefs::FilePath() + ".last-good", lastGood);
    EXPECT_EQ(LocalPrefs::GetInt(coins, 0), 40);
    EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::Restored);
    EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::None);

    // The bad file is kept at once, or moved aside by the next save if it is too large to be read.
    LocalPrefs::Save();
    ++number;
    if (bad.hugeSize > 0) {
      EXPECT_EQ(std::filesystem::file_size(Format("{}.unreadable-{}", LocalPrefs::FilePath(), number)), bad.hugeSize);
      std::filesystem::remove(Format("{}.unreadable-{}", LocalPrefs::FilePath(), number));
      --number;
    } else {
      EXPECT_EQ(KeptBytes(number), bad.bytes);
    }
    EXPECT_EQ(Files::Read(LocalPrefs::FilePath() + ".last-good"), lastGood);
    EXPECT_TRUE(LocalPrefs::IsTrustedSave(FileBytes()));
  }
}

TEST_F(LocalPrefsTest, WithoutAGoodFileBadValuesAreLeftOutOrANewPlayerStarts) {
  ExpectError("Error: ");
  LocalPrefs::SetInt("__entity.Wallet.__single.coins", 40);
  LocalPrefs::SetString("__entity.Chest.__single.opens", "__dt.xyz");
  LocalPrefs::Save();
  Restart();
  EXPECT_EQ(LocalPrefs::GetInt("__entity.Wallet.__single.coins", 0), 40);
  EXPECT_FALSE(LocalPrefs::HasKey("__entity.Chest.__single.opens"));
  EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::Mended);

  Restart();
  for (const std::string& path : {LocalPrefs::FilePath(), LocalPrefs::FilePath() + ".last-good"}) {
    Files::WriteAtomic(path, "not a save");
  }
  EXPECT_FALSE(LocalPrefs::HasKey("__entity.Wallet.__single.coins"));
  EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::Lost);
  LocalPrefs::Save();
  EXPECT_EQ(KeptBytes(2), "not a save");

  // A new player's first start says nothing.
  Restart();
  for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) std::filesystem::remove(entry);
  EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::None);
  EXPECT_TRUE(Files::Exists(LocalPrefs::FilePath()));
}

TEST_F(LocalPrefsTest, AFileWithoutProgressGivesWayToADamagedLastGoodOneOrIsReportedLost) {
  ExpectError("Error: ");
  LocalPrefs::SetInt("__entity.Wallet.__single.coins", 40);
  SetRecordsOfEveryPlayer();
  LocalPrefs::SetString("__entity.Chest.__single.opens", "__dt.xyz");
  LocalPrefs::Save();
  const std::string damaged = FileBytes();
  for (const std::string& json : {std::string("{}"), std::string(R"({"ints":{"keys":[],"values":[]}})")}) {
    SCOPED_TRACE(json);
    RestartOn(LocalPrefs::Encrypt(json).value());
    Files::WriteAtomic(LocalPrefs::FilePath() + ".last-good", damaged);
    EXPECT_EQ(LocalPrefs::GetInt("__entity.Wallet.__single.coins", 0), 40);
    EXPECT_FALSE(LocalPrefs::HasKey("__entity.Chest.__single.opens"));
    EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::Mended);
  }

  // Without it, the player is told that the progress is lost, and the file is kept.
  const std::string empty = LocalPrefs::Encrypt("{}").value();
  RestartOn(empty);
  Files::WriteAtomic(LocalPrefs::FilePath() + ".last-good", "not a save");
  EXPECT_FALSE(LocalPrefs::HasKey("__entity.Wallet.__single.coins"));
  EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::Lost);
  LocalPrefs::Save();
  EXPECT_NE(Files::Read(LocalPrefs::FilePath() + ".last-good"), empty);
}

// A remote text is kept under a plain key as it came, so it must not make the save look damaged.
TEST_F(LocalPrefsTest, OnlyARecordsTextCanBeABadValue) {
  LocalPrefs::SetInt("__entity.Wallet.__single.coins", 40);
  SetRecordsOfEveryPlayer();
  LocalPrefs::SetString("IndexBonus", "__dt.xyz");
  LocalPrefs::Save();
  EXPECT_TRUE(LocalPrefs::IsTrustedSave(FileBytes()));
  Restart();
  EXPECT_EQ(LocalPrefs::GetString("IndexBonus", ""), "__dt.xyz");
  EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::None);
}

TEST_F(LocalPrefsTest, ValuesOfTheWrongKindAreLeftOutAndTheRestIsRead) {
  ExpectError("Error: ");
  const std::string soundStart = R"({"ints":{"keys":["level"],"values":[9]},)";
  for (const std::string& json :
       {std::string("[]"), soundStart, soundStart + R"("floats":{"keys":["a"],"values":[]}})",
        soundStart + R"("floats":{"keys":[1],"values":[1]}})", soundStart + R"("floats":{"keys":["a"]}})"}) {
    EXPECT_FALSE(LocalPrefs::IsValidSave(LocalPrefs::Encrypt(json).value())) << json;
  }
  for (const std::string& json :
       {soundStart + R"("bools":{"keys":["a","a"],"values":[true,true]}})",
        soundStart + R"("strings":{"keys":["a"],"values":[1]}})",
        soundStart + R"("vector2":{"keys":["a"],"values":[{"x":1}]}})",
        soundStart + R"("strings":{"keys":["__entity.A.__single.a"],"values":["__li.1;;x;"]}})",
        std::string(R"({"ints":{"keys":["level","a"],"values":[9,2147483648]}})"),
        // Numbers too large for 32 bits, in each table and as a vector's axis.
        std::string(R"({"ints":{"keys":["level","a"],"values":[9,1e39]}})"),
        std::string(R"({"ints":{"keys":["level","a"],"values":[9,)") + std::string(39, '9') + "]}}",
        soundStart + R"("floats":{"keys":["a","b"],"values":[1e39,-1e400]}})",
        soundStart + R"("vector2":{"keys":["a"],"values":[{"x":0,"y":1e39}]}})",
        soundStart + R"("strings":{"keys":["a"],"values":[1e400]},"autoSaveOnQuit":1e400})"}) {
    SCOPED_TRACE(json);
    EXPECT_TRUE(LocalPrefs::WriteAllBytes(LocalPrefs::Encrypt(json).value()));
    LocalPrefs::ClearAll();
    LocalPrefs::Load();
    EXPECT_THAT(LocalPrefs::AllKeysAndValues(), ElementsAre(Pair("level", PrefValue(9))));
  }
}

TEST_F(LocalPrefsTest, WrongKeySettingStartsAfreshButTheOldSaveCanBePutBack) {
  LocalPrefs::SetInt("level", 5);
  Restart();
  ExpectError("Error: ");
  Settings::Override("save.key", Format("\"{}\"", std::string(32, 'k')));
  EXPECT_FALSE(LocalPrefs::HasKey("level"));
  LocalPrefs::Save();

  RestartOn(KeptBytes(1).value());
  EXPECT_EQ(LocalPrefs::GetInt("level", 0), 5);
}

// This build would write such a save again without what it does not know, and soon the last good file too.
TEST_F(LocalPrefsTest, ASaveOfANewerBuildIsKeptAsItWasBeforeTheFirstWrite) {
  const std::string coins = "__entity.Wallet.__single.coins";
  LocalPrefs::SetInt(coins, 40);
  SetRecordsOfEveryPlayer();
  std::string json;
  SaveJson::Write(LocalPrefs::Data(), json);
  const std::pair<std::string, const char*> newer[] = {
      {R"({"formatVersion":3,)" + json.substr(1), "formatVersion"},
      {json.substr(0, json.size() - 1) + R"(,"int64s":{"keys":["big"],"values":[5000000000]}})", "int64s"},
      {std::string(json).replace(json.find(R"("ints":{)"), 8, R"("ints":{"kinds":[],)"), "ints.kinds"},
  };
  int number = 0;
  for (const auto& [text, member] : newer) {
    SCOPED_TRACE(member);
    const std::string bytes = LocalPrefs::Encrypt(text).value();
    RestartOn(bytes);
    EXPECT_EQ(LocalPrefs::GetInt(coins, 0), 40);
    for (int write = 1; write <= 2; ++write) {
      LocalPrefs::SetInt(coins, 40 + write);
      ASSERT_TRUE(LocalPrefs::Save());
    }
    EXPECT_TRUE(Files::Read(Format("{}.newer-build-{}", LocalPrefs::FilePath(), ++number)) == bytes);
    EXPECT_TRUE(std::ranges::any_of(log, [&](const LogLine& line) {
      return Strings::Contains(line.text, Format("A save holds {}, which this build does not know", member));
    }));
  }
  // A newest copy that cannot be read is no reason to keep none.
  const auto kept = [](int n) { return Format("{}.newer-build-{}", LocalPrefs::FilePath(), n); };
  std::filesystem::remove(kept(number));
  std::filesystem::create_directory(kept(number));
  const std::string bytes = LocalPrefs::Encrypt(newer[0].first).value();
  RestartOn(bytes);
  ASSERT_TRUE(LocalPrefs::Save());
  EXPECT_TRUE(Files::Read(kept(++number)) == bytes);
  EXPECT_TRUE(Files::Read(LocalPrefs::FilePath() + ".last-good") == bytes);
  // Once written by this build, the save is no newer build's.
  Restart();
  LocalPrefs::Save();
  EXPECT_FALSE(Files::Exists(Format("{}.newer-build-{}", LocalPrefs::FilePath(), number + 1)));
}

TEST_F(LocalPrefsTest, FileThatCannotBeReadIsMovedAsideBeforeASave) {
  // Opening a link to itself fails for every user, root included.
  std::filesystem::create_symlink(LocalPrefs::FilePath(), LocalPrefs::FilePath() + ".loop");
  std::filesystem::create_symlink(LocalPrefs::FilePath() + ".loop", LocalPrefs::FilePath());
  ExpectError("Cannot read");
  LocalPrefs::SetInt("level", 1);
  EXPECT_TRUE(LocalPrefs::Save());
  EXPECT_TRUE(std::filesystem::is_symlink(LocalPrefs::FilePath() + ".unreadable-1"));
  EXPECT_TRUE(LocalPrefs::IsValidSave(FileBytes()));
}

// Whatever stands at the save's name or at its temporary one costs only itself. Nothing waits for a pipe, the last good
// save is loaded in place of what cannot be read, and the next save puts things right, keeping what stood there aside.
TEST_F(LocalPrefsTest, APipeOrAFolderAtTheSavesNamesCostsOnlyItself) {
  const std::string coins = "__entity.Wallet.__single.coins";
  const auto pipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); };
  const auto folder = [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); };
  ExpectError("not a regular file");
  struct Case {
    std::string suffix;
    std::function<void(const std::string&)> put;
    std::filesystem::file_type kept;  // a pipe at the temporary name is only removed
  };
  using Type = std::filesystem::file_type;
  for (const auto& [suffix, put, kept] : {Case{"", pipe, Type::fifo}, Case{"", folder, Type::directory},
                                          Case{".tmp", pipe, Type::not_found}, Case{".tmp", folder, Type::directory}}) {
    SCOPED_TRACE(Format("\"{}\", kept as {}", suffix, int(kept)));
    Restart();
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
      std::filesystem::remove_all(entry);
    }
    LocalPrefs::SetInt(coins, 40);
    SetRecordsOfEveryPlayer();
    ASSERT_TRUE(LocalPrefs::Save());
    LocalPrefs::SetInt(coins, 41);
    ASSERT_TRUE(LocalPrefs::Save());

    Restart();
    if (suffix.empty()) std::filesystem::remove(LocalPrefs::FilePath());
    put(LocalPrefs::FilePath() + suffix);
    EXPECT_EQ(LocalPrefs::GetInt(coins, 0), suffix.empty() ? 40 : 41);
    EXPECT_EQ(LocalPrefs::TakeRecovery(), suffix.empty() ? LocalPrefs::Recovery::Restored : LocalPrefs::Recovery::None);
    LocalPrefs::SetInt(coins, 42);
    EXPECT_TRUE(LocalPrefs::Save());
    EXPECT_EQ(std::filesystem::symlink_status(LocalPrefs::FilePath() + ".unreadable-1").type(), kept);
    EXPECT_FALSE(Files::Exists(LocalPrefs::FilePath() + ".tmp"));

    Restart();
    EXPECT_EQ(LocalPrefs::GetInt(coins, 0), 42);
    EXPECT_EQ(LocalPrefs::TakeRecovery(), LocalPrefs::Recovery::None);
  }
}

// The newest kept copy is only compared with what is to be kept, and read no further than that: whatever stands there
// (a link to a device without end, a pipe, a folder) costs neither a wait nor memory, and the new copy is kept beside.
TEST_F(LocalPrefsTest, AKeptCopyIsComparedWithoutReadingPastWhatIsKept) {
  ExpectError("Error: ");
  const std::string replaced = LocalPrefs::FilePath() + ".before-download-";
  for (const std::function<void(const std::string&)>& put :
       std::initializer_list<std::function<void(const std::string&)>>{
           [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
           [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); },
           [](const std::string& path) { std::filesystem::create_directory(path); }}) {
    Restart();
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
      std::filesystem::remove_all(entry);
    }
    put(Format("{}.unreadable-1", LocalPrefs::FilePath()));
    put(replaced + "1");
    Files::WriteAtomic(LocalPrefs::FilePath(), "damaged");
    LocalPrefs::SetInt("level", 1);
    EXPECT_EQ(KeptBytes(2), "damaged");

    ASSERT_TRUE(LocalPrefs::Save());
    const std::string before = FileBytes();
    EXPECT_TRUE(LocalPrefs::WriteAllBytes(LocalPrefs::Encrypt("{}").value()));
    EXPECT_EQ(Files::Read(replaced + "2"), before);
  }
}

// A prize and its claim mark, asked to be saved one after the other, land in the file together at the frame's end, and
// what waits for the write (a purchase's confirmation) hears of it only then.
TEST_F(LocalPrefsTest, SavesAskedForInAFrameAreOneWriteAtItsEnd) {
  LocalPrefs::SetInt("coins", 0);
  ASSERT_TRUE(LocalPrefs::Save());
  const std::string before = FileBytes();
  const int writes = LocalPrefs::WriteCount();
  std::optional<std::string> onDiskWhenTold;
  LocalPrefs::AfterNextWrite({Owner::Forever(), [&] { onDiskWhenTold = FileBytes(); }});
  for (int coins = 100; coins <= 500; coins += 100) {
    LocalPrefs::SetInt("coins", coins);
    LocalPrefs::RequestSave();
    LocalPrefs::SetString("claimed", std::to_string(coins));
    LocalPrefs::RequestSave();
  }
  EXPECT_EQ(FileBytes(), before);
  EXPECT_FALSE(onDiskWhenTold);

  RunFrames();
  EXPECT_EQ(LocalPrefs::WriteCount(), writes + 1);
  // A frame that asks for nothing, or for a save that changes nothing, writes nothing.
  LocalPrefs::RequestSave();
  RunFrames(3);
  EXPECT_EQ(LocalPrefs::WriteCount(), writes + 1);

  EXPECT_EQ(onDiskWhenTold, FileBytes());
  LocalPrefs::ClearAll();
  LocalPrefs::Load();
  EXPECT_EQ(LocalPrefs::GetInt("coins", 0), 500);
  EXPECT_EQ(LocalPrefs::GetString("claimed", ""), "500");
}

// A download loaded within the frame of a purchase replaces the tables that held its grant before they were written.
// The write of the downloaded save must not confirm the purchase, or it would be paid for and lost.
TEST_F(LocalPrefsTest, WhatWaitsForAWriteOfTablesThatALoadReplacesIsNeverCalled) {
  const std::string record = "__entity.CurrencyStatus.Coin.amount";
  LocalPrefs::SetInt(record, 10);
  ASSERT_TRUE(LocalPrefs::Save());
  const std::string downloaded = FileBytes();

  LocalPrefs::SetInt(record, 310);
  int confirmations = 0;
  LocalPrefs::AfterNextWrite({Owner::Forever(), [&] { ++confirmations; }});
  ASSERT_TRUE(LocalPrefs::WriteAllBytes(downloaded));
  LocalPrefs::Load();
  ASSERT_TRUE(LocalPrefs::Save());
  RunFrames();
  EXPECT_EQ(LocalPrefs::GetInt(record, 0), 10);
  EXPECT_EQ(confirmations, 0);

  // What asks after the load is told by the next write as ever.
  LocalPrefs::AfterNextWrite({Owner::Forever(), [&] { ++confirmations; }});
  RunFrames();
  EXPECT_EQ(confirmations, 1);
}

TEST_F(LocalPrefsTest, FailedWriteOrEncryptionKeepsTheLastSave) {
  SaveGeneration(1);
  int finishedSaves = 0;
  LocalPrefs::OnSaveFinish() = {Owner::Forever(), [&] { ++finishedSaves; }};

  // As on a full disk, the write fails half way.
  ExpectError("Cannot write");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight = {4096, usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool wasSaved = SaveGeneration(2);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);
  EXPECT_FALSE(wasSaved);

  ExpectError("needs 32 characters");
  const std::string key = Settings::GetString("save.key");
  Settings::Override("save.key", R"("short")");
  EXPECT_FALSE(SaveGeneration(3));
  Settings::Override("save.key", Format("\"{}\"", key));

  EXPECT_EQ(LoadGeneration(), 1);
  EXPECT_TRUE(SaveGeneration(4));
  EXPECT_EQ(finishedSaves, 1);
  LocalPrefs::OnSaveFinish() = nullptr;
}

TEST_F(LocalPrefsTest, AFolderHeldElsewhereFailsTheSaveAsAFullDiskDoesAndLosesNothing) {
  SaveGeneration(1);
  std::vector<bool> writable;
  LocalPrefs::OnWritableChanged().Add(Owner::Forever(), [&](bool canWrite) { writable.push_back(canWrite); });
  Files::SetLockLimit(std::chrono::milliseconds(0));
  const std::string folder = std::filesystem::path(LocalPrefs::FilePath()).parent_path();
  const int holder = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

  ExpectError("another program has held its folder");
  EXPECT_FALSE(SaveGeneration(2));
  EXPECT_FALSE(SaveGeneration(3));
  EXPECT_EQ(LocalPrefs::GetInt("generation", 0), 3);

  close(holder);
  EXPECT_TRUE(LocalPrefs::Save());
  Files::SetLockLimit(Files::kLockLimit);
  EXPECT_EQ(writable, (std::vector<bool>{false, true}));
  EXPECT_EQ(LoadGeneration(), 3);
}

// Another program that holds the folder costs one wait at most. The saves after it fail at once, and what they were to
// write waits in memory: it is written within a few frames once the folder is free, without anything asking again.
TEST_F(LocalPrefsTest, AFolderHeldElsewhereIsWaitedForOnceAndItsChangesFollowWhenItIsFree) {
  ASSERT_TRUE(SaveGeneration(1));
  const int writes = LocalPrefs::WriteCount();
  std::vector<bool> writable;
  LocalPrefs::OnWritableChanged().Add(Owner::Forever(), [&](bool canWrite) { writable.push_back(canWrite); });
  Files::SetLockLimit(std::chrono::milliseconds(0));
  const std::string folder = std::filesystem::path(LocalPrefs::FilePath()).parent_path();
  const int holder = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

  ExpectError("another program has held its folder");
  LocalPrefs::SetInt("generation", 2);
  LocalPrefs::RequestSave();
  RunFrames();
  // Were a write to wait again, it would wait for the hour.
  Files::SetLockLimit(std::chrono::hours(1));
  for (int generation = 3; generation <= 5; ++generation) {
    LocalPrefs::SetInt("generation", generation);
    LocalPrefs::RequestSave();
    RunFrames(3 * LocalPrefs::kMaxRetryFrames);
  }
  EXPECT_EQ(LocalPrefs::WriteCount(), writes);
  EXPECT_EQ(writable, std::vector<bool>{false});
  EXPECT_EQ(std::ranges::count_if(log, [](const LogLine& line) { return line.IsError(); }), 1);
  // Nor do the tries again say anything new of the last good copy, which cannot be kept meanwhile either.
  EXPECT_EQ(std::ranges::count_if(log, [](const LogLine& line) { return Strings::Contains(line.text, "not kept"); }),
            1);

  close(holder);
  RunFrames(LocalPrefs::kMaxRetryFrames);
  Files::SetLockLimit(Files::kLockLimit);
  EXPECT_EQ(LocalPrefs::WriteCount(), writes + 1);
  EXPECT_EQ(writable, (std::vector<bool>{false, true}));
  LocalPrefs::ClearAll();
  LocalPrefs::Load();
  EXPECT_EQ(LocalPrefs::GetInt("generation", 0), 5);
}

TEST_F(LocalPrefsTest, KillWhileSavingLeavesAWholeSave) {
  constexpr int kKills = 25;
  SaveGeneration(1);
  int generation = 1;
  for (int kills = 0; kills < kKills || (generation == 1 && kills < 40 * kKills); ++kills) {
    const pid_t saver = StartSaver(generation + 1, 1'000'000);
    ASSERT_GT(saver, 0);
    // On a busy machine the saver needs longer to get anywhere.
    usleep(Random::Range(500, 15'000) * (generation == 1 ? kills + 1 : 1));
    kill(saver, SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(ExitStatus(saver)));
    const int loaded = LoadGeneration();
    ASSERT_GE(loaded, generation);
    generation = loaded;
  }
  EXPECT_GT(generation, 1);
}

TEST_F(LocalPrefsTest, TwoCopiesOnOneFolderNeverDamageTheSave) {
  SaveGeneration(1);
  const pid_t first = StartSaver(100, 30);
  const pid_t second = StartSaver(200, 30);
  for (int i = 0; i < 30; ++i) EXPECT_GT(LoadGeneration(), 0);
  EXPECT_EQ(ExitStatus(first), 0);
  EXPECT_EQ(ExitStatus(second), 0);
  EXPECT_THAT(LoadGeneration(), testing::AnyOf(129, 229));
}

TEST_F(LocalPrefsTest, OperationsByTypeReachOneTableOrLogAnUnsupportedType) {
  for (const char* key : {"a", "b", "c"}) LocalPrefs::Set(key, 1);
  LocalPrefs::Set("a", 2.f);
  EXPECT_EQ(LocalPrefs::ChangeKeyByValue(1, "z"), "z");
  EXPECT_TRUE(LocalPrefs::RemoveKeyByValue(1));
  EXPECT_THAT(*LocalPrefs::AllKeys<int>(), ElementsAre("c", "z"));
  EXPECT_TRUE(LocalPrefs::RemoveKeysByValue(1));
  EXPECT_EQ(LocalPrefs::KeysCount<int>(), 0);
  EXPECT_THAT(*LocalPrefs::AllValues<float>(), ElementsAre(2.f));

  ExpectError("LocalPrefs: Trying to Get not supported type (double)");
  EXPECT_FALSE(LocalPrefs::Get("a", 1.0));
  ExpectError("LocalPrefs HasKey<T>: Type \"double\" is not supported.");
  EXPECT_FALSE(LocalPrefs::HasKey<double>("a"));
}

}  // namespace
}  // namespace lf
