#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/EnginePrefs.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, TellsAMissingFileFromOneThatCannotBeRead) {
  const std::string path = options.dataFolder + "/new/folder/file";
  EXPECT_EQ(Files::Read(path), std::nullopt);
  const std::string bytes(100'000, '\0');
  Files::WriteAtomic(path, bytes);
  EXPECT_EQ(Files::Read(path), bytes);
  EXPECT_THROW(Files::Read(options.dataFolder + "/new"), FileError);
}

// A file in the data folder may be as large as anyone made it, or a link to a device without end.
TEST_F(FilesTest, AReadWithALimitStopsThereAndFails) {
  const std::string path = options.dataFolder + "/file";
  Files::WriteAtomic(path, std::string(100'000, 'x'));
  EXPECT_EQ(Files::Read(path, 100'000)->size(), 100'000u);
  EXPECT_THAT([&] { Files::Read(path, 99'999); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr("more than the 99999 bytes allowed")));
  const std::string endless = options.dataFolder + "/endless";
  std::filesystem::create_symlink("/dev/zero", endless);
  EXPECT_THROW(Files::Read(endless, 1'000'000), FileError);
  EXPECT_EQ(Files::Read(options.dataFolder + "/none", 0), std::nullopt);
}

TEST_F(FilesTest, AFullDiskLeavesTheOldBytes) {
  const std::string path = options.dataFolder + "/file";
  Files::WriteAtomic(path, "old");
  std::filesystem::create_symlink("/dev/full", path + ".tmp");
  EXPECT_THROW(Files::WriteAtomic(path, "new"), FileError);
  EXPECT_EQ(Files::Read(path), "old");
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST_F(FilesTest, AFolderHeldByAnotherProgramFailsTheWriteInsteadOfWaitingForever) {
  const std::string path = options.dataFolder + "/file";
  Files::WriteAtomic(path, "old");
  Files::SetLockLimit(std::chrono::milliseconds(0));
  // A lock taken through another open folder stands in for another process: they exclude each other the same way.
  const int holder = open(options.dataFolder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

  for (const auto& write : std::initializer_list<std::function<void()>>{
           [&] { Files::WriteAtomic(path, "new"); }, [&] { Files::KeepCopy(path, path + ".copy", SIZE_MAX); }}) {
    try {
      write();
      ADD_FAILURE() << "wrote into a held folder";
    } catch (const FileError& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr("Cannot write " + options.dataFolder + "/file"));
      EXPECT_THAT(failure.what(), testing::HasSubstr("another program has held its folder"));
    }
  }
  EXPECT_EQ(Files::Read(path), "old");
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
  EXPECT_FALSE(Files::Exists(path + ".copy"));

  close(holder);
  Files::WriteAtomic(path, "new");
  Files::SetLockLimit(Files::kLockLimit);
  EXPECT_EQ(Files::Read(path), "new");
}

// Whatever stands at a file's name, reading and writing end at once: none waits for the other end of a pipe.
TEST_F(FilesTest, OnlyARegularFileIsReadOrCopiedAndNothingWaitsForAPipe) {
  const std::string path = options.dataFolder + "/file";
  const std::string pipe = options.dataFolder + "/pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  std::filesystem::create_directory(options.dataFolder + "/folder");
  std::filesystem::create_symlink("/dev/zero", options.dataFolder + "/device");
  std::filesystem::create_symlink(pipe, options.dataFolder + "/link");
  for (const auto& [name, kind] : std::initializer_list<std::pair<std::string, std::string>>{
           {"pipe", "a named pipe"}, {"folder", "a folder"}, {"device", "a device"}, {"link", "a named pipe"}}) {
    SCOPED_TRACE(name);
    const std::string other = options.dataFolder + "/" + name;
    const std::string refusal = "it is " + kind + ", not a regular file";
    EXPECT_THAT([&] { Files::Read(other, 1'000); }, testing::ThrowsMessage<FileError>(testing::HasSubstr(refusal)));
    EXPECT_THAT([&] { Files::KeepCopy(other, path + ".copy", 1'000); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr(refusal)));
    EXPECT_FALSE(Files::Exists(path + ".copy"));
  }
}

// What stands at the temporary name is left from before: a pipe is removed and a folder moved aside, and the write goes
// on. A link leads where it leads, and fails that one write if that is no regular file.
TEST_F(FilesTest, WhatStandsAtTheTemporaryNameCostsNoWriteButALinkToNoFileFailsOne) {
  const std::string path = options.dataFolder + "/file";
  const std::string temporary = path + ".tmp";
  for (int number = 1; number <= 2; ++number) {
    std::filesystem::create_directory(temporary);
    Files::WriteAtomic(temporary + "/inside", "kept");
    Files::WriteAtomic(path, Format("bytes {}", number));
    EXPECT_EQ(Files::Read(path), Format("bytes {}", number));
    EXPECT_EQ(Files::Read(Format("{}.unreadable-{}/inside", path, number)), "kept");
  }
  ASSERT_EQ(mkfifo(temporary.c_str(), 0666), 0);
  Files::WriteAtomic(path, "after a pipe");
  EXPECT_EQ(Files::Read(path), "after a pipe");

  const std::string pipe = options.dataFolder + "/pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  std::filesystem::create_symlink(pipe, temporary);
  EXPECT_THAT([&] { Files::WriteAtomic(path, "through a link"); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr("it is a named pipe, not a regular file")));
  EXPECT_EQ(Files::Read(path), "after a pipe");
  Files::WriteAtomic(path, "after a link");
  EXPECT_EQ(Files::Read(path), "after a link");

  const std::string copy = path + ".copy";
  std::filesystem::create_directory(copy + ".tmp");
  Files::KeepCopy(path, copy, SIZE_MAX);
  EXPECT_EQ(Files::Read(copy), "after a link");
  EXPECT_TRUE(std::filesystem::is_directory(copy + ".unreadable-1"));
}

// A link at the temporary name that leads to a file, or to none, is removed: writing through it would overwrite or make
// a file elsewhere, and leave the file itself a link to it.
TEST_F(FilesTest, ALinkAtTheTemporaryNameNeverHasAnotherFileWritten) {
  const std::string path = options.dataFolder + "/file";
  const std::string other = options.dataFolder + "/other";
  Files::WriteAtomic(other, "someone's");
  for (const std::string& target : {other, options.dataFolder + "/nowhere"}) {
    SCOPED_TRACE(target);
    std::filesystem::create_symlink(target, path + ".tmp");
    Files::WriteAtomic(path, "new");
    EXPECT_EQ(Files::Read(path), "new");
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
  }
  EXPECT_EQ(Files::Read(other), "someone's");
  EXPECT_FALSE(Files::Exists(options.dataFolder + "/nowhere"));
}

// A folder at the temporary name that cannot be moved aside, as no name beside it can be made, fails that write at once
// and leaves the file as it was.
TEST_F(FilesTest, AFolderAtTheTemporaryNameThatHasNoNameAsideFailsTheWrite) {
  // The temporary name fits in a file name, and every name aside is too long for one.
  const std::string path = options.dataFolder + "/" + std::string(NAME_MAX - std::string(".tmp").size(), 'f');
  Files::WriteAtomic(path, "before");
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_THAT([&] { Files::WriteAtomic(path, "after"); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr("Cannot move aside the folder")));
  EXPECT_EQ(Files::Read(path), "before");
  EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp"));
}

// A program that keeps the folder locked is waited for once. The writes after it fail at once, however long the limit,
// until the lock is had again.
TEST_F(FilesTest, AFolderHeldPastTheLimitIsWaitedForOnlyOnce) {
  const std::string path = options.dataFolder + "/file";
  Files::WriteAtomic(path, "old");
  Files::SetLockLimit(std::chrono::milliseconds(0));
  const int holder = open(options.dataFolder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  EXPECT_THROW(Files::WriteAtomic(path, "new"), FileError);

  Files::SetLockLimit(std::chrono::hours(1));
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT([&] { Files::WriteAtomic(path, "new"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("another program has held its folder")));
    EXPECT_THROW(Files::KeepCopy(path, path + ".copy", SIZE_MAX), FileError);
  }
  EXPECT_EQ(Files::Read(path), "old");

  close(holder);
  Files::WriteAtomic(path, "new");
  Files::SetLockLimit(Files::kLockLimit);
  EXPECT_EQ(Files::Read(path), "new");
}

TEST_F(FilesTest, TwoWritersNeverMixTheirBytes) {
  const std::string path = options.dataFolder + "/file";
  const std::string versions[] = {std::string(50'000, 'a'), std::string(20'000, 'b')};
  const auto keepWriting = [&](const std::string& bytes) {
    for (int i = 0; i < 20; ++i) {
      EXPECT_NO_THROW(Files::WriteAtomic(path, bytes));
      const auto read = Files::Read(path);
      EXPECT_TRUE(read == versions[0] || read == versions[1]);
    }
  };
  const std::jthread other(keepWriting, versions[0]);
  keepWriting(versions[1]);
}

using EnginePrefsTest = EngineTest;

TEST_F(EnginePrefsTest, ValuesOutliveTheEngineWithoutBeingSaved) {
  EnginePrefs::SetInt("count", 3);
  EnginePrefs::SetFloat("volume", 1.f);
  EnginePrefs::SetString("language", "日本語");
  EnginePrefs::SetInt("gone", 1);
  EnginePrefs::DeleteKey("gone");
  Restart();
  EXPECT_EQ(EnginePrefs::GetInt("count"), 3);
  EXPECT_EQ(EnginePrefs::GetFloat("volume"), 1.f);
  EXPECT_EQ(EnginePrefs::GetString("language"), "日本語");
  EXPECT_EQ(EnginePrefs::GetInt("volume", -1), -1);
  EXPECT_FALSE(EnginePrefs::HasKey("gone"));
}

TEST_F(EnginePrefsTest, ADamagedFileIsReportedAndReplacedInTheFrameOfTheNextChange) {
  const std::string path = options.dataFolder + "/device_prefs.json";
  for (const std::string& damaged : {std::string("{\"count\": "), std::string(100'000, '[')}) {
    Files::WriteAtomic(path, damaged);
    ExpectError("is damaged");
    Restart();
    EnginePrefs::SetInt("count", EnginePrefs::GetInt("count", 7));
    RunFrames(1);
    EXPECT_NE(Files::Read(path)->find("\"count\": 7"), std::string::npos);
  }
}

// A number too large for its type costs only its own value, which is not written back.
TEST_F(EnginePrefsTest, ANumberThatDoesNotFitCostsOnlyItsValue) {
  const std::string path = options.dataFolder + "/device_prefs.json";
  Files::WriteAtomic(path, R"({"huge": 1e400, "float": 1e39, "int": 4294967296, "count": 3, "volume": 0.5})");
  Restart();
  EXPECT_EQ(EnginePrefs::GetInt("count"), 3);
  EXPECT_EQ(EnginePrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(EnginePrefs::GetFloat("float", -1.f), -1.f);
  EXPECT_EQ(EnginePrefs::GetInt("int", -1), -1);
  EXPECT_EQ(EnginePrefs::GetInt("huge", -1), -1);
  EXPECT_FALSE(EnginePrefs::HasKey("huge"));
  EnginePrefs::SetInt("count", 4);
  RunFrames(1);
  EXPECT_EQ(Files::Read(path)->find("huge"), std::string::npos);
}

TEST_F(EnginePrefsTest, AFolderThatTakesNoWriteCostsOnlyAWarning) {
  Files::SetLockLimit(std::chrono::milliseconds(0));
  const int holder = open(options.dataFolder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  EnginePrefs::SetInt("count", 3);
  RunFrames(1);
  EXPECT_TRUE(WasLogged("The device's preferences were not kept"));
  EXPECT_EQ(EnginePrefs::GetInt("count"), 3);
  close(holder);
  Files::SetLockLimit(Files::kLockLimit);
}

}  // namespace
}  // namespace lf
