/*
 * Builds particle systems from short pieces of JSON, runs them through simulated time and checks
 * how many particles live, whether the system still plays or emits, and what colour is seen at
 * chosen points. Most systems here wait for Play; those with playOnEnable start by themselves once
 * frames run.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "support/DrawingTest.h"

namespace lf {
namespace {

class ParticleSystemTest : public DrawingTest {
 protected:
  // The members go between the inner braces, so they must be JSON pairs without braces around
  // them.
  ParticleSystem& SpawnSystem(const std::string& members) {
    return Spawn(R"({"ParticleSystem": {)" + members + "}}").RequireComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndReportsItsEndOnce) {
  // Emits 5 at once and 10 a second for 1.05 seconds, which makes 10 more and 15 in all. The last
  // is born at about 1 second and lives for 2, so all are gone by 3.5.
  ParticleSystem& system = SpawnSystem(R"("burst": 5, "rate": 10, "duration": 1.05, "lifetime": 2)");
  int stops = 0;
  system.stopped.Add(this, [&] { ++stops; });
  RunFrames();
  EXPECT_FALSE(system.IsPlaying());

  system.Play();
  EXPECT_EQ(system.ParticleCount(), 5);
  RunSeconds(1.5f);
  EXPECT_EQ(system.ParticleCount(), 15);
  EXPECT_FALSE(system.IsEmitting());
  // The end is reported when the last particle has died, not when emission stops.
  EXPECT_EQ(stops, 0);
  RunSeconds(2.f);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopRepeatsItsBurstUpToTheLimitAndObeysTheClock) {
  ParticleSystem& system = SpawnSystem(
      R"("playOnEnable": true, "loop": true, "burst": 4, "duration": 0.5, "lifetime": 99, "maxParticles": 10)");
  // Bursts at 0 and 0.5 seconds give 8.
  RunSeconds(0.75f);
  EXPECT_EQ(system.ParticleCount(), 8);
  Time::SetScale(0.f);
  RunSeconds(1.f);
  EXPECT_EQ(system.ParticleCount(), 8);
  system.unscaledTime = true;
  RunSeconds(1.f);
  // Two more bursts would make 16, but the limit holds it at 10.
  EXPECT_EQ(system.ParticleCount(), 10);
  system.Object().SetActive(false);
  system.Play();
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, APrewarmedSystemStartsFull) {
  ParticleSystem& snow =
      SpawnSystem(R"("playOnEnable": true, "loop": true, "prewarm": true, "rate": 20, "lifetime": 3)");
  RunFrames();
  // In a steady state 20 a second living 3 seconds each make 60.
  EXPECT_NEAR(snow.ParticleCount(), 60, 3);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheSystemsBelow) {
  SceneObject& effect = Spawn(R"({"ParticleSystem": {}, "children": [
      {"name": "Embers", "ParticleSystem": {"burst": 3, "delay": 0.2, "loop": true}}]})");
  auto& top = effect.RequireComponent<ParticleSystem>();
  auto& embers = effect.Find("Embers")->RequireComponent<ParticleSystem>();
  top.Play();
  EXPECT_EQ(embers.ParticleCount(), 0);
  RunSeconds(0.3f);
  top.Stop();
  // Stop leaves living particles alone; Clear removes them.
  EXPECT_EQ(embers.ParticleCount(), 3);
  top.Clear();
  EXPECT_FALSE(embers.IsPlaying());
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndKeepTheirOwnLook) {
  ParticleSystem& system = SpawnSystem(
      R"("worldSpace": true, "burst": 1, "duration": 5, "startSize": 1, "startSpeed": 2, "direction": 90, "startColor": "#f00")");
  system.Play();
  system.GetTransform().SetLocalPosition({3.f, 0.f, 0.f});
  system.startColor = {0.f, 1.f, 0.f};
  // Playing again adds a second burst at x = 3 and keeps the first. Both rise 2 units in the
  // second that follows.
  system.Play();
  RunSeconds(1.f);
  EXPECT_THAT(SeenAt(0.f, 2.f), LooksLike("#f00"));
  EXPECT_THAT(SeenAt(3.f, 2.f), LooksLike("#0f0"));
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#000"));
}

TEST_F(ParticleSystemTest, TheStartRotationCountsClockwise) {
  SpawnSystem(R"("burst": 1, "sprites": ["white"], "startSize": 8, "startWidth": 0.5, "startRotation": 45)").Play();
  // An upright bar turned clockwise leans to the right; turned the other way it would cover (-2,
  // 2) instead.
  EXPECT_THAT(SeenAt(2.f, 2.f), LooksLike("#fff"));
  EXPECT_THAT(SeenAt(-2.f, 2.f), LooksLike("#000"));
}

TEST_F(ParticleSystemTest, ASilhouetteEmitsOnlyFromItsOpaquePixels) {
  ParticleSystem& dust = SpawnSystem(R"("shape": "Picture", "area": [10, 10], "burst": 200, "startSize": 1.2)");
  dust.shapeTexture = std::make_shared<Texture>(10, 10);
  dust.Play();
  EXPECT_EQ(dust.ParticleCount(), 0);

  // One pixel is one unit here, so these lie at 2 to 4 across and -4 to -2 up, around (3, -3).
  // They are nearly black, yet the particles are white: the picture gives only the shape.
  dust.shapeTexture->Update(7, 1, Bitmap(2, 2, {9, 9, 9, 255}));
  dust.Play();
  EXPECT_THAT(SeenAt(3.f, -3.f), LooksLike("#fff"));
  EXPECT_THAT(SeenAt(3.f, 3.f), LooksLike("#000"));
  EXPECT_THAT(SeenAt(0.f, 0.f), LooksLike("#000"));
}

}  // namespace
}  // namespace lf
