// The chapter manager's four big texts. The text objects belong to the run controller.
#include "engine/animation/Animator.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "progression/chapters/ChapterManager.h"
#include "run/GamePlayController.h"

namespace lf {
namespace {

constexpr float kEnterHeight = -3.f;
constexpr float kLeaveHeight = 1.f;

// The label stays visible for exactly the given time, which PlayText takes from the length of its
// first clip.
Routine PlayOverlayTextAnimation(Ref<WorldText> label, float seconds) {
  label->Object().SetActive(true);
  co_await Seconds(seconds);
  label->Object().SetActive(false);
}

Routine TweenOverlayText(Ref<WorldText> label, float inDuration, float stayDuration, float outDuration,
                         ChapterManager::StayUpdate onStayUpdate) {
  const Ref<Transform> place = &label->GetTransform();
  // A run that was left in mid-text may have left these going.
  KillTweens(label);
  KillTweens(place);
  // Taken before the alpha is cleared and before onStayUpdate gets the label, so that the text can
  // leave in the colour it arrived with.
  Color color = label->color;
  label->Object().SetActive(true);

  place->SetPosition({0.f, kEnterHeight, 0.f});
  label->color.a = 0.f;
  // The rise is started but not awaited yet, so it runs alongside the fade-in of the same length.
  // Awaiting it afterwards makes sure both are done before the stay begins.
  const Tween rise = TweenLocalMoveY(place, 0.f, inDuration).SetEase(Ease::OutCubic);
  co_await TweenAlpha(label, 1.f, inDuration);
  co_await rise;

  // The share stays below 1: with a stay of 1 second and frames of 0.25 seconds the callback gets
  // 0, 0.25, 0.5 and 0.75. A stay of 0 skips the loop, so nothing is divided by zero.
  for (float elapsed = 0.f; elapsed < stayDuration; elapsed += Routine::Delta()) {
    onStayUpdate(*label, elapsed / stayDuration);
    co_await NextFrame();
  }

  // Undoes any colour change the callback made. The alpha is set to 1 because the saved one may
  // come from a text that was cut off half faded.
  color.a = 1.f;
  label->color = color;
  // Not awaited, as it lasts as long as the move below, whose end hides the label.
  TweenAlpha(label, 0.f, outDuration);
  place->SetPosition({});
  co_await TweenLocalMoveY(place, kLeaveHeight, outDuration).SetEase(Ease::InCubic);
  label->Object().SetActive(false);
}

// The member pointer picks which of the run controller's labels to use. If that label has an
// Animator with clips, the three durations and onStayUpdate are ignored; otherwise the tweened
// version uses them all.
Routine PlayText(Ref<WorldText> GamePlayController::*which, std::string text, float inDuration, float stayDuration,
                 float outDuration, ChapterManager::StayUpdate onStayUpdate) {
  const Ref<WorldText> label = GamePlayController::Instance().*which;
  label->SetText(text);
  const Animator* animator = label->GetComponent<Animator>();
  if (animator && !animator->Clips().empty()) {
    co_await PlayOverlayTextAnimation(label, animator->Clips().front().length);
  } else {
    co_await TweenOverlayText(label, inDuration, stayDuration, outDuration, onStayUpdate);
  }
}

}  // namespace

Routine ChapterManager::PlayTitleHint(std::string text, float inDuration, float stayDuration, float outDuration,
                                      StayUpdate onStayUpdate) {
  return PlayText(&GamePlayController::titleHintText, text, inDuration, stayDuration, outDuration, onStayUpdate);
}

Routine ChapterManager::PlayWhiteHint(std::string text, float inDuration, float stayDuration, float outDuration,
                                      StayUpdate onStayUpdate) {
  return PlayText(&GamePlayController::whiteHintText, text, inDuration, stayDuration, outDuration, onStayUpdate);
}

Routine ChapterManager::PlayRedWarn(std::string text, float inDuration, float stayDuration, float outDuration,
                                    StayUpdate onStayUpdate) {
  return PlayText(&GamePlayController::redWarningText, text, inDuration, stayDuration, outDuration, onStayUpdate);
}

Routine ChapterManager::PlayYellowWarn(std::string text, float inDuration, float stayDuration, float outDuration,
                                       StayUpdate onStayUpdate) {
  return PlayText(&GamePlayController::yellowBonusText, text, inDuration, stayDuration, outDuration, onStayUpdate);
}

void ChapterManager::ResetAllText() {
  const GamePlayController& run = GamePlayController::Instance();
  for (const Ref<WorldText>& label : {run.titleHintText, run.whiteHintText, run.redWarningText, run.yellowBonusText}) {
    // A label that is not set is skipped. Only the object is hidden here: tweens still running on
    // it are killed when TweenOverlayText next uses the label.
    if (label) label->Object().SetActive(false);
  }
}

}  // namespace lf
