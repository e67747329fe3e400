/*
 * Tests the countdown clock against a wall clock that is fixed at the Unix epoch and moved by hand
 * with Skip or by running frames. Counters write into heard, one string that records both what was
 * reported and in which order. All counters here share one id, so a test that starts a second one
 * also tests when that id is free. GlobalTimer has to be touched before a skip when the test needs
 * it to start from the old time.
 */
#include "foundation/time/GlobalTimer.h"

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "foundation/Utility.h"
#include "foundation/time/Benchmarker.h"
#include "foundation/time/TimeStampHelper.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class GlobalTimerTest : public EngineTest {
 protected:
  // Eight hours in seconds, 8 x 3600: the stamp at the fixed start.
  static constexpr int kStart = 28800;

  GlobalTimerTest() { Clock::Fix(DateTime::UnixEpoch()); }

  // Notes each new number of seconds left, and "!" on completion.
  std::shared_ptr<GlobalTimer::Counter> CountDown(Owner owner, int seconds, bool autoRenew = false) {
    const auto note = [this](int left) {
      // A number is dropped when heard already ends with it, so repeated reports within a second
      // leave one mark. This suits single digits: a 2 after 12 would be lost.
      if (!heard.ends_with(std::to_string(left))) heard += std::to_string(left);
    };
    return GlobalTimer::RegiesterTimer("keys", GlobalTimer::CurrentTimeStamp() + seconds, {owner, note},
                                       {owner, [this] { heard += "!"; }}, autoRenew);
  }

  static void LeaveAndComeBack() {
    Application::SetFocus(false);
    Application::SetFocus(true);
  }

  std::string heard;
};

TEST_F(GlobalTimerTest, StampsAreEightHoursAheadAndRoundHalvesToEven) {
  EXPECT_EQ(Utility::GetDateTimeFromTimeStamp(Utility::GetTimeStamp()), DateTime(1970, 1, 1, 8));
  // Half a second rounds down to the even 28800, one and a half up to the even 28802.
  Clock::Skip(TimeSpan::FromSeconds(0.5));
  EXPECT_EQ(Utility::GetTimeStamp(), kStart);
  Clock::Skip(TimeSpan::FromSeconds(1));
  EXPECT_EQ(Utility::GetTimeStamp(), kStart + 2);
}

TEST_F(GlobalTimerTest, TheClockFollowsGameTimeUntilItIsPutRight) {
  GlobalTimer::Instance();
  Clock::Skip(TimeSpan::FromSeconds(1000));
  Time::SetScale(0.5f);
  // Half speed makes 119 seconds into 59.5, read as 59, and the skipped 1000 stay unseen. Within
  // the next two seconds the clock is put right, which brings in the 1000 and the time run at full
  // speed.
  RunSeconds(119.f);
  EXPECT_EQ(GlobalTimer::CurrentTimeStamp(), kStart + 59);
  EXPECT_FLOAT_EQ(GlobalTimer::DeltaTime(), kFrame / 2.f);
  RunSeconds(2.f);
  EXPECT_EQ(GlobalTimer::CurrentTimeStamp(), kStart + 1120);
}

TEST_F(GlobalTimerTest, TheSettingCanTieTheClockToTheWallClock) {
  // The setting has to be there before the first call of Instance.
  AddContent("design/GlobalTimerSetting", R"({ "refreshTimeMethod": "SystemDateTime" })");
  GlobalTimer::Instance();
  Clock::Skip(TimeSpan::FromSeconds(1000));
  RunFrames();
  EXPECT_EQ(GlobalTimer::CurrentTimeStamp(), kStart + 1000);
}

TEST_F(GlobalTimerTest, RegainingFocusPutsTheClockRightBeforeResuming) {
  std::vector<int> stamps;
  GlobalTimer::Instance().OnResume.Add(this, [&] { stamps.push_back(GlobalTimer::CurrentTimeStamp()); });
  Clock::Skip(TimeSpan::FromHours(1));
  LeaveAndComeBack();
  EXPECT_EQ(stamps, std::vector{kStart + 3600});
}

TEST_F(GlobalTimerTest, ACounterCountsDownAndCompletesOnce) {
  const auto counter = CountDown(this, 2);
  EXPECT_EQ(heard, "2");
  RunSeconds(3.f);
  EXPECT_EQ(heard, "210!");
  EXPECT_TRUE(counter->Finished());
}

TEST_F(GlobalTimerTest, AnIdStaysTakenUntilTheEndOfTheFrameInWhichItFinished) {
  // A time already past reports 0 instead of a negative number and completes within the call.
  EXPECT_TRUE(CountDown(this, -5)->Finished());
  ExpectError("Counter with given id is already exist!");
  EXPECT_EQ(CountDown(this, 5), nullptr);
  RunFrames();
  CountDown(this, 5);
  EXPECT_EQ(heard, "0!5");
}

TEST_F(GlobalTimerTest, ARenewedOrDisposedCounterNeverCompletes) {
  CountDown(this, 1);
  // Renewal replaces the counter under the same id without its completion, and Dispose then
  // silences the new one, so only the two first reports are heard.
  CountDown(this, 2, true)->Dispose();
  RunSeconds(3.f);
  EXPECT_EQ(heard, "12");
}

TEST_F(GlobalTimerTest, ACounterMayRenewItselfOnCompletion) {
  // The id is still taken while the completion runs, so the new counter needs autoRenew to get it.
  GlobalTimer::RegiesterTimer("keys", kStart + 1, {}, {this, [this] { CountDown(this, 1, true); }});
  RunSeconds(3.f);
  EXPECT_EQ(heard, "10!");
}

TEST_F(GlobalTimerTest, HandlersAndCountersEndWithTheirOwnerAndFreeTheirId) {
  auto system = std::make_unique<Tracked>();
  GlobalTimer::Instance().OnResume.Add(system.get(), [this] { heard += "resumed"; });
  CountDown(system.get(), 1);
  system.reset();
  LeaveAndComeBack();
  // This succeeds without autoRenew because the dead owner's counter has given up the id.
  CountDown(this, 3);
  RunSeconds(1.5f);
  EXPECT_EQ(heard, "132");
}

TEST_F(GlobalTimerTest, TheRoughClockFollowsGameTimeAlone) {
  // The stamp starts at 7199, the last second of hour 1. The first read starts the rough clock, so
  // the day skipped afterwards does not count and 1.5 seconds of play reach 7200.
  Clock::Fix(DateTime::UnixEpoch().AddSeconds(7199 - kStart));
  EXPECT_EQ(TimeStampHelper::GetRoughTimeStamp(TimeStampUnit::Hour), 1);
  Clock::Skip(TimeSpan::FromDays(1));
  RunSeconds(1.5f);
  EXPECT_EQ(TimeStampHelper::RoughTimeStamp(), 7200);
  EXPECT_EQ(TimeStampHelper::GetRoughTimeStamp(TimeStampUnit::Hour), 2);
  EXPECT_THROW(TimeStampHelper::GetRoughTimeStamp(TimeStampUnit{9}), std::invalid_argument);
}

using BenchmarkerTest = EngineTest;

TEST_F(BenchmarkerTest, ReportsTheFramesOfASecond) {
  for (const char* line : {"BenchMark Start", "BenchMark Done", "平均FPS :"}) ExpectError(line);
  float average = 0.f;
  Benchmarker::Instance().StarBenchmark(10, {this, [&](float value) { average = value; }});
  RunSeconds(10.1f);
  // One frame more or less over ten seconds changes the average by 0.1.
  EXPECT_NEAR(average, 1.f / kFrame, 0.11f);
}

}  // namespace
}  // namespace lf
