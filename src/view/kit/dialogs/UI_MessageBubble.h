// A hint that points at something on the screen and goes by itself, or when a page changes or another overlay leaves.
#pragma once

#include <string>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class CanvasGroup;
class Text;
class UiFlip;

class UI_MessageBubble : public Component, public IViewElementInjectable {
 public:
  // Where the pointer points: with Down the bubble stands above its target.
  enum class TriPosition { Up, Down };

  // Between the pointer and the near edge of a body that was shifted to stay on the screen.
  static constexpr float padding = 50.f;

  // `msg` is shown as it is. Times are in seconds; the fade-out takes 0.2 whatever `hideDuration` says.
  static void Show(const std::string& msg, const RectTransform& target, TriPosition triPosition = TriPosition::Down,
                   float yOffset = 0.f, float showDuration = 0.2f, float hideDuration = 0.2f,
                   float keepDuration = 1.5f);
  static void Hide();
  // With y down.
  static Vec2 RectTransformToScreenSpace(const RectTransform& rect);

  static void Describe(Type<UI_MessageBubble>& t);

 protected:
  void OnCreated() override;

 private:
  void Init();
  void OnShow();
  void OnLeave(Callback<> OnComplete);
  void Reset();
  void PlaceBody();
  void AutoHide();
  Routine HideLater();

  Ref<RectTransform> bubbleObject;
  Ref<RectTransform> triObject;
  Ref<UiFlip> flippable;
  Ref<Text> textLabel;
  Ref<CanvasGroup> canvasGroup;
  bool isInit = false;
  RoutineHandle hideRunner;

  // The latest request.
  std::string message;
  TriPosition showTriPosition = TriPosition::Down;
  Vec3 showPosition{0.f};  // on the target's edge, in the world
  float extraOffect = 0.f;
  float showDuration = 0.f;
  float keepDuration = 0.f;
};

}  // namespace lf
