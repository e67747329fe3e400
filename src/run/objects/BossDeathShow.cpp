/*
 * Plays a boss's death as one routine, Play, which holds the world still, runs the glide and the
 * shudder as tweens beside its own waits, then puts body and world back. What the show changes on
 * the body is noted in originScale, hiddenParts and showTweens, and RestoreBody undoes it from
 * these. Abort takes the same way back when the boss leaves in mid-show. The world's speed scale
 * is shared by all objects, so a show that has begun must end in ReleaseWorld or Abort.
 */
#include "run/objects/BossDeathShow.h"

#include "app/audio/AudioController.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tween/Tweens.h"
#include "run/GamePlayController.h"
#include "run/camera/CameraController.h"
#include "run/camera/ShaderPropertyIDManager.h"
#include "run/movement/StageObjectMovement.h"
#include "run/objects/MonsterBoss.h"
#include "run/visuals/MeshGhostShadow.h"
#include "run/visuals/ParticleManager.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {
namespace {

constexpr Vec3 kDeathPlace{0.f, -1.55f, 0.f};
constexpr float kGlideSeconds = 1.f;
// The y axis starts 0.125 s late and so ends at 1.875 s, before the fade begins at 2 s. The fade's
// 0.3 s fit into the last wait of 0.5 s, which makes the waits 3.5 s in all.
constexpr float kShudderSeconds = 1.75f;
constexpr float kFadeAfterSeconds = 2.f;
constexpr float kShrunk = 0.8f;
constexpr float kSwollen = 1.2f;

void ShowPage(const std::string& name) { ViewController::FullPageChanger().SetPage(name).Show(); }

Tween TweenScaleAxis(Transform& target, int axis, float from, float to, float seconds) {
  // Reads the scale anew at each step and writes a single axis, so tweens on x and y can overlap
  // without undoing each other.
  return TweenValue(&target, from, to, seconds, [&target, axis](float value) {
    Vec3 scale = target.LocalScale();
    scale[axis] = value;
    target.SetLocalScale(scale);
  });
}

}  // namespace

WorldRenderer& BossDeathShow::Body() const { return boss->viewTransform->Child(0)->RequireComponent<WorldRenderer>(); }

// The caller sets ease and delay on the returned copy, so copies of a Tween have to stand for the
// same running tween.
Tween BossDeathShow::Staged(Tween tween) { return showTweens.emplace_back(std::move(tween)); }

// The curve is taken by value because it is used after the first wait, when a caller's temporary
// would be gone.
Routine BossDeathShow::Play(Ref<MonsterBase> dying, Curve shakeCurve, bool killsOthers) {
  boss = dying;
  isInDeathShow = true;
  // Must be read before GlideToCentre starts to shrink the body, because RestoreBody writes this
  // value back.
  originScale = Body().GetTransform().LocalScale();
  ShowPage(ViewPages::PlayVacuum);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Action_MobBossDeath);
  ParticleManager::Instance().PlayOneShot(ParticleType::BossDieBG, Vec3(0.f));
  HideAttachments();
  GlideToCentre();
  HoldWorld();
  co_await Seconds(kGlideSeconds);

  Shudder(shakeCurve);
  co_await Seconds(kFadeAfterSeconds);
  if (killsOthers) KillAllMonster(*boss);
  co_await Seconds(0.5f);

  // Goes before ReleaseWorld, so that the show's tweens are dead and the body is whole when things
  // start to move again.
  RestoreBody();
  ReleaseWorld();
  ShowPage(ViewPages::Play);
}

// The body is the view's first child, and its cut-out parts are below its own first child. The rest is trimming.
void BossDeathShow::HideAttachments() {
  for (const SceneObject* holder : {boss->viewTransform.Get(), &Body().Object()}) {
    for (int i = 1; i < holder->ChildCount(); ++i) {
      SceneObject* attachment = holder->Child(i);
      // Parts that were off already are not listed, or RestoreBody would switch them on.
      if (!attachment->IsActiveSelf()) continue;
      attachment->SetActive(false);
      hiddenParts.emplace_back(attachment);
    }
  }
}

void BossDeathShow::GlideToCentre() {
  Transform& view = boss->viewTransform->GetTransform();
  view.SetLocalScale(1.f);
  boss->SetMaterialBlackColor(Color::Black());
  Staged(TweenMove(boss->GetTransform(), kDeathPlace, kGlideSeconds)).SetEase(Ease::InOutQuart).SetUnscaled();
  // Left to follow its movement, it would die head down.
  boss->SetRotateByMovementEnabled(false);
  // The boss and its view each have a rotation of their own, and both must reach zero for the body
  // to stand upright.
  Staged(TweenRotate(boss->GetTransform(), Vec3(0.f), 0.5f)).SetEase(Ease::InOutQuart).SetUnscaled();
  Staged(TweenLocalRotate(view, Vec3(0.f), 0.5f)).SetEase(Ease::InOutQuart).SetUnscaled();
  Staged(TweenScale(Body().GetTransform(), originScale * kShrunk, kGlideSeconds)).SetEase(Ease::InOutQuart);
  Staged(ShaderPropertyIDManager::DoColor(Body(), ShaderProperty::_Color, Color::White(), 0.2f));
}

void BossDeathShow::HoldWorld() {
  GamePlayController::Instance().SetIsDontFall(true);
  StageObjectMovement::SetWorldSpeedScale(0.f);
  boss->SetAnimatorSpeedRatio(0.f);
}

// The body swells and turns into its own negative, then fades under the dust.
void BossDeathShow::Shudder(const Curve& shakeCurve) {
  SetAfterImageEnabled(false);
  ParticleManager::Instance().PlayOneShot(ParticleType::BossDie, boss->viewTransform->GetTransform().Position());
  ParticleManager::Instance().PlayBossDustParticle();

  const auto shaking = [&](Tween tween) { return Staged(tween).SetEase(shakeCurve).SetUnscaled(); };
  const auto swell = [&](int axis) {
    const float size = originScale[axis];
    // Starts at the size where the glide ended: an axis of 2 goes from 1.6 to 2.4 along the shake
    // curve.
    return shaking(TweenScaleAxis(Body().GetTransform(), axis, size * kShrunk, size * kSwollen, kShudderSeconds));
  };
  const auto tint = [this](ShaderProperty property, Color to, float seconds) {
    return ShaderPropertyIDManager::DoColor(Body(), property, to, seconds);
  };
  swell(0);
  swell(1).SetDelay(0.125f);
  shaking(tint(ShaderProperty::_Black, Color::White(), kShudderSeconds).From(Color::Black()));
  shaking(tint(ShaderProperty::_Color, Color::Black(), kShudderSeconds).From(Color::White()))
      .OnComplete({this, [] { CameraController::Instance().ShakeCamera(CameraController::ShakeStrengh::BossDie); }});
  // Drives the same _Color as the tween before it, so it has to wait until that one has finished.
  Staged(tint(ShaderProperty::_Color, GamePlayController::colorHide, 0.3f)).SetDelay(kFadeAfterSeconds).SetUnscaled();
}

void BossDeathShow::RestoreBody() {
  if (!boss) return;
  isInDeathShow = false;
  // Killed first, since a tween that still ran would overwrite the scale and colours set below.
  for (const Tween& tween : std::exchange(showTweens, {})) tween.Kill();
  Body().GetTransform().SetLocalScale(originScale);
  boss->SetMaterialBlackColor(Color::Black());
  boss->SetMaterialColor(Color::White());
  boss->SetRotateByMovementEnabled(true);
  for (const Ref<SceneObject>& part : std::exchange(hiddenParts, {})) {
    // A part may have been destroyed while it was hidden.
    if (part) part->SetActive(true);
  }
}

void BossDeathShow::ReleaseWorld() {
  GamePlayController::Instance().SetIsDontFall(false);
  const auto setSpeed = [this](float scale) {
    StageObjectMovement::SetWorldSpeedScale(scale);
    boss->SetAnimatorSpeedRatio(scale);
  };
  const auto restoreAfterImage = [this] { SetAfterImageEnabled(true); };
  // Speed returns slowly at first: halfway through the second it is only 0.125. This tween is not
  // staged, as it belongs to the time after the show, and the after-image waits for full speed.
  TweenValue(this, 0.f, 1.f, 1.f, setSpeed).SetEase(Ease::InCubic).SetUnscaled().OnComplete({this, restoreAfterImage});
}

void BossDeathShow::SetAfterImageEnabled(bool enabled) {
  if (auto* afterImage = Body().GetComponent<MeshGhostShadow>()) afterImage->SetEnabled(enabled);
}

void BossDeathShow::Abort() {
  // Once RestoreBody has run there is nothing to abort, and the ramp in ReleaseWorld is left to
  // finish.
  if (!isInDeathShow) return;
  RestoreBody();
  SetAfterImageEnabled(true);
  GamePlayController::Instance().SetIsDontFall(false);
  // Sets full speed at once, without the ramp of a show that ends normally.
  StageObjectMovement::SetWorldSpeedScale(1.f);
}

void BossDeathShow::KillAllMonster(const MonsterBase& spared) {
  for (StageObject* object : StageObject::GetAllStageObject()) {
    // The spared monster needs its own test because the dying one may be a MonsterBase that is not
    // a MonsterBoss.
    if (object != &spared && dynamic_cast<MonsterBase*>(object) && !dynamic_cast<MonsterBoss*>(object))
      object->OnDied();
  }
}

}  // namespace lf
