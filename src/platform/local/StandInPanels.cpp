/*
 * Runs the panels that imitate a phone's notices, dialogs and advertisements. Notices and dialogs
 * wait in queues whose front entry is the one on screen; removing it shows the next or hides the
 * body. The advertisement has no queue: a new one replaces the old. Time comes from the unscaled
 * clock, so a paused or slowed game does not hold a panel up.
 */
#include "platform/local/StandInPanels.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {

const RegisterTypes<StandInNotice, StandInDialog, StandInAd> registered;

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void StandInNotice::Describe(Type<StandInNotice>& t) {
  t.Field("body", &StandInNotice::body)
      .Field("label", &StandInNotice::label)
      .Field("buttonLabel", &StandInNotice::buttonLabel)
      .Field("seconds", &StandInNotice::seconds)
      .Method("Dismiss", &StandInNotice::Dismiss);
}

void StandInNotice::Show(Notice notice) {
  if (std::ranges::find(queue, notice) != queue.end()) return;
  queue.push_back(std::move(notice));
  // Only a notice that enters an empty queue is shown at once. Calling ShowFirst for a later one
  // would restart the fade of the one on screen.
  if (queue.size() == 1) ShowFirst();
}

void StandInNotice::Dismiss() {
  if (queue.empty()) return;
  queue.pop_front();
  ShowFirst();
}

void StandInNotice::ShowFirst() {
  body->Object().SetActive(!queue.empty());
  if (queue.empty()) return;
  label->SetText(queue.front().text);
  if (buttonLabel) buttonLabel->SetText(queue.front().button);
  body->alpha = shownFor = 0.f;
}

void StandInNotice::OnFrame() {
  if (queue.empty()) return;
  shownFor += Time::UnscaledDelta();
  // Fades in, holds and fades out with one formula: the smaller of the time shown and the time
  // left. With 3 seconds in all, alpha is 0.5 at 0.1 s, 1 from 0.2 s to 2.8 s, and 0.5 again at
  // 2.9 s.
  body->alpha = Clamp01(std::min(shownFor, seconds - shownFor) / kFadeSeconds);
  if (shownFor >= seconds) Dismiss();
}

void StandInDialog::Describe(Type<StandInDialog>& t) {
  t.Field("body", &StandInDialog::body)
      .Field("title", &StandInDialog::title)
      .Field("message", &StandInDialog::message)
      .Field("buttons", &StandInDialog::buttons)
      .Method("Answer", &StandInDialog::Answer);
}

void StandInDialog::Show(Request request) {
  queue.push_back(std::move(request));
  if (queue.size() == 1) ShowFirst();
}

void StandInDialog::Answer(int button) {
  if (queue.empty()) return;
  // Copied out because pop_front destroys the request. The callback runs last, when the queue has
  // already moved on, so it can show another dialog itself.
  const Callback<int> onAnswer = queue.front().onAnswer;
  queue.pop_front();
  ShowFirst();
  onAnswer(button);
}

void StandInDialog::AnswerBack() {
  if (!queue.empty() && queue.front().backButton) Answer(*queue.front().backButton);
}

void StandInDialog::ShowFirst() {
  body->SetActive(!queue.empty());
  if (queue.empty()) return;
  const Request& request = queue.front();
  title->SetText(request.title);
  message->SetText(request.message);
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Buttons of the panel beyond those requested are hidden, as an earlier dialog may have left
    // them visible.
    const bool isUsed = i < request.buttons.size();
    buttons[i]->SetActive(isUsed);
    if (isUsed) buttons[i]->GetComponentInChildren<Text>()->SetText(request.buttons[i]);
  }
}

void StandInAd::Describe(Type<StandInAd>& t) {
  t.Field("body", &StandInAd::body)
      .Field("rewardedHint", &StandInAd::rewardedHint)
      .Field("interstitialHint", &StandInAd::interstitialHint)
      .Field("skipButton", &StandInAd::skipButton)
      .Field("finishButton", &StandInAd::finishButton)
      .Field("bar", &StandInAd::bar)
      .Field("light", &StandInAd::light)
      .Method("Close", &StandInAd::Close);
}

void StandInAd::Show(bool isRewarded, float seconds, Callback<bool> onClosed) {
  // Stores the new callback and tells the previous one that its advertisement was skipped, before
  // the length and time are reset.
  std::exchange(closed, std::move(onClosed))(false);
  length = seconds;
  watchedFor = 0.f;
  rewardedHint->SetActive(isRewarded);
  interstitialHint->SetActive(!isRewarded);
  body->SetActive(true);
  ShowProgress();
}

void StandInAd::Close() {
  body->SetActive(false);
  // The callback is taken out before it is called, so one showing is answered once. The body is
  // hidden first, so a callback that shows another advertisement leaves that one visible.
  std::exchange(closed, {})(IsWatched());
}

bool StandInAd::IsShown() const { return body->IsActiveSelf(); }

void StandInAd::OnFrame() {
  if (!body->IsActiveSelf()) return;
  watchedFor += Time::UnscaledDelta();
  ShowProgress();
}

void StandInAd::ShowProgress() {
  // Asking IsWatched first caps the bar at 1 and avoids dividing by a length of 0. After 2 of 5
  // seconds the bar stands at 0.4.
  const float progress = IsWatched() ? 1.f : watchedFor / length;
  bar->SetFillAmount(progress);
  light->alpha = progress;
  skipButton->SetActive(!IsWatched());
  finishButton->SetActive(IsWatched());
}

}  // namespace lf
