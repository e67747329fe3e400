// One step of a tutorial: a speech bubble, and a button that lies over the control that the step points at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/tutorial/TutorialManager.h"
#include "engine/tween/Tween.h"

namespace lf {

class Animator;
class Button;
class CanvasGroup;
class ContentSizeFitter;
class ParticleSystem;
class Text;

// Keeps a step's button and bubble with the control that it points at, and takes every other tap. While something else
// covers that control, such as a tip after a lost run, it hides and lets taps through.
class UI_TutorialSpotlight : public Component {
 public:
  // Null while the control is not on the screen. Without a finder, the step is a message that a tap anywhere ends.
  std::function<Button*()> findTarget;
  // What the step explains, which the bubble and the hand keep clear of: each a path below the nearest parent of the
  // control that holds it, such as "Panel/Effects".
  std::vector<std::string> keepClear;

  static void Describe(Type<UI_TutorialSpotlight>& t);

  // On the screen, those of `keepClear` that are shown; none while the control is not found.
  std::vector<Rect> ExplainedBounds() const;

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  bool Follow();
  bool CanBeTapped(const Button& target) const;
  void MoveTo(const Button& target);
  Rect ToLocal(const Rect& screenBounds) const;
  std::vector<Rect> ExplainedBounds(const Button& target) const;

  Ref<CanvasGroup> group;
  Ref<RectTransform> spot;
  Ref<RectTransform> speaker;
  Ref<RectTransform> bubble;
  float secondsOutOfReach = 0.f;
};

class UI_TutorialStepController : public Component {
 public:
  std::string nextStepId;  // empty at the end of a chain
  TutorialFlag completeFlag = TutorialFlag::None;
  Ref<Button> btnNext;
  Ref<UI_TutorialSpotlight> spotlight;

  static void Describe(Type<UI_TutorialStepController>& t);

  const std::string& id() const { return Object().name; }
  // Empty for a step without a bubble.
  std::string speakerTextContent() const;
  bool IsShowing() const { return isShowing; }

  // Takes the taps at once, and opens after the step's delay.
  void Begin();
  void Open();
  void Close();

  void AlignLeft() { Align(0.f); }
  void AlignCenter() { Align(0.5f); }
  void AlignRight() { Align(1.f); }

 private:
  void Align(float x);
  Routine FitBubbleSoon();

  Ref<CanvasGroup> canvasgroup;
  Ref<Animator> speakerAnimator;
  Ref<Text> speakerText;
  Ref<ContentSizeFitter> sizeFitter;
  Ref<ParticleSystem> openParticle;  // optional
  float openParticleDelayTime = 0.f;
  float openDelayTime = 0.f;

  bool showSpeaker = false;
  bool isShowing = false;
  Sequence opening;
};

}  // namespace lf
