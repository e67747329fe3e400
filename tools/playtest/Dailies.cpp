// The daily prizes and the device's clock, for tools/clocksweep:
//
//   restart-at 2030-01-20T09:00:00   quits, sets the device's clock to that moment (ahead or back) and starts again
//   expect-dailies due|none           fails unless each daily prize is due, or unless none is: the seven-day prize,
//                                     the store's daily gift, home's free gems and the chest-key mail
//   take-dailies                      takes each that is due by taps, and fails unless each paid once
//   note-holdings                     remembers the currencies, the furthest chapter passed and the heroes' levels
//   expect-holdings-kept              fails if any of them is below what was noted; the pass's tokens are left out,
//                                     as they end with a season
//   note-timed                        remembers the records that run for a time: the battle pass's season (its end,
//                                     the special pass and the tokens), the seven-day cycle, the monthly pass and the
//                                     day's and the week's missions (each line's step, and which are claimed)
//   expect-timed-kept                 fails unless each of them that today's clock finds still running is as noted
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/tutorial/TutorialManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/mail/MailSystem.h"
#include "economy/passes/BattlePassSystem.h"
#include "economy/passes/MonthPrizeSystem.h"
#include "economy/passes/SevenDayPrizeSystem_v2.h"
#include "economy/store/StoreSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "persistence/GameDataManager.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"

namespace lf {
namespace {

constexpr const char* kDailyGift = "daily_gems";
constexpr int kDailyGiftGems = 10;
// Home's offer of gems for an advertisement, once a day; the store's columns do not show it.
constexpr const char* kAdGift = "welcome_ad";
constexpr int kAdGiftGems = 15;
constexpr int kKeyMailKeys = 5;

bool IsSevenDayPrizeDue() {
  const SevenDayPrizeSystem_v2& calendar = SevenDayPrizeSystem_v2::Instance();
  return calendar.IsSystemStart() && TutorialManager::IsLastTutorialFinish() && calendar.ShouldGetPrize(Clock::Today());
}

bool IsDailyGiftDue() { return StoreSystem::Instance().GetTimeBasedItem(kDailyGift).VerifyItemCanBaught(); }

bool IsAdGiftDue() { return StoreSystem::Instance().GetTimeBasedItem(kAdGift).VerifyItemCanBaught(); }

bool IsKeyMailDue() { return MailSystem::Instance().TryGetDailyChestKeyMail().has_value(); }

struct Daily {
  const char* name;
  bool (*isDue)();
};
constexpr Daily kDailies[] = {{"the seven-day prize", IsSevenDayPrizeDue},
                              {"the daily gift", IsDailyGiftDue},
                              {"the free gems", IsAdGiftDue},
                              {"the key mail", IsKeyMailDue}};

int Held(CurrencyType kind) { return CurrencyManager::Instance().GetCurrency(kind)->amount; }

void ExpectDailies(Playtest&, Arguments& arguments) {
  const std::string wanted = arguments.Word();
  if (wanted != "due" && wanted != "none") Throw("expect-dailies takes due or none, not {}", wanted);
  std::vector<std::string> wrong;
  for (const Daily& daily : kDailies) {
    if (daily.isDue() != (wanted == "due")) wrong.emplace_back(daily.name);
  }
  if (!wrong.empty()) {
    Throw("on {}, {} {}", Clock::Now().ToString("yyyy-MM-dd"), Strings::Join(wrong, ", "),
          wanted == "due" ? "cannot be taken" : "can still be taken");
  }
}

void RunLines(Playtest& game, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) RunLine(game, line);
}

// What one claim paid, for the claims that pay a known amount of one kind.
void ExpectPaid(const char* what, CurrencyType kind, int before, int amount) {
  if (const int paid = Held(kind) - before; paid != amount) Throw("{} paid {} and not {}", what, paid, amount);
}

void TakeDailies(Playtest& game, Arguments&) {
  std::vector<std::string> taken;
  for (const Daily& daily : kDailies) {
    if (daily.isDue()) taken.emplace_back(daily.name);
  }
  if (IsSevenDayPrizeDue()) {
    // Its button is among those that home folds away.
    if (TappableControls("BtnDaily").empty()) RunLines(game, {"tap BtnFold", "wait 1"});
    RunLines(game, {"tap BtnDaily", "until DailyRewardDialog", "tap BtnClaim", "settle", "home 60"});
    if (IsSevenDayPrizeDue()) Throw("the seven-day prize was not taken");
  }
  if (IsKeyMailDue()) {
    const int before = Held(CurrencyType::ChestKey);
    const bool isCrystalMailFirst = MailSystem::Instance().TryGetConvertCrystalMail().has_value();
    RunLines(game, {"tap BtnMail", "until Mail", "wait 0.5"});
    RunLine(game, isCrystalMailFirst ? "tap MailCard[2]" : "tap MailCard[1]");
    RunLines(game, {"wait 0.5", "tap BtnMessage", "settle", "home 60"});
    ExpectPaid("the key mail", CurrencyType::ChestKey, before, kKeyMailKeys);
  }
  if (IsDailyGiftDue()) {
    const int before = Held(CurrencyType::IAP);
    RunLines(game, {"tap OfferDaily", "until PurchaseDailyPackBox", "tap daily_gems", "settle", "home 60"});
    ExpectPaid("the daily gift", CurrencyType::IAP, before, kDailyGiftGems);
  }
  if (IsAdGiftDue()) {
    const int before = Held(CurrencyType::IAP);
    RunLines(game, {"tap OfferAd", "until PurchaseConfirm", "tap BtnBuy", "until-control TestAd/Body/Finish",
                    "tap TestAd/Body/Finish", "settle", "home 60"});
    ExpectPaid("the free gems", CurrencyType::IAP, before, kAdGiftGems);
  }
  std::printf("on %s, took %s\n", Clock::Now().ToString("yyyy-MM-dd").c_str(),
              taken.empty() ? "nothing" : Strings::Join(taken, ", ").c_str());
}

// What the player holds, by name.
std::map<std::string, int64_t> Holdings() {
  std::map<std::string, int64_t> held;
  for (const CurrencyStatus& currency : CurrencyManager::Instance().GetAllCurrency()) {
    if (!currency.IsCurrency(CurrencyType::StoreToken)) held[currency.Id()] = currency.amount;
  }
  const ChapterManager& chapters = ChapterManager::Instance();
  if (const auto chapter = chapters.GetTopPassedMainChapter()) {
    held["the furthest chapter passed"] = ChapterManager::GetChapterAchievemtLevelIndex(
        chapter->GetChapterEnvironmentGroupId(), chapters.GetMainChapterIndex(chapter->GetID()).position);
  }
  for (const auto& character : CharacterManager::Characters().item) {
    held["the level of " + character->id] = GameDataManager::GetCharacterRecord(character->id).level;
  }
  return held;
}

std::map<std::string, int64_t> noted;

void NoteHoldings(Playtest&, Arguments&) { noted = Holdings(); }

void ExpectHoldingsKept(Playtest&, Arguments&) {
  const std::map<std::string, int64_t> held = Holdings();
  std::vector<std::string> lost;
  for (const auto& [name, amount] : noted) {
    const auto found = held.find(name);
    const int64_t now = found == held.end() ? 0 : found->second;
    if (now < amount) lost.push_back(Format("{} {} (was {})", name, now, amount));
  }
  if (!lost.empty()) Throw("the player lost what was held: {}", Strings::Join(lost, ", "));
}

// The records that run for a time, each with the last day of its run.
struct Timed {
  DateTime seasonEnd;
  bool specialPass = false;
  int tokens = 0;
  DateTime cycleStart;
  DateTime monthlyStart;
  DateTime monthlyEnd;  // the first day without a prize
  // Each daily and weekly mission line's step, and -1 for one claimed to its end.
  std::map<std::string, int> daily;
  std::map<std::string, int> weekly;
  DateTime notedOn;
};

std::map<std::string, int> MissionSteps(const AchievementSystem::Lines& active, const AchievementSystem::Lines& done) {
  std::map<std::string, int> steps;
  for (const auto& line : active) steps[line->Id] = line->groupProgress;
  for (const auto& line : done) steps[line->Id] = -1;
  return steps;
}

Timed TimedNow() {
  const BattlePassSystem& pass = BattlePassSystem::Instance();
  const MonthPrizeSystem& monthly = MonthPrizeSystem::Instance();
  const AchievementSystem& missions = AchievementSystem::Instance();
  return {pass.endDate,
          pass.specialPass,
          Held(CurrencyType::StoreToken),
          SevenDayPrizeSystem_v2::Instance().CycleStartDate(),
          monthly.startDate,
          monthly.endDate,
          MissionSteps(missions.GetDailyAchievements(), missions.GetAlreadyDailyAchievements()),
          MissionSteps(missions.GetWeeklyAchievements(), missions.GetAlreadyWeeklyAchievements()),
          Clock::Today()};
}

std::optional<Timed> notedTimed;

void NoteTimed(Playtest&, Arguments&) { notedTimed = TimedNow(); }

std::string Day(DateTime date) { return date.ToString("yyyy-MM-dd"); }

// A record that today's clock finds over may have ended; one that it finds running must be as it was.
void ExpectTimedKept(Playtest&, Arguments&) {
  if (!notedTimed) Throw("expect-timed-kept needs note-timed first");
  const Timed& was = *notedTimed;
  const Timed now = TimedNow();
  const DateTime today = Clock::Today();
  std::vector<std::string> changed;
  if (today <= was.seasonEnd) {
    if (now.seasonEnd != was.seasonEnd)
      changed.push_back(Format("the season ends {} (was {})", Day(now.seasonEnd), Day(was.seasonEnd)));
    if (now.specialPass != was.specialPass)
      changed.push_back(Format("the special pass is {} (was {})", now.specialPass, was.specialPass));
    if (now.tokens < was.tokens)
      changed.push_back(Format("the pass's tokens are {} (were {})", now.tokens, was.tokens));
  }
  const DateTime cycleEnd = was.cycleStart.AddDays(SevenDayPrizeSystem_v2::cycleDuringDays - 1);
  if (was.cycleStart != DateTime::MinValue() && today >= was.cycleStart && today <= cycleEnd &&
      now.cycleStart != was.cycleStart)
    changed.push_back(Format("the seven-day cycle began {} (was {})", Day(now.cycleStart), Day(was.cycleStart)));
  if (today < was.monthlyEnd && (now.monthlyStart != was.monthlyStart || now.monthlyEnd != was.monthlyEnd))
    changed.push_back(Format("the monthly pass runs {} to {} (was {} to {})", Day(now.monthlyStart),
                             Day(now.monthlyEnd), Day(was.monthlyStart), Day(was.monthlyEnd)));
  // A line only goes back to its first step when its day (or week) has gone; one claimed to its end stays so until
  // then.
  const auto missionsKept = [&](const std::map<std::string, int>& wasSteps, const std::map<std::string, int>& nowSteps,
                                int daysToStartOver, std::string_view set) {
    const int days = (today - was.notedOn).Days();
    if (days < 0 || days >= daysToStartOver) return;
    for (const auto& [id, step] : wasSteps) {
      const auto found = nowSteps.find(id);
      const int nowStep = found == nowSteps.end() ? 0 : found->second;
      if (step == -1 ? nowStep != -1 : nowStep != -1 && nowStep < step)
        changed.push_back(Format("the {} mission {} is at step {} (was {})", set, id, nowStep, step));
    }
  };
  missionsKept(was.daily, now.daily, 1, "daily");
  missionsKept(was.weekly, now.weekly, 8, "weekly");
  if (!changed.empty()) Throw("on {}, what runs for a time changed: {}", Day(today), Strings::Join(changed, ", "));
}

void RestartAt(Playtest& game, Arguments& arguments) {
  const std::string text = arguments.Word();
  const std::optional<DateTime> time = DateTime::Parse(text);
  if (!time) Throw("\"{}\" is no date and time", text);
  game.Restart(time->WithKind(DateTimeKind::Utc));
}

const RegisterCommands registered = {{"restart-at", RestartAt},
                                     {"expect-dailies", ExpectDailies},
                                     {"take-dailies", TakeDailies},
                                     {"note-holdings", NoteHoldings},
                                     {"expect-holdings-kept", ExpectHoldingsKept},
                                     {"note-timed", NoteTimed},
                                     {"expect-timed-kept", ExpectTimedKept}};

}  // namespace
}  // namespace lf
