/*
 * Runs PrefsMapper over small sample types and checks the exact keys and values it leaves in the
 * store, then what it loads back. Each sample type lists its members in a static Describe, and the
 * mapper builds keys of the form "__entity.<type>.<id>.<member>" from that, with "__single" in
 * place of the id for a type that has none. The tests go through PrefsProvider to plant or inspect
 * raw entries, and through LocalPrefs where the save file itself matters. A save reaches the
 * provider at once but the file only when a frame ends, so tests that read the file run frames
 * first.
 */
#include "persistence/PrefsMapper.h"

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "foundation/Utility.h"
#include "foundation/time/GlobalTimer.h"
#include "persistence/LocalPrefs.h"
#include "support/SaveTest.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// The enumerator names are themselves the stored text, so renaming one changes what is written and
// leaves older text unparsable. A number is accepted on load too: "2" gives StepRewared.
LF_ENUM(SampleStep, Waiting, Active, StepRewared);
// Each value is a separate bit, so marks combine: 5 is 1 + 4 and is stored as "Seen, Worn".
LF_ENUM(SampleMarks, None = 0, Seen = 1, Owned = 2, Worn = 4);

// Has a member for each kind of value whose stored form is tested. Several defaults differ from
// zero (level 1, counts {9}, step Active), so that a member left alone can be told from one that
// was zeroed. The member order matters, since the tests fill the record by position and by
// designated initializers.
struct SampleRecord {
  std::string id;
  int level = 1;
  float share = 0.f;
  std::string title;
  bool isSeen = false;
  DateTime when;
  Vec2 spot;
  Vec3 place;
  std::vector<int> counts = {9};
  std::vector<std::string> slots;
  SampleStep step = SampleStep::Active;
  SampleMarks marks = SampleMarks::None;
  // Described with Field rather than Stored, so it gets no key and is back at 0 after a load.
  int unstored = 0;

  bool operator==(const SampleRecord&) const = default;

  static void Describe(Type<SampleRecord>& t) {
    using Self = SampleRecord;
    // A rule such as NeverNegative applies to the member named just before it, so its place in the
    // chain matters.
    t.EntityId("id", &Self::id)
        .Stored("level", &Self::level)
        .NeverNegative()
        .Stored("share", &Self::share)
        .Stored("title", &Self::title)
        .Stored("isSeen", &Self::isSeen)
        .Stored("when", &Self::when)
        .Stored("spot", &Self::spot)
        .Stored("place", &Self::place)
        .Stored("counts", &Self::counts)
        .Stored("slots", &Self::slots)
        .Stored("step", &Self::step)
        .Stored("marks", &Self::marks)
        .Field("unstored", &Self::unstored);
  }
};

struct SampleWallet {
  // Makes the type polymorphic, so that the real type of an object can be found from a
  // SampleWallet reference. The test that saves a SampleDailyWallet as a SampleWallet needs this.
  virtual ~SampleWallet() = default;
  int cap = 10;
  int coins = 0;

  static void Describe(Type<SampleWallet>& t) {
    // The setter limits coins by the cap held at that moment, so the result depends on load order.
    // Coins is described before cap on purpose: the test passes only if plain fields load before
    // properties, whatever their order here.
    t.Stored(
         "Coins", [](SampleWallet& self) { return self.coins; },
         [](SampleWallet& self, int value) { self.coins = std::min(value, self.cap); })
        .Stored("cap", &SampleWallet::cap);
  }
};

struct SampleDailyWallet : SampleWallet {};

struct SampleRenamedWallet : SampleWallet {
  // Base brings in the members of SampleWallet, and EntityName replaces the type's name in the
  // keys, which then start with "__entity.Purse".
  static void Describe(Type<SampleRenamedWallet>& t) { t.Base<SampleWallet>().EntityName("Purse"); }
};

const RegisterTypes<SampleDailyWallet, SampleRenamedWallet> registered;

// Describes two ids, which the mapper must refuse.
struct SampleTwoIds {
  std::string a, b;
  static void Describe(Type<SampleTwoIds>& t) { t.EntityId("a", &SampleTwoIds::a).EntityId("b", &SampleTwoIds::b); }
};

// A double is no supported member type, so saving this must throw.
struct SampleDouble {
  double value = 0;
  static void Describe(Type<SampleDouble>& t) { t.Stored("value", &SampleDouble::value); }
};

// Dates as the game's systems keep them: when something was last done, and when something comes next.
struct SampleCalendar {
  DateTime claimedDay;
  DateTime seenAt = DateTime().WithKind(DateTimeKind::Utc);
  DateTime nextResetDay;
  DateTime offerEnd;
  int startStamp = 0;

  static void Describe(Type<SampleCalendar>& t) {
    using Self = SampleCalendar;
    using Unit = StoredDateRule::Unit;
    // Happened limits a date to the present, and ComesWithin to the present plus the given span.
    // The unit says what is compared: whole days, whole seconds in an int stamp, or the exact time
    // when none is given. A date is brought back only if it is more than a week past its limit.
    t.Stored("claimedDay", &Self::claimedDay)
        .Happened(Unit::Day)
        .Stored("seenAt", &Self::seenAt)
        .Happened()
        .Stored("nextResetDay", &Self::nextResetDay)
        .ComesWithin(TimeSpan::FromDays(1), Unit::Day)
        .Stored("offerEnd", &Self::offerEnd)
        .ComesWithin(TimeSpan::FromHours(2))
        .Stored("startStamp", &Self::startStamp)
        .Happened(Unit::Stamp);
  }
};

class PrefsMapperTest : public SaveTest {
 protected:
  static std::string Key(const std::string& member) { return "__entity.SampleRecord.A." + member; }

  // Clears the whole store first, so that the one planted text is the only key and the other
  // members show their defaults.
  static SampleRecord LoadWithText(const std::string& member, const std::string& text) {
    PrefsProvider::DeleteAll();
    PrefsProvider::SetString(Key(member), text);
    return PrefsMapper::Load<SampleRecord>("A");
  }
};

TEST_F(PrefsMapperTest, RecordSurvivesARestartInItsDocumentedForm) {
  const SampleRecord saved = {"A",
                              7,
                              0.25f,
                              "Wick",
                              true,
                              DateTime(2027, 1, 4, 9, 0, 0, DateTimeKind::Utc),
                              {1.5f, -2.f},
                              {1.f / 3.f, 1e20f, 0.f},
                              {1, -2},
                              {"", "", "", ""},
                              SampleStep::StepRewared,
                              SampleMarks{5},
                              3};
  PrefsMapper::Save(saved);
  RunFrames();  // the save lands at the frame's end
  // Emptying the memory and reading the file again makes the comparison below see only what
  // reached the file.
  LocalPrefs::ClearAll();
  LocalPrefs::Load();
  const PrefEntries expected = {{Key("level"), 7},
                                {Key("share"), 0.25f},
                                {Key("title"), "Wick"},
                                {Key("isSeen"), "__bool.True"},
                                {Key("when"), "__dt.5251032518427387904"},
                                {Key("spot"), "__v2.1.5;-2"},
                                {Key("place"), "__v3.0.3333333;1E+20;0"},
                                {Key("counts"), "__li.1;-2"},
                                {Key("slots"), "__ls.;;;"},
                                {Key("step"), "StepRewared"},
                                {Key("marks"), "Seen, Worn"}};
  EXPECT_EQ(PrefsProvider::GetAllKeysAndValues(), expected);

  Restart();
  SampleRecord loaded = PrefsMapper::Load<SampleRecord>("A");
  EXPECT_EQ(loaded.slots.size(), 4u);
  EXPECT_EQ(loaded.unstored, 0);
  // Without this, entries left from the first save could hide a member that the second save failed
  // to write.
  PrefsProvider::DeleteAll();
  PrefsMapper::Save(loaded);
  EXPECT_EQ(PrefsProvider::GetAllKeysAndValues(), expected);
}

TEST_F(PrefsMapperTest, MembersWithoutAKeyKeepTheirValues) {
  SampleRecord record = PrefsMapper::Load<SampleRecord>("A");
  EXPECT_EQ(record.id, "A");
  EXPECT_EQ(record.level, 1);
  EXPECT_FALSE(PrefsMapper::Exists<SampleRecord>("A"));

  PrefsMapper::Save(record);
  // An empty list is stored as no key at all, and saving it removes the key from the save before.
  // The next load therefore gives the default {9}, not an empty list.
  record.counts.clear();
  PrefsMapper::Save(record);
  EXPECT_FALSE(PrefsMapper::HasKey(record, "counts"));
  EXPECT_THAT(PrefsMapper::Load<SampleRecord>("A").counts, ElementsAre(9));
}

TEST_F(PrefsMapperTest, DeletingRemovesOnlyThatRecordAndSavesOnce) {
  SampleRecord a = PrefsMapper::Load<SampleRecord>("A");
  SampleRecord b = PrefsMapper::Load<SampleRecord>("B");
  PrefsMapper::Save(a);
  PrefsMapper::Save(b);
  // Lets the two pending saves finish before the counter is attached, so that it counts only the
  // save caused by Delete.
  RunFrames();
  int saves = 0;
  LocalPrefs::OnSaveFinish() = {Owner::Forever(), [&] { ++saves; }};
  PrefsMapper::Delete<SampleRecord>("A");
  RunFrames();
  // The callback holds a reference to a local variable and is registered with an owner that never
  // ends, so it must be removed before the test returns.
  LocalPrefs::OnSaveFinish() = nullptr;
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(PrefsMapper::Exists<SampleRecord>("A"));

  PrefsMapper::Delete(b, "level");
  EXPECT_FALSE(PrefsMapper::HasKey(b, "level"));
  // Deleting one member leaves the record in existence as long as it has other keys.
  EXPECT_TRUE(PrefsMapper::Exists<SampleRecord>("B"));
  PrefsMapper::Delete(b);
  EXPECT_FALSE(PrefsMapper::Exists<SampleRecord>("B"));
}

TEST_F(PrefsMapperTest, SubclassUsesItsOwnNameAndPropertiesLoadAfterFields) {
  SampleDailyWallet daily;
  daily.cap = 50;
  daily.coins = 80;
  PrefsMapper::Save<SampleWallet>(daily);
  PrefsMapper::Save(SampleRenamedWallet());
  // The getter's 80 is stored unlimited and under the name of the object's real type, although
  // Save was called for SampleWallet.
  EXPECT_EQ(PrefsProvider::GetInt("__entity.SampleDailyWallet.__single.Coins", 0), 80);
  EXPECT_TRUE(PrefsProvider::HasKey("__entity.Purse.__single.cap"));
  EXPECT_FALSE(PrefsMapper::ExistsSingle<SampleWallet>());

  SampleWallet plain;
  SampleDailyWallet loaded;
  PrefsMapper::Load(plain, loaded);
  // The cap of 50 is loaded first, so min(80, 50) gives 50. With Coins loaded first, the default
  // cap would have cut it to 10.
  EXPECT_EQ(loaded.coins, 50);
  PrefsMapper::DeleteSingle<SampleDailyWallet>();
  EXPECT_EQ(PrefsMapper::Load<SampleDailyWallet>().coins, 0);
}

TEST_F(PrefsMapperTest, LocalMidnightStoredInSummerIsStillMidnightInWinter) {
  // Central European rules spelled out: one hour ahead of UTC, two between the last Sundays of
  // March and October.
  Clock::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
  Clock::Fix(DateTime(2027, 7, 1, 12));
  SampleRecord record = PrefsMapper::Load<SampleRecord>("A");
  record.when = Clock::Today();
  PrefsMapper::Save(record);
  // A local time is stored as its UTC ticks with the top bit set, which adding INT64_MIN does.
  // Midnight on 1 July is 22:00 UTC on 30 June.
  EXPECT_EQ(PrefsProvider::GetString(Key("when")), Format("__dt.{}", INT64_MIN + DateTime(2027, 6, 30, 22).Ticks()));

  Clock::Fix(DateTime(2027, 12, 1));
  // The load has to use the offset of the stored date, +2, and not that of the current winter day,
  // +1, which would give 23:00 on 30 June.
  const DateTime loaded = PrefsMapper::Load<SampleRecord>("A").when;
  EXPECT_EQ(loaded, DateTime(2027, 7, 1));
  EXPECT_EQ(loaded.Kind(), DateTimeKind::Local);
}

TEST_F(PrefsMapperTest, TextThatDoesNotParseLeavesItsMemberAtItsDefault) {
  EXPECT_TRUE(LoadWithText("isSeen", " tRUE ").isSeen);
  EXPECT_FALSE(LoadWithText("isSeen", "maybe").isSeen);
  // The mapper itself writes a bool as the text "__bool.True"; a real bool under the key must load
  // as well.
  PrefsProvider::SetBool(Key("isSeen"), true);
  EXPECT_TRUE(PrefsMapper::Load<SampleRecord>("A").isSeen);
  EXPECT_EQ(LoadWithText("step", "2").step, SampleStep::StepRewared);
  EXPECT_EQ(LoadWithText("when", "__dt.").when, DateTime());

  // The members on either side still load.
  SampleRecord expected{.id = "A", .level = 4, .marks = SampleMarks::Seen};
  // One bad part spoils the whole value: "Seen, Lost" gives None and not Seen, and "__li.1;x"
  // leaves the default {9}. Enum names are case-sensitive, unlike bools. The last number is one
  // below the UTC mark, so it carries no kind and far more ticks than a date can have.
  const std::pair<const char*, const char*> unparsable[] = {{"step", "active"},
                                                            {"step", ""},
                                                            {"marks", "Seen, Lost"},
                                                            {"counts", "__li.1;x"},
                                                            {"counts", "__li.1;;"},
                                                            {"counts", "__"},
                                                            {"slots", "__"},
                                                            {"spot", "__v2.1"},
                                                            {"place", "__v3.1;2;z"},
                                                            {"when", "__dt.soon"},
                                                            {"when", "__dt.4611686018427387903"}};
  for (const auto& [member, text] : unparsable) {
    SCOPED_TRACE(text);
    PrefsProvider::DeleteAll();
    PrefsProvider::SetInt(Key("level"), 4);
    PrefsProvider::SetString(Key("marks"), "Seen");
    PrefsProvider::SetString(Key(member), text);
    // For "marks" the bad text has just overwritten "Seen", so the default None is expected there.
    // The string_view compares the characters, where two const char* would compare addresses.
    expected.marks = std::string_view(member) == "marks" ? SampleMarks::None : SampleMarks::Seen;
    EXPECT_EQ(PrefsMapper::Load<SampleRecord>("A"), expected);
  }

  // A readable negative number is raised to 0; it does not fall back to the default 1.
  PrefsProvider::SetInt(Key("level"), -3);
  EXPECT_EQ(PrefsMapper::Load<SampleRecord>("A").level, 0);
}

// A device whose clock once ran years ahead wrote these; back on the right day, none of them may lock anything for
// years.
TEST_F(PrefsMapperTest, DatesFromAClockThatRanAheadAreBroughtBackAndStaySo) {
  Clock::SetZone("Asia/Taipei");
  Clock::Fix(DateTime(2027, 1, 21, 1, 30, 0, DateTimeKind::Utc));  // 9:30 in Taipei
  const DateTime today = Clock::Today();
  const int nowStamp = Utility::GetTimeStamp();

  SampleCalendar ahead;
  ahead.claimedDay = DateTime(2030, 1, 20).WithKind(DateTimeKind::Local);
  ahead.seenAt = DateTime(2030, 1, 20, 3, 0, 0, DateTimeKind::Utc);
  ahead.nextResetDay = DateTime(2030, 1, 21).WithKind(DateTimeKind::Local);
  ahead.offerEnd = Clock::Now().AddDays(900);
  ahead.startStamp = nowStamp + 3 * 365 * 86400;
  PrefsMapper::Save(ahead);

  const SampleCalendar loaded = PrefsMapper::Load<SampleCalendar>();
  // The limits are 21 January for the day claimed, 22 January for the next reset, and two hours
  // from now for the offer. Exact comparison works because the clock is fixed.
  EXPECT_EQ(loaded.claimedDay, today);
  EXPECT_EQ(loaded.seenAt, Clock::UtcNow());
  EXPECT_EQ(loaded.nextResetDay, today.AddDays(1));
  EXPECT_EQ(loaded.offerEnd, Clock::Now().AddHours(2));
  EXPECT_EQ(loaded.startStamp, GlobalTimer::CurrentTimeStamp());

  // What was brought back is in the save, so the next day does not find the same dates ahead of it again.
  Clock::Fix(DateTime(2027, 1, 22, 1, 30, 0, DateTimeKind::Utc));
  const SampleCalendar nextDay = PrefsMapper::Load<SampleCalendar>();
  // Had the load not written its correction back, the stored 2030 date would now be cut to the new
  // today, 22 January, and the reset day to the 23rd.
  EXPECT_EQ(nextDay.claimedDay, today);
  EXPECT_EQ(nextDay.nextResetDay, today.AddDays(1));
  EXPECT_EQ(nextDay.startStamp, loaded.startStamp);

  // Dates within a week of what the clock allows are left as they are, to the tick: a clock set back a few days pays
  // nothing again when it comes forward.
  SampleCalendar usual;
  // Each value lies at or inside the week's tolerance: today + 7 for a past day, and today + 1 + 7
  // = 8 for a reset due within a day.
  usual.claimedDay = Clock::Today().AddDays(7);
  usual.seenAt = Clock::UtcNow().AddDays(6);
  usual.nextResetDay = Clock::Today().AddDays(8);
  usual.offerEnd = Clock::Now().AddMinutes(119);
  usual.startStamp = GlobalTimer::CurrentTimeStamp() + 7 * 86400;
  PrefsMapper::Save(usual);
  const SampleCalendar kept = PrefsMapper::Load<SampleCalendar>();
  EXPECT_EQ(kept.claimedDay, usual.claimedDay);
  EXPECT_EQ(kept.seenAt, usual.seenAt);
  EXPECT_EQ(kept.nextResetDay, usual.nextResetDay);
  EXPECT_EQ(kept.offerEnd, usual.offerEnd);
  EXPECT_EQ(kept.startStamp, usual.startStamp);
}

// A record may act on a value that the player had and the game could not read, which a value never saved is not.
TEST_F(PrefsMapperTest, AValueThatCouldNotBeReadIsToldFromOneNeverSaved) {
  const SampleRecord never = PrefsMapper::Load<SampleRecord>("A");
  EXPECT_FALSE(PrefsMapper::IsUnreadable(never, "when"));

  SampleRecord parsed = LoadWithText("when", "__dt.soon");
  EXPECT_TRUE(PrefsMapper::IsUnreadable(parsed, "when"));
  EXPECT_FALSE(PrefsMapper::IsUnreadable(parsed, "level"));
  // Saving puts a readable value under the key, which ends the unreadable state.
  PrefsMapper::Save(parsed);
  EXPECT_FALSE(PrefsMapper::IsUnreadable(parsed, "when"));

  // The save's own load leaves such a text out, so that the key is missing as if it had never been saved.
  Restart();
  // Keys and values are paired by position, so the bad date belongs to "when" and "Wick" to
  // "title". The doubled braces are Format's escape for single ones.
  Files::WriteAtomic(LocalPrefs::FilePath(),
                     LocalPrefs::Encrypt(Format(R"({{"strings":{{"keys":["{}","{}"],"values":["__dt.soon","Wick"]}}}})",
                                                Key("when"), Key("title")))
                         .value());
  const SampleRecord leftOut = PrefsMapper::Load<SampleRecord>("A");
  EXPECT_EQ(leftOut.title, "Wick");
  // The key is gone from the store by now, so the mapper must learn of the failed text from the
  // load and not from the entry.
  EXPECT_TRUE(PrefsMapper::IsUnreadable(leftOut, "when"));
  EXPECT_FALSE(PrefsMapper::IsUnreadable(leftOut, "title"));
  PrefsMapper::Save(leftOut);
  EXPECT_FALSE(PrefsMapper::IsUnreadable(leftOut, "when"));
}

TEST_F(PrefsMapperTest, BadlyDescribedTypesAreRefused) {
  // ThrowsMessage calls what it is given, so each case is wrapped in a lambda. The whole message
  // must match, including the type's name.
  EXPECT_THAT([] { PrefsMapper::Save(SampleTwoIds()); },
              ThrowsMessage<std::logic_error>("Entity SampleTwoIds contains more than one EntityId attribute."));
  EXPECT_THAT([] { return PrefsMapper::Load<SampleWallet>("A"); },
              ThrowsMessage<std::logic_error>("Entity SampleWallet doesn't contain EntityId attribute."));
  EXPECT_THAT([] { PrefsMapper::Save(SampleDouble()); },
              ThrowsMessage<std::logic_error>("Not supported field type: double"));
}

}  // namespace
}  // namespace lf
