/*
 * These tests give an owner effects with views, raise hits, let run time pass and read what the
 * scene objects of the views show. Views are pooled, so several tests compare addresses to prove
 * that one was reused, then check that nothing of its last effect still shows. Play moves frames
 * and run time together while RunSeconds moves frames alone, and the gap between the two is what
 * proves that countdowns stop in a pause.
 */
#include "app/audio/AudioDefine.h"
#include "effects/EffectTest.h"
#include "effects/views/EffectView_StateIcon.h"
#include "effects/views/EffectViews.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {

class EffectViewsTest : public EffectTest {
 protected:
  // The view of a new effect that waits for a hit.
  SceneObject& Show(const std::string& view, const std::string& members) {
    Add(Format(R"({{ "type": "Defend", "activeCondition": "OnOwnerAfterGetHit", "viewInfos": ["@{}"], {} }})", view,
               members));
    // Relies on the new view being the owner's last child, which holds because Dummy names its own
    // object as the parent of views.
    return *owner.Object().Children().back();
  }
};

TEST_F(EffectViewsTest, AnIconCountsDownEachEffectThatItServes) {
  SceneObject& icon = Show("effects/views/icon", R"("activeMaintainTime": 4)");
  const Image& rim = *icon.RequireComponent<EffectView_StateIcon>().timeProgress;
  EXPECT_FALSE(icon.IsActive());
  Raise();
  Play(1.f);
  // Frames without run time. The rim has lost 1 of its 4 seconds and stands at 0.75, where
  // counting the pause too would leave 0.25.
  RunSeconds(2.f);
  EXPECT_TRUE(icon.IsActive());
  EXPECT_FLOAT_EQ(rim.FillAmount(), 0.75f);

  // Reused while it is still shrinking away.
  owner.DestoryEffectableObject();
  // One second of the new effect's 2 leaves 0.5, so a reused icon that still counted the old 4
  // seconds would show 0.75 below.
  ASSERT_EQ(&Show("effects/views/icon", R"("activeMaintainTime": 2)"), &icon);
  Raise();
  Play(1.f);
  EXPECT_TRUE(icon.IsActive());
  EXPECT_FLOAT_EQ(rim.FillAmount(), 0.5f);
  Play(1.5f);
  EXPECT_FALSE(icon.IsActive());
}

// An icon that counts time keeps its rim until its effect comes on, even for an effect without a time to count.
TEST_F(EffectViewsTest, ACountingIconsRimIsLeftAsItIsUntilItsEffectComesOn) {
  AddContent("templates/shown_icon",
             R"({ "base": "effects/views/icon", "EffectView_StateIcon": { "openTrigger": "OnStart" } })");
  SceneObject& icon = Show("shown_icon", R"("activeMaintainTime": 0)");
  const Image& rim = *icon.RequireComponent<EffectView_StateIcon>().timeProgress;
  Play(0.5f);
  EXPECT_TRUE(icon.IsActive());
  EXPECT_EQ(rim.FillAmount(), 1.f);
  // With a time of 0 there is no share left to show, so the rim must drop to empty as soon as the
  // effect is on.
  Raise();
  Play(0.1f);
  EXPECT_EQ(rim.FillAmount(), 0.f);
}

TEST_F(EffectViewsTest, TheReadySignalComesAtTheStartAndACoolDownAfterTheDeactivation) {
  SceneObject& icon = Show("effects/views/icon_ready", R"("activeMaintainTime": 1, "coldDownTime": 2)");
  EXPECT_TRUE(icon.IsActive());
  Raise();
  // The effect lasts 1 second and cools down for 2, so it is ready 3 seconds after the hit,
  // between the two checks at about 2.9 and 3.1.
  Play(2.9f);
  EXPECT_FALSE(icon.IsActive());
  Play(0.2f);
  EXPECT_TRUE(icon.IsActive());
}

TEST_F(EffectViewsTest, EachPhaseReachesSoundsAnimatorsAndParticlesUntilTheEffectSleeps) {
  AddContent("templates/both", R"({ "EffectView_MultiController": { "effectViews": ["Shield", "Heal"] }, "children": [
    { "name": "Shield", "base": "effects/views/shield" }, { "name": "Heal", "base": "effects/views/heal" }] })");
  SceneObject& view = Show("both", R"("activeMaintainTime": 1, "flag": "OnlyActiveOnce")");
  const SceneObject& bubble = *view.Find("Shield/Look");
  Play(0.1f);
  EXPECT_FALSE(bubble.IsActive());
  Raise();
  Play(0.1f);
  EXPECT_TRUE(bubble.IsActive());
  EXPECT_TRUE(view.Find("Heal")->RequireComponent<ParticleSystem>().IsPlaying());
  EXPECT_EQ(Mixer::Get().PlayCount(AudioDefine::Events::Action_Buff), 1);
  Play(1.f);
  EXPECT_EQ(view.Parent(), effects.effectViewPoolFolder.Get());

  // The bubble was on when this view was last in use, so it must come back with the bubble off.
  ASSERT_EQ(&Show("both", R"("id": "next")"), &view);
  Play(0.1f);
  EXPECT_FALSE(bubble.IsActive());
}

TEST_F(EffectViewsTest, TheViewIdleLongestIsTakenFirst) {
  const EffectInfo info = Info(R"({ "type": "Defend", "viewInfos": ["@effects/views/shield"] })");
  const EffectViewInfo& viewInfo = info.viewInfos.at(0);
  EffectViewBase& first = effects.RequestEffectView(info, viewInfo, owner);
  EffectViewBase& second = effects.RequestEffectView(info, viewInfo, owner);
  ASSERT_NE(&first, &second);
  // Given back in the order first, second. A pool that worked as a stack would hand out the second
  // one here.
  effects.RecoveryEffectView(first);
  effects.RecoveryEffectView(second);
  EXPECT_EQ(&effects.RequestEffectView(info, viewInfo, owner), &first);
}

TEST_F(EffectViewsTest, AnAnimatorViewClearsItsTriggersBeforeThePhasesSounds) {
  SceneObject& object = Spawn(R"({ "base": "effects/views/shield" })");
  const Animator& animator = object.RequireComponent<Animator>();
  EffectView_Animator& view = object.RequireComponent<EffectView_Animator>();
  std::string heard;
  // Runs at the moment a sound is asked for, so it notes which triggers are set just then and not
  // after the call.
  Mixer::Get().oneShotAsked.Add(this, [&](std::string_view path) {
    heard += std::string(path);
    for (const char* trigger : {"OnStart", "OnActive"}) {
      if (animator.GetBool(trigger)) heard += std::string(" with ") + trigger;
    }
  });
  view.OnStart();
  view.OnActive();
  // The bare path shows that OnStart asked for no sound and that neither trigger was set when
  // OnActive asked for its own.
  EXPECT_EQ(heard, "Action/Buff");
  EXPECT_TRUE(animator.GetBool("OnActive"));
  EXPECT_FALSE(animator.GetBool("OnStart"));
}

}  // namespace
}  // namespace lf
