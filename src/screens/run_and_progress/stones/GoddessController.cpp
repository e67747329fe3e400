/*
 * Fades and slides the goddess scene in and out with the page changes, and keeps the current
 * hero's figure in it. The start of a change activates the root if the goddess page is coming and
 * runs DoSlide; the end of the change deactivates the root if another page is current.
 * ChangerCharacterView must have made a figure before a pose is played at random.
 */
#include "screens/run_and_progress/stones/GoddessController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "progression/characters/CharacterManager.h"
#include "run/hero/HeroView.h"
#include "view/PageShortcuts.h"

namespace lf {
namespace {

const RegisterTypes<GoddessController> registered;

constexpr const char* kRestingPose = "FlyUp";

}  // namespace

void GoddessController::Describe(Type<GoddessController>& t) {
  using T = GoddessController;
  t.Field("root", &T::root)
      .Field("skyMR", &T::skyMR)
      .Field("slideObject", &T::slideObject)
      .Field("slideOffset", &T::slideOffset)
      .Field("slideTime", &T::slideTime)
      .Field("characterRoot", &T::characterRoot)
      .Field("clickParticle", &T::clickParticle);
}

void GoddessController::OnCreated() {
  for (SpriteRenderer* sprite : Object().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    // The sky is left out because it fades through its material. The others keep their own alpha
    // as the goal: a sprite at 0.6 fades back to 0.6, not to 1.
    if (skyMR != sprite) goddessSpritePacks.push_back({sprite, sprite->color.a});
  }
}

void GoddessController::OnStarted() {
  ViewController& pages = ViewController::Instance();
  pages.OnViewPageChangeStart.Add(this, [this](const auto& change) {
    // There may be no page to leave, and an empty name stands in for it.
    OnViewPageChangeStart(change.viewPageWillLeave ? change.viewPageWillLeave->name : "",
                          change.viewPageWillShow->name);
  });
  pages.OnViewPageChangeEnd.Add(this, [this](const auto&) { OnViewPageChangeEnd(); });
}

void GoddessController::OnViewPageChangeStart(std::string_view leaving, std::string_view coming) {
  const bool isArriving = coming == ViewPages::Goddess;
  if (isArriving) {
    root->SetActive(true);
    // A figure forgets its pose while it is hidden.
    if (currentCharacterView) CharacterAnimator().Play(kRestingPose);
  }
  // The store lies to the left. Arriving from it or leaving for it uses the left side, and any
  // other page the right.
  DoSlide(isArriving, (isArriving ? leaving : coming) == ViewPages::Store);
}

void GoddessController::OnViewPageChangeEnd() {
  // Hidden only once the change is over, so that the fade out can be seen.
  if (!IsCurrentPage(ViewPages::Goddess)) root->SetActive(false);
}

void GoddessController::DoSlide(bool isFadeIn, bool isToLeft) {
  const float aside = isToLeft ? -slideOffset : slideOffset;
  const float alpha = isFadeIn ? 1.f : 0.f;
  Vec3 start = slideObject->LocalPosition();
  // With a slideOffset of 12, arriving from the store runs from -12 to 0, and leaving for it from
  // 0 to -12.
  start.x = isFadeIn ? aside : 0.f;
  slideObject->SetLocalPosition(start);

  // A change may come while the last fade still runs; both would drive the same alphas.
  fadeSequence.Kill();
  fadeSequence = Sequence(this);
  for (const auto& [sprite, originalAlpha] : goddessSpritePacks) {
    fadeSequence.Join(TweenAlpha(sprite, alpha * originalAlpha, slideTime));
  }
  fadeSequence.Join(TweenField(skyMR, skyMR->material.alpha, alpha, slideTime));
  fadeSequence.Join(TweenField(characterRoot, characterRoot->material.alpha, alpha, slideTime));
  fadeSequence.Join(TweenLocalMoveX(slideObject, isFadeIn ? 0.f : aside, slideTime).SetEase(Ease::OutQuart));
}

void GoddessController::ChangerCharacterView() {
  Destroy(currentCharacterView.Get());
  const auto character = CharacterManager::Instance().GetCurrentCharacterData();
  currentCharacterView = Instantiate(*character->viewTemplate, &characterRoot->Object());
  CharacterAnimator().Play(kRestingPose);
  CharacterAnimator().Object().RequireComponent<SortingGroup>().sortingLayer = SortingLayer::OverPlayer;
  HeroView& view = currentCharacterView->RequireComponent<HeroView>();
  view.SetTrailType(HeroView::TrailType::UI);
  view.SwitchHideOnSpecialStageObjsActive(false);
}

void GoddessController::PlayRandomCharacterAnimation() {
  std::vector<std::string> poses = {kRestingPose, "Attack", "MeditationLoop"};
  // The current pose is taken out, so a tap always changes it: from "Attack" the draw is between
  // the other two.
  std::erase(poses, CharacterAnimator().CurrentState());
  CharacterAnimator().Play(poses[Random::Range(0, static_cast<int>(poses.size()))]);
  clickParticle->Play();
}

// Needs a figure with an animator below it; both pointers are followed unchecked.
Animator& GoddessController::CharacterAnimator() const {
  return *currentCharacterView->GetComponentInChildren<Animator>();
}

}  // namespace lf
