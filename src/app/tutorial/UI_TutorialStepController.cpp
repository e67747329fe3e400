#include "app/tutorial/UI_TutorialStepController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/UiInput.h"
#include "engine/ui/layout/LayoutElement.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<UI_TutorialStepController, UI_TutorialSpotlight> registered;

// Longer than a list takes to scroll the control into view.
constexpr float kPatienceSeconds = 1.f;
constexpr float kSpotlightFadeSeconds = 0.15f;
// So that a double tap does not answer two steps.
constexpr float kLeastSecondsBeforePress = 0.5f;
constexpr float kFadeInSeconds = 1.3f;

}  // namespace

void UI_TutorialSpotlight::Describe(Type<UI_TutorialSpotlight>& t) {
  using Self = UI_TutorialSpotlight;
  t.Field("group", &Self::group)
      .Field("spot", &Self::spot)
      .Field("speaker", &Self::speaker)
      .Field("speakerGap", &Self::speakerGap);
}

void UI_TutorialSpotlight::OnEnabled() {
  secondsOutOfReach = 0.f;
  group->alpha = 0.f;
  group->blocksRaycasts = true;
  group->SetInteractable(false);
}

void UI_TutorialSpotlight::OnLateFrame() {
  const bool isInReach = Follow();
  if (isInReach) {
    secondsOutOfReach = 0.f;
  } else if (ViewController::Instance().IsStill()) {
    secondsOutOfReach += Time::UnscaledDelta();
  }
  group->SetInteractable(isInReach);
  group->blocksRaycasts = findTarget ? secondsOutOfReach < kPatienceSeconds : secondsOutOfReach == 0.f;
  group->alpha = Clamp01(group->alpha + (isInReach ? 1.f : -1.f) * Time::UnscaledDelta() / kSpotlightFadeSeconds);
}

bool UI_TutorialSpotlight::Follow() {
  const ViewController& pages = ViewController::Instance();
  if (!findTarget) return pages.OverlayPages().empty();
  const Button* target = findTarget();
  if (!target || pages.IsPageTransition() || !CanBeTapped(*target)) return false;
  MoveTo(target->GetRect().WorldBounds());
  return true;
}

bool UI_TutorialSpotlight::CanBeTapped(const Button& target) const {
  const bool blocked = std::exchange(group->blocksRaycasts, false);
  const SceneObject* hit = UiInput::ClickTargetAt(target.GetRect().WorldBounds().Center());
  group->blocksRaycasts = blocked;
  return hit == &target.Object();
}

void UI_TutorialSpotlight::MoveTo(const Rect& screenBounds) {
  const Vec2 center = ScreenToLocal(GetRect(), screenBounds.Center());
  const Vec2 size = ScreenToLocal(GetRect(), screenBounds.Center() + screenBounds.size) - center;
  spot->SetAnchoredPosition(center);
  spot->SetSize(size);
  const float towardsMiddle = center.y < 0.f ? 1.f : -1.f;
  speaker->SetAnchoredPosition({0.f, center.y + towardsMiddle * (0.5f * size.y + speakerGap)});
}

void UI_TutorialStepController::Describe(Type<UI_TutorialStepController>& t) {
  using Self = UI_TutorialStepController;
  t.Field("nextStepId", &Self::nextStepId)
      .Field("completeFlag", &Self::completeFlag)
      .Field("btnNext", &Self::btnNext)
      .Field("spotlight", &Self::spotlight)
      .Field("canvasgroup", &Self::canvasgroup)
      .Field("speakerAnimator", &Self::speakerAnimator)
      .Field("speakerText", &Self::speakerText)
      .Field("sizeFitter", &Self::sizeFitter)
      .Field("openParticle", &Self::openParticle)
      .Field("openParticleDelayTime", &Self::openParticleDelayTime)
      .Field("openDelayTime", &Self::openDelayTime)
      .Method("AlignLeft", &Self::AlignLeft)
      .Method("AlignCenter", &Self::AlignCenter)
      .Method("AlignRight", &Self::AlignRight);
}

std::string UI_TutorialStepController::speakerTextContent() const {
  return Localization::Translate("Tutorial/" + id());
}

void UI_TutorialStepController::Begin() {
  btnNext->SetInteractable(false);
  Object().SetActive(true);
  showSpeaker = !speakerTextContent().empty();
  KillTweens(canvasgroup);
  canvasgroup->alpha = 0.f;

  opening.Kill();
  opening = Sequence(this);
  opening.InsertCallback(openDelayTime, {this, [this] { Open(); }});
  opening.InsertCallback(std::max(openDelayTime, kLeastSecondsBeforePress),
                         {this, [this] { btnNext->SetInteractable(true); }});
  if (openParticle) opening.InsertCallback(openParticleDelayTime, {this, [this] { openParticle->Play(); }});
}

void UI_TutorialStepController::Open() {
  isShowing = true;
  KillTweens(canvasgroup);
  TweenAlpha(canvasgroup, 1.f, kFadeInSeconds).From(0.f);
  speakerAnimator->Object().SetActive(showSpeaker);
  if (!showSpeaker) return;
  sizeFitter->SetEnabled(false);
  speakerText->SetText(speakerTextContent());
  speakerAnimator->Play("In");
  StartRoutine(FitBubbleSoon());
}

Routine UI_TutorialStepController::FitBubbleSoon() {
  co_await Seconds(1.f / 30.f);
  sizeFitter->SetEnabled(true);
}

void UI_TutorialStepController::Close() {
  opening.Kill();
  isShowing = false;
  btnNext->SetInteractable(false);
  if (showSpeaker) speakerAnimator->SetTrigger("Out");
  Object().SetActive(false);
}

void UI_TutorialStepController::Align(float x) {
  RectTransform& bubble = speakerText->Object().Parent()->GetRect();
  bubble.SetAnchors({x, 0.f}, {x, 0.f});
  bubble.SetPivot({x, 0.f});
}

}  // namespace lf
