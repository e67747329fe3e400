/*
 * Checks what a run draws over its figures: damage numbers, health bars, flying trails and
 * after-images. Scenes and objects are built from small pieces of content in the test, given time,
 * and then read back through their components and places. Most of these visuals come from pools,
 * so the tests compare idle counts, look for inactive objects and wait for things to go out of
 * use. Several destroy or move the object that a visual depends on while it is still under way,
 * since that is where stale references would show.
 */
#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteParts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "foundation/pools/ObjectPool.h"
#include "run/GamePlayController.h"
#include "run/visuals/FloatingTextLabel.h"
#include "run/visuals/FloatingTextPoolManager.h"
#include "run/visuals/SpriteGhostTrail.h"
#include "run/visuals/SpriteHPBar.h"
#include "run/visuals/TrailParticlePool.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using Texts = FloatingTextPoolManager;
using TextType = Texts::FloatingTextType;

class RunVisualsTest : public EngineTest {
 protected:
  // Builds a scene whose only child is based on the named game object, so that a manager runs
  // without the rest of the game. The doubled braces are Format's way of writing a single one. The
  // frame at the end lets the manager start before it is used.
  void LoadManager(const std::string& name) {
    AddContent("scenes/Fixture", Format(R"({{ "children": [{{ "base": "../scenes/Game/{}" }}] }})", name));
    Scenes::Load("Fixture");
    RunFrames();
  }

  // The part of the bar that a sprite covers, as shares from its left end.
  static Vec2 Covered(SpriteHPBar& bar, const std::string& sprite) {
    // PlaceOf gives the sprite's centre in x, on a bar 4 units long around 0, and its share of the
    // length in y. A centre of -0.6 with a share of 0.7 becomes -0.15 + 0.5 = 0.35, and half the
    // share to each side gives 0 to 0.7.
    const Vec2 place = bar.PlaceOf(sprite);
    return place.x / 4.f + 0.5f + Vec2(-0.5f, 0.5f) * place.y;
  }
};

TEST_F(RunVisualsTest, ALabelOfEveryKindRisesAndGoesBackToItsPool) {
  LoadManager("FloatingTextPoolManager");
  for (const TextType type : EnumValues<TextType>()) {
    // The idle count is taken before the label leaves the pool; one second later the same count
    // shows that it has come back. The amount of 12.5 has to read as 12.
    const int idle = Texts::GetFloatingTextPoolByType(type).Count();
    FloatingTextLabel& label = Texts::PlayFloatingText(type, {1.f, 2.f, 0.f}, 12.5f, 9.f);
    RunSeconds(0.5f);
    EXPECT_EQ(label.TextComponent().GetText(), "12");
    EXPECT_GT(label.GetTransform().Position().y, 2.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(Texts::GetFloatingTextPoolByType(type).Count(), idle);
  }
}

// Numbers of hits that land together must not run into one another, nor float off the field.
TEST_F(RunVisualsTest, LabelsThatStartTogetherStandALineApartAndTurnBackFromTheEdge) {
  LoadManager("FloatingTextPoolManager");
  // What a player sees is the text, which may stand aside from the label's own place.
  const auto placeOf = [](FloatingTextLabel& label) { return label.TextComponent().GetTransform().Position(); };
  const auto heightOf = [&](FloatingTextLabel& label) { return placeOf(label).y; };
  // The first two start only 0.2 apart sideways and so must be stacked, while the third, 2 units
  // away, has room and keeps the height of the first.
  FloatingTextLabel& first = Texts::PlayFloatingText(TextType::PLAYER_ATTACK, {0.f, 0.f, 0.f}, 20.f, 8.f);
  FloatingTextLabel& second = Texts::PlayFloatingText(TextType::PLAYER_CRIT, {0.2f, 0.1f, 0.f}, 19.f, 8.f);
  FloatingTextLabel& apart = Texts::PlayFloatingText(TextType::PLAYER_ATTACK, {-2.f, 0.f, 0.f}, 7.f, 8.f);
  RunFrames();
  EXPECT_GT(heightOf(second) - heightOf(first), 0.5f);
  EXPECT_LT(std::abs(heightOf(apart) - heightOf(first)), 0.05f);

  // The first labels have to be out of the way here, or the next one at the same place would be
  // lifted above them.
  RunSeconds(1.f);
  FloatingTextLabel& later = Texts::PlayFloatingText(TextType::PLAYER_ATTACK, {0.f, 0.f, 0.f}, 20.f, 8.f);
  FloatingTextLabel& byTheEdge = Texts::PlayFloatingText(TextType::PLAYER_ATTACK, {2.f, -3.f, 0.f}, 20.f, 8.f);
  RunSeconds(0.3f);
  EXPECT_LT(heightOf(later), 0.8f) << "the stack is gone by then";
  EXPECT_GT(placeOf(later).x, 0.5f);
  // Each label floats from where it was asked to, along its curves alone.
  EXPECT_NEAR(byTheEdge.GetTransform().Position().x - later.GetTransform().Position().x, 2.f, 1e-4f);
  // The half unit added to the text's place in the loop allows for its width, so that its right
  // end stays within the limit and not just its middle. The check is repeated because the text
  // keeps moving for half a second.
  const float edge = GamePlayController::GameSize().x + 1.f;
  for (float seconds = 0.f; seconds < 0.5f; seconds += 0.1f) {
    EXPECT_LT(placeOf(byTheEdge).x + 0.5f, edge + 0.01f) << "past the field's side after " << seconds << " s";
    RunSeconds(0.1f);
  }

  // A number that is still plain to read keeps the next one at its place a line apart: "20" then "19" never read
  // "2019".
  RunSeconds(1.f);
  Texts::PlayFloatingText(TextType::PLAYER_ATTACK, {0.f, 0.f, 0.f}, 20.f, 8.f);
  RunSeconds(0.4f);
  FloatingTextLabel& next = Texts::PlayFloatingText(TextType::PLAYER_ATTACK, {0.f, 0.f, 0.f}, 19.f, 8.f);
  RunFrames();
  // The height is measured against the label's own place, not against the earlier number, which
  // has risen in the meantime. The gap is thus the shift given to the text alone.
  EXPECT_GT(heightOf(next) - next.GetTransform().Position().y, 0.5f);
}

TEST_F(RunVisualsTest, TheMostNotableDamageFlagPicksTheLabel) {
  using enum DamageTypeFlag;
  const auto pick = &Texts::Get_Default_FloatingTextType_By_DamageTypeFlag;
  // Several flags can be set at once, and the strongest critical has to win over the plain
  // critical and the attack. Poison alone has no default label and must throw.
  EXPECT_EQ(pick(Attack | Critical | CritCritical), TextType::PLAYER_CRIT_CRITICAL);
  EXPECT_EQ(pick(Attack | Special), TextType::PLAYER_SPECIAL);
  EXPECT_THROW(pick(Poison), std::invalid_argument);
}

TEST_F(RunVisualsTest, TheBarShowsALossAsABandThatAHealEatsInto) {
  // The hero's bar has its sprites as objects; a monster's has them folded into one renderer.
  for (const char* base : {"visuals/hp_bar_hero", "visuals/hp_bar"}) {
    SCOPED_TRACE(base);
    SpriteHPBar& bar = Spawn(Format(R"({{ "base": "{}",
      "SpriteHPBar": {{ "barMaxFollowSpeed": 0.1, "barAddSpeed": 0.1, "isShowDenominator": true }} }})",
                                    base))
                           .RequireComponent<SpriteHPBar>();
    // A loss of 30 leaves a band from 0.7 to 1, whose right end then creeps after the health. At a
    // speed that grows by 0.1 a second from 0, it covers 0.05 in the first second, hence 0.95.
    bar.Init(100.f, 100.f);
    bar.SetCurrentHP(70.f);
    RunSeconds(1.f);
    // The number is optional, so a bar without a text skips this check.
    if (bar.valueText) EXPECT_EQ(bar.valueText->GetText(), "70 / 100");
    EXPECT_LT(Distance(Covered(bar, bar.bar_HP), Vec2(0.f, 0.7f)), 0.01f);
    EXPECT_LT(Distance(Covered(bar, bar.bar_DMG), Vec2(0.7f, 0.95f)), 0.01f);

    // The heal of 10 takes 0.7 to 0.8 for itself. The loss band gives up that part at its left,
    // while its right end is still close to 0.95 after a single frame.
    bar.SetCurrentHP(80.f);
    RunFrames();
    EXPECT_LT(Distance(Covered(bar, bar.bar_HEAL), Vec2(0.7f, 0.8f)), 0.01f);
    EXPECT_LT(Distance(Covered(bar, bar.bar_DMG), Vec2(0.8f, 0.95f)), 0.01f);
    // At most 0.1 a second, the remaining 0.15 needs well under 3 seconds to close, so the band's
    // share must be exactly 0 by then.
    RunSeconds(3.f);
    EXPECT_EQ(bar.PlaceOf(bar.bar_DMG).y, 0.f);
  }
  // This keeps the loop honest: were this template built from separate sprites as well, the folded
  // kind would go untested.
  EXPECT_TRUE(Assets::Template("visuals/hp_bar").Find("Root")->GetComponent<SpriteParts>());
}

TEST_F(RunVisualsTest, TrailsArriveWhicheverWayTheyBurstAndEndWhereTheyAreWithoutATarget) {
  TrailParticlePool& trails = *Instantiate(Assets::Template("TrailParticlePool").RequireComponent<TrailParticlePool>());
  // The burst can differ from one trail to the next, so one arrival would prove little; twenty
  // rounds have to arrive, each within 2 seconds.
  for (int i = 0; i < 20; ++i) {
    const TracePlayer& coin = trails.SpawnTrail(TrailParticlePool::TrailType::Coin, {0.f, -3.f, 0.f});
    const TracePlayer& icon = trails.SpawnTrail(TrailParticlePool::TrailType::Currency, {500.f, 900.f, 0.f},
                                                {100.f, 1800.f, 0.f}, nullptr, nullptr, 1.f);
    ASSERT_TRUE(RunUntil([&] { return !coin.Object().IsActive() && !icon.Object().IsActive(); }, 2.f));
    EXPECT_EQ(trails.trailSets[0].hitPar->GetTransform().Position(), trails.moneyTextPoint());
  }

  // The target stands far up at 500 and is destroyed before the spark has flown at all. The burst
  // must then appear near the start, below 2, and not at the place the target had.
  SceneObject& target = Spawn(R"({ "y": 500 })");
  const TracePlayer& spark = trails.SpawnTrail(TrailParticlePool::TrailType::Energy, {}, target.GetTransform());
  Destroy(&target);
  RunFrames(4);
  EXPECT_FALSE(spark.Object().IsActive());
  EXPECT_LT(trails.trailSets[1].hitPar->GetTransform().Position().y, 2.f);
}

// The hero goes on moving while the spark that reached it waits a frame to be counted: the spark's burst of light is
// where the hero is by then.
TEST_F(RunVisualsTest, ASparkThatReachesAMovingTargetEndsWhereTheTargetIsWhenItIsCounted) {
  TrailParticlePool& trails = *Instantiate(Assets::Template("TrailParticlePool").RequireComponent<TrailParticlePool>());
  Transform& target = Spawn(R"({ "y": 3 })").GetTransform();
  const TracePlayer& spark = trails.SpawnTrail(TrailParticlePool::TrailType::Energy, {}, target);
  // The comparison is exact, so the spark has to land on the target's very position. It must still
  // be active at that moment, which leaves room to move the target before the arrival is counted.
  ASSERT_TRUE(RunUntil([&] { return spark.GetTransform().Position() == target.Position(); }, 3.f));
  ASSERT_TRUE(spark.Object().IsActive()) << "counted only a frame after arriving";
  target.SetPosition({1.f, 3.5f, 0.f});
  RunFrames(2);
  EXPECT_FALSE(spark.Object().IsActive());
  // The burst belongs at the new place, so the position has to be read when the spark is counted
  // and not kept from its arrival.
  EXPECT_EQ(trails.trailSets[1].hitPar->GetTransform().Position(), target.Position());
}

// A reload destroys the pages that icons fly across, and figures that are still hiding their first frame.
TEST_F(RunVisualsTest, FlightsAndFirstFrameHidersEndQuietlyWithTheirObjects) {
  TrailParticlePool& trails = *Instantiate(Assets::Template("TrailParticlePool").RequireComponent<TrailParticlePool>());
  constexpr auto kIcon = TrailParticlePool::TrailType::Currency;
  SceneObject& page = Spawn("{}");
  trails.SpawnTrail(kIcon, {500.f, 900.f, 0.f}, {100.f, 1800.f, 0.f}, nullptr, &page, 1.f);
  SceneObject& figure = Spawn(R"({ "SpriteRenderer": "particles/star", "DontShowFirstFrame": {} })");
  RunFrames();
  // Makes sure that the figure is still hidden when it is destroyed; otherwise the test would miss
  // the moment it is about.
  ASSERT_FALSE(figure.RequireComponent<SpriteRenderer>().IsEnabled());
  // The icon is in flight and so not among the idle ones. It goes down with the page, and the
  // count must stay the same, because a destroyed icon must not be put back into the pool.
  const int idleIcons = trails.trailSets[static_cast<size_t>(kIcon)].trailPool->Count();
  Destroy(&page);
  Destroy(&figure);
  RunSeconds(2.f);
  EXPECT_EQ(trails.trailSets[static_cast<size_t>(kIcon)].trailPool->Count(), idleIcons)
      << "no completion for a trail that is gone";
}

TEST_F(RunVisualsTest, ALineTrailDriftsUpAndIsCutAtItsHeight) {
  const LineRenderer& line = Spawn(R"({ "y": 2, "LineRenderer": {}, "FlyingObjectTrailLine": { "cutDistance": 3 } })")
                                 .RequireComponent<LineRenderer>();
  RunSeconds(2.f);
  // The first point stays at the object's own height of 2, and the last is cut 3 above it, at 5.
  EXPECT_EQ(line.points.front().y, 2.f);
  EXPECT_NEAR(line.points.back().y, 5.f, 1e-3f);
}

TEST_F(RunVisualsTest, AfterImagesStayBehindAndLeaveNothingWhenTheBodyIsGone) {
  LoadManager("GhostShadowPoolManager");
  SceneObject& figure = Spawn(R"({ "base": "figures/moth", "MeshGhostShadow": {} })");
  SceneObject& sprite = Spawn(R"({ "name": "Bolt", "SpriteRenderer": "particles/star", "SpriteGhostTrail": {} })");
  RunSeconds(2.f);
  // No frame runs between this move and the next line, so the ghost's place shows that it is not
  // carried along by the body.
  sprite.GetTransform().SetPosition({3.f, 0.f, 0.f});
  EXPECT_EQ(Scenes::FindObject("Ghost-1")->GetTransform().Position(), Vec3(0.f));
  EXPECT_GE(Scenes::FindComponents<FrozenRenderer>().size(), 3u);
  // Inactive renderers are counted too, since after 2 seconds a new object for each image would
  // have gone beyond this limit.
  EXPECT_LE(Scenes::FindComponents<FrozenRenderer>(Search::IncludeInactive).size(), 7u) << "they are reused";

  Destroy(&figure);
  Destroy(&sprite);
  // The last images get half a second to fade. The search for sprites then includes inactive ones,
  // as ghosts that were merely switched off would otherwise go unnoticed.
  RunSeconds(0.5f);
  EXPECT_TRUE(Scenes::FindComponents<FrozenRenderer>().empty());
  EXPECT_TRUE(Scenes::FindComponents<SpriteRenderer>(Search::IncludeInactive).empty());
}

TEST_F(RunVisualsTest, SpriteGhostsRestOnTheBodyWhileOffAndComeBackFaded) {
  SceneObject& body = Spawn(R"({ "name": "Bolt", "SpriteRenderer": "particles/star",
    "SpriteGhostTrail": { "ghosts": 2, "updateInterval": 0.1, "colorEnd": "clear" } })");
  auto& trail = body.RequireComponent<SpriteGhostTrail>();
  // Both ghosts have to exist before they can be found by name.
  RunSeconds(1.f);
  std::vector<SpriteRenderer*> ghosts;
  for (const char* name : {"Ghost-0", "Ghost-1"})
    ghosts.push_back(&Scenes::FindObject(name)->RequireComponent<SpriteRenderer>());
  // Besides the place, this checks for the end colour, which is clear here: a ghost resting on the
  // body must not be seen even while it is active.
  const auto expectAllOnBody = [&](bool isActive, const char* when) {
    for (const SpriteRenderer* ghost : ghosts) {
      EXPECT_EQ(ghost->Object().IsActive(), isActive) << when;
      EXPECT_EQ(ghost->GetTransform().Position(), body.GetTransform().Position()) << when;
      EXPECT_EQ(ghost->color, trail.colorEnd) << when;
    }
  };
  // The body moves while no frame runs, so switching the trail off must itself bring the ghosts to
  // the new place. The same is asked below of switching it on.
  body.GetTransform().SetPosition({2.f, 0.f, 0.f});
  trail.SetEnabled(false);
  expectAllOnBody(false, "switched off");

  body.GetTransform().SetPosition({-1.f, 1.f, 0.f});
  trail.SetEnabled(true);
  expectAllOnBody(true, "switched on again");
  // With an interval of 0.1, this time holds one step but not the second at 0.2, so exactly one of
  // the two ghosts may be visible.
  RunSeconds(0.15f);
  const auto fading = std::ranges::count_if(ghosts, [&](const SpriteRenderer* ghost) { return ghost->color.a > 0.f; });
  EXPECT_EQ(fading, 1) << "one ghost is left behind at each interval";

  const Vec3 leftAt = body.GetTransform().Position();
  body.SetActive(false);
  // The body moves on after it was switched off, as a pooled one does when it is used elsewhere.
  // Its ghost has to stay active and visible at the place it was left.
  body.GetTransform().SetPosition({1.f, 1.f, 0.f});
  RunSeconds(0.05f);
  const auto isFadingBehind = [&](const SpriteRenderer* ghost) {
    return ghost->Object().IsActive() && ghost->GetTransform().Position() == leftAt && ghost->color.a > 0.f;
  };
  EXPECT_TRUE(std::ranges::any_of(ghosts, isFadingBehind)) << "a pooled body leaves its ghosts to fade";
}

}  // namespace
}  // namespace lf
