// The three kinds of panel on the StandInScreen. Each shows and hides its `body`, and runs in real time.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class CanvasGroup;
class Image;
class Text;

// A short message that fades by itself: a toast, or with a button a snack bar. Several take turns.
class StandInNotice : public Component {
 public:
  struct Notice {
    std::string text;
    std::string button = {};
    bool operator==(const Notice&) const = default;
  };

  // One that is already showing or waiting is not added again.
  void Show(Notice notice);
  void Dismiss();

  static void Describe(Type<StandInNotice>& t);

 private:
  void OnFrame() override;
  void ShowFirst();

  Ref<CanvasGroup> body;
  Ref<Text> label;
  Ref<Text> buttonLabel;  // optional
  float seconds = 3.f;

  std::deque<Notice> queue;
  float shownFor = 0.f;
};

// A message that blocks the screen until one of its buttons is pressed. Several take turns.
class StandInDialog : public Component {
 public:
  struct Request {
    std::string title;
    std::string message;
    // The first is the primary one.
    std::vector<std::string> buttons;
    // With the pressed button's index.
    Callback<int> onAnswer = {};
    // The button that the back key presses, as a phone's dialog cancels; with none the key leaves it up.
    std::optional<int> backButton = {};
  };

  void Show(Request request);
  void Answer(int button);
  bool IsShown() const { return !queue.empty(); }
  // The back key, while one is shown.
  void AnswerBack();

  static void Describe(Type<StandInDialog>& t);

 private:
  void ShowFirst();

  Ref<SceneObject> body;
  Ref<Text> title;
  Ref<Text> message;
  std::vector<Ref<SceneObject>> buttons;

  std::deque<Request> queue;
};

// The test advertisement: it can be skipped while its bar fills, and finished once it is full.
class StandInAd : public Component {
 public:
  // `onClosed` hears whether it was watched to its end. One that is still showing counts as skipped.
  void Show(bool isRewarded, float seconds, Callback<bool> onClosed);
  // Also what the back key does: a phone's advertisement closes on it too, skipped unless it was watched.
  void Close();
  bool IsShown() const;

  static void Describe(Type<StandInAd>& t);

 private:
  void OnFrame() override;
  void ShowProgress();
  bool IsWatched() const { return watchedFor >= length; }

  Ref<SceneObject> body;
  Ref<SceneObject> rewardedHint;
  Ref<SceneObject> interstitialHint;
  Ref<SceneObject> skipButton;
  Ref<SceneObject> finishButton;
  Ref<Image> bar;
  Ref<CanvasGroup> light;

  Callback<bool> closed;
  float length = 0.f;
  float watchedFor = 0.f;
};

}  // namespace lf
