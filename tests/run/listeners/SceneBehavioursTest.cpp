/*
 * Checks small scene behaviours over time: the wall's flash, objects that remove themselves, and
 * actions called by animation clips. Timed checks look once before and once after the moment in
 * question.
 */
#include "run/listeners/SceneBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "support/ArenaTest.h"

namespace lf {
namespace {

using SceneBehavioursTest = ArenaTest;

TEST_F(SceneBehavioursTest, TheWallFlashesOnceForEachBump) {
  const ParticleSystem& left = *Scenes::FindComponent<Effect_InvisibleWall>()->effectWallLeft;
  // Staying at the left wall does not flash again, and the right wall leaves the left effect
  // alone; after that trip a return to the left is a new bump.
  for (const auto& [x, flashes] : {std::pair(-2.1f, true), {-2.1f, false}, {2.1f, false}, {-2.1f, true}}) {
    PutHeroAt(x);
    RunFrames(3);
    EXPECT_EQ(left.ParticleCount() > 0, flashes) << x;
    // The particles have to die out first, or the old flash would be counted as a new one.
    RunSeconds(0.6f);
  }
}

TEST_F(SceneBehavioursTest, ObjectsRemoveThemselvesAfterTheirTimeOrTheirState) {
  const Ref<SceneObject> timed = SceneObject::Create("Timed");
  timed->AddComponent<SelfDestruct>()->selfdestruct_in = 1.f;
  const Ref<SceneObject> animated = Instantiate(*Place(StageObjectEnum::E000).viewTransform->Child(0));
  animated->AddComponent<AutoDestroySelf_BehaviourState>()->state = "GetHit";
  RunSeconds(0.5f);
  animated->GetComponent<Animator>()->SetTrigger("getHit");
  RunSeconds(0.1f);
  // At 0.6 seconds neither is due yet: one has 0.4 seconds left and the other has just been sent
  // into its state. By 1.2 seconds both are gone.
  EXPECT_TRUE(timed && animated);
  RunSeconds(0.6f);
  EXPECT_FALSE(timed || animated);
}

TEST_F(SceneBehavioursTest, AClipReachesOnlyRegisteredActions) {
  auto* receiver = SceneObject::Create("View")->AddComponent<AnimationEventReceiver>();
  int steps = 0;
  receiver->RegAction("Step", {receiver, [&] { ++steps; }});
  EXPECT_THROW(receiver->RegAction("Step", nullptr), std::exception);
  receiver->SendEvent("Step");
  // Init drops the registered actions, so the same event now logs an error and the count stays at
  // 1.
  receiver->Init();
  ExpectError("[Step]");
  receiver->SendEvent("Step");
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace lf
