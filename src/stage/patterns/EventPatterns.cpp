/*
 * Runs the steps of a stage that are not fights: a full heal, a text, the exchange of left time
 * for score, chest finds and the charge for an event play. Some steps are coroutines that last
 * several frames; the others do their work at the call and return an empty routine or one made by
 * ChapterManager. They share state through GamePlayController. Steps that need an event chapter
 * look for it with dynamic_cast and do nothing if it is not there.
 */
#include "stage/patterns/EventPatterns.h"

#include "app/audio/AudioController.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/events/CarnivalChapter.h"
#include "progression/events/EventChapterSystemManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "stage/NodeStage.h"
#include "stage/stations/StationPage.h"

namespace lf {
namespace {

const RegisterTypes<StagePatternRecover, StagePatternText, StagePatternTimeConvert, StagePatternFoundOwnedChest,
                    StagePatternFoundRedeemeChest, StagePatternSpendEventPlayTime>
    registered;

struct ScoreCount {
  // The count is over at two thirds of its time.
  static constexpr float kPace = 1.5f;

  float leftTime;
  float startScore;
  float endScore;

  void Draw(float progress) const {
    constexpr StationPage kPage{ViewPages::ConvertScore};
    // Time falls and score rises by the same share. Halfway the share is 0.75, so 30 seconds and a
    // score going from 100 to 500 show as 7.5 seconds and 400. From two thirds on the clamp holds
    // the final figures.
    const float share = Clamp01(kPace * progress);
    kPage.Part<Text>("ScoreConvert", "TimeText").SetText(StagePatternTimeConvert::TimeText(Lerp(leftTime, 0.f, share)));
    kPage.Part<Text>("ScoreConvert", "ScoreText")
        .SetText(std::to_string(TruncateToInt(Lerp(startScore, endScore, share))));
  }
};

}  // namespace

void StagePatternRecover::Describe(Type<StagePatternRecover>& t) {
  t.Base<StagePatternBase>().Field("waitTime", &StagePatternRecover::waitTime);
}

Routine StagePatternRecover::GetEnumerator(NodeStage&) {
  GamePlayController::Instance().LockPauseButton(true);
  co_await Seconds(waitTime);
  // Fetched after the wait, so that no reference to the hero is held while the routine is
  // suspended.
  Hero& hero = *GamePlayController::Instance().hero;
  hero.HealToFull(hero.GetTransform().Position());
}

void StagePatternText::Describe(Type<StagePatternText>& t) {
  t.Base<StagePatternBase>()
      .Field("textType", &StagePatternText::textType)
      .Field("text", &StagePatternText::text)
      .Field("during", &StagePatternText::during);
}

void StagePatternText::SetText(std::string newText, TextType newTextType, Vec3 newDuring) {
  text = std::move(newText);
  textType = newTextType;
  during = newDuring;
}

Routine StagePatternText::GetEnumerator(NodeStage&) {
  GamePlayController::Instance().LockPauseButton(false);
  // Content writes a line break as a backslash and an n; here the pair becomes a real one.
  const std::string shown = Strings::Replace(text, "\\n", "\n");
  // The wording itself triggers the sound, and case matters: a text without "Clear" stays silent.
  if (shown.find("Clear") != std::string::npos) {
    AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_StageClear);
  }
  // No coroutine itself, so the unlocking and the sound happen at the call, before the returned
  // routine runs. A type that is neither of the two shows nothing.
  if (textType == TextType::Warning) return ChapterManager::PlayRedWarn(shown, during.x, during.y, during.z);
  if (textType == TextType::Normal) return ChapterManager::PlayWhiteHint(shown, during.x, during.y, during.z);
  return {};
}

void StagePatternTimeConvert::Describe(Type<StagePatternTimeConvert>& t) {
  t.Base<StagePatternBase>().Field("during", &StagePatternTimeConvert::during);
}

// 83.5 seconds gives 01:23.500. Each part is cut and not rounded, so that 59.9996 does not show
// 1000 milliseconds. The mspace tag gives all characters one width, which keeps the running digits
// from shifting.
std::string StagePatternTimeConvert::TimeText(float seconds) {
  return Strings::FormatTemplate("<mspace=0.6em>{0:00}:{1:00}.{2:000}", TruncateToInt(seconds / 60.f),
                                 TruncateToInt(std::fmod(seconds, 60.f)),
                                 TruncateToInt(std::fmod(seconds, 1.f) * 1000.f));
}

Routine StagePatternTimeConvert::GetEnumerator(NodeStage& node) {
  auto* carnival = dynamic_cast<CarnivalChapter*>(&node.Chapter());
  if (!carnival) co_return;
  // With a fightingTime of 90 and 62.5 seconds fought, 27.5 are left to convert.
  const float leftTime = static_cast<float>(node.fightingTime) - GamePlayController::Instance().gamePlayFightingTime;
  const auto [startScore, endScore] = carnival->ConvertLeftTimeToScore(leftTime);
  const ScoreCount count{leftTime, static_cast<float>(startScore), static_cast<float>(endScore)};

  GamePlayController::Instance().LockPauseButton(true);
  // Puts in the opening figures as the page starts, so that it does not come up with the texts of
  // an earlier count.
  const Callback<> drawStart(this, [count] { count.Draw(0.f); });
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::ConvertScore).OnStart(drawStart).Show();
  // The last step may carry time past during.x, which Draw clamps. A during.x of 0 skips the loop,
  // and with it the division by zero.
  for (float time = 0.f; time < during.x;) {
    time += Routine::Delta();
    count.Draw(time / during.x);
    co_await NextFrame();
  }
  // during.y is how long the final figures stay before the page leaves.
  co_await Seconds(during.y);
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::ConvertScore).Leave();
}

void StagePatternFoundOwnedChest::Describe(Type<StagePatternFoundOwnedChest>& t) {
  t.Base<StagePatternBase>().Field("chestSettingId", &StagePatternFoundOwnedChest::chestSettingId);
}

Routine StagePatternFoundOwnedChest::GetEnumerator(NodeStage&) {
  GamePlayController::Instance().SetOwnedChest(chestSettingId);
  Log::Info("Found Owned Chest = {}", chestSettingId);
  return {};
}

Routine StagePatternFoundRedeemeChest::GetEnumerator(NodeStage&) {
  GamePlayController::Instance().SetRedeemeChestEnable(true);
  Log::Info("Found Redeeme Chest");
  return {};
}

Routine StagePatternSpendEventPlayTime::GetEnumerator(NodeStage& node) {
  GamePlayController& run = GamePlayController::Instance();
  const auto* entry = dynamic_cast<IEventChapterData*>(ChapterManager::Instance().currentChapterFactory.get());
  // Charges at most once per run, since isAddedPlayTime is raised after the charge and checked
  // here. A missing factory also ends here, as dynamic_cast turns a null pointer into null.
  if (!entry || node.Chapter().mode != ChapterDataBase::ChapterMode::Event || run.isAddedPlayTime) return {};
  Log::Info("扣減Event次數");
  EventChapterSystemManager::GetEventChapterProccess(entry->GetID()).AddPlayTime();
  run.isAddedPlayTime = true;
  return {};
}

}  // namespace lf
