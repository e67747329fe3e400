/*
 * Drives animators, timelines and figures with fixed frames and compares poses, states and calls
 * with values worked out by hand. Most tests spawn one root with a Wing that moves, a Glow that is
 * switched on and off and a CueSheet that writes down the calls it gets. Controllers and timelines
 * are given as JSON in the test, so parsing, binding to members and playing are all covered.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

// Receives the calls of clips and keeps them as one string, so a single comparison checks which
// calls came, how often and in what order. Act runs whatever the test has put in act, and that
// must be set before a clip calls it.
class CueSheet : public Component {
 public:
  // Clips call methods by name, as in ".Say", so a method has to be listed here to be reachable
  // from JSON.
  static void Describe(Type<CueSheet>& t) {
    t.Method("Say", &CueSheet::Say).Method("Flag", &CueSheet::Flag).Method("Act", &CueSheet::Act);
  }
  void Say(const std::string& text) { heard += text; }
  void Flag(bool isOn) { heard += isOn ? "1" : "0"; }
  void Act() { act(); }

  std::string heard;
  std::function<void()> act;
};

const RegisterTypes<CueSheet> registered;

class AnimationTest : public EngineTest {
 protected:
  // Quarters add up without rounding.
  void RunQuarters(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(0.25f);
  }

  // An object with a cue sheet, a Wing at y = 1 and a Glow that is off.
  template <class T>
  T& SpawnWith(const std::string& component) {
    // The Wing rests at y = 1 and not 0, so a member that returns to rest can be told from one
    // that was merely zeroed.
    root = &Spawn("{" + component + R"(, "CueSheet": {}, "children": [
      { "name": "Wing", "y": 1, "SpriteRenderer": {} }, { "name": "Glow", "active": false }] })");
    return root->RequireComponent<T>();
  }
  Animator& SpawnAnimator(const std::string& controller) {
    return SpawnWith<Animator>(R"("Animator": { "controller": )" + controller + "}");
  }
  TimelinePlayer& SpawnTimeline(const std::string& timeline) {
    return SpawnWith<TimelinePlayer>(R"("TimelinePlayer": { "timeline": )" + timeline + "}");
  }

  Vec3 Wing() const { return root->Find("Wing")->GetTransform().LocalPosition(); }
  bool IsGlowing() const { return root->Find("Glow")->IsActiveSelf(); }
  CueSheet& Cues() const { return root->RequireComponent<CueSheet>(); }

  SceneObject* root = nullptr;
};

TEST_F(AnimationTest, NumbersAndColoursBlendAndTheRestSteps) {
  SpawnAnimator(R"({ "states": { "Idle": { "length": 1, "loop": true, "ease": "Linear",
    "Wing.x": [0, 4, 0],
    "Wing.y InQuad": { "0": 0, "0.5": 8, "1 Step": 0 },
    "Wing.color": ["#000", "#fff"],
    "Glow.active": { "0.5": true },
    "calls": { "0": { "call": ".Say", "arg": "a" }, "1": { "call": ".Flag", "arg": true } } } } })");
  RunQuarters(1);
  // Three keys spread over 1 second lie at 0, 0.5 and 1. At 0.25, x is halfway to 4, and y has
  // eased to 8 * 0.5 * 0.5 = 2.
  EXPECT_EQ(Wing(), Vec3(2.f, 2.f, 0.f));
  EXPECT_EQ(root->GetComponentInChildren<SpriteRenderer>()->color, (Color{0.25f, 0.25f, 0.25f, 1.f}));
  EXPECT_FALSE(IsGlowing());
  RunQuarters(2);
  // At 0.75, x is on its way back to 0, but y still holds 8, because the Step ease only changes at
  // its key.
  EXPECT_EQ(Wing(), Vec3(2.f, 8.f, 0.f));
  EXPECT_TRUE(IsGlowing());
  RunQuarters(2);
  EXPECT_FALSE(IsGlowing());
  // After 1.25 seconds the clip has looped once: "a" at the start, "1" from the flag at the end,
  // then "a" again.
  EXPECT_EQ(Cues().heard, "a1a");
}

TEST_F(AnimationTest, MembersThatAStateLeavesOutBlendBackToRestAndAreThenLeftAlone) {
  Animator& animator = SpawnAnimator(R"({ "fade": 0.5, "states": {
    "Up": { "Wing.y": 5, "Glow.active": true }, "Side": { "Wing.x": 2 } } })");
  EXPECT_EQ(Wing().y, 5.f);
  RunQuarters(1);
  animator.Play("Side");
  RunQuarters(1);
  // Half of the 0.5 second fade is over, so x is halfway from 0 to 2 and y halfway from 5 back to
  // its rest at 1. Glow cannot blend and is off at once.
  EXPECT_EQ(Wing(), Vec3(1.f, 3.f, 0.f));
  EXPECT_FALSE(IsGlowing());
  RunQuarters(1);
  EXPECT_EQ(Wing(), Vec3(2.f, 1.f, 0.f));
  // Once the fade is over even Side's own constant x is no longer written, so a position set from
  // outside stays on all axes.
  root->Find("Wing")->GetTransform().SetLocalPosition(Vec3(9.f));
  RunQuarters(1);
  EXPECT_EQ(Wing(), Vec3(9.f));
}

// Conditions under "any" can fire in every state, those under "on" only in their own. Only Hurt
// names "cut", and Fall leaves as soon as "fall" is false.
constexpr const char* kFighter = R"({ "any": { "hit": "Hurt", "fall & !hover": "Fall" }, "states": {
  "Fly": { "length": 1, "loop": true, "ease": "Linear", "Wing.x": [0, 4] },
  "Hurt": { "length": 0.5, "Wing.y": 3, "on": { "cut": "Fly", "end": "Fly" } },
  "Fall": { "length": 1, "on": { "!fall": "Fly" } } } })";

TEST_F(AnimationTest, TriggersAreUsedOnceAndBoolsHoldTheirState) {
  Animator& animator = SpawnAnimator(kFighter);
  std::string seen;
  animator.stateEntered.Add(this, [&](const std::string& state) { seen += "+" + state; });
  animator.stateExited.Add(this, [&](const std::string& state) { seen += "-" + state; });
  animator.SetTrigger("hit");
  RunQuarters(2);
  animator.SetTrigger("hit");
  animator.SetTrigger("cut");
  RunQuarters(2);
  EXPECT_EQ(animator.CurrentState(), "Hurt");
  RunQuarters(2);
  // Two hits give two visits to Hurt. A trigger that stayed set after its use would lead there
  // again.
  EXPECT_EQ(seen, "+Fly-Fly+Hurt-Hurt+Fly-Fly+Hurt-Hurt+Fly");

  animator.SetBool("fall", true);
  animator.SetBool("hover", true);
  RunQuarters(1);
  EXPECT_EQ(animator.CurrentState(), "Fly");
  animator.SetBool("hover", false);
  RunQuarters(7);
  EXPECT_EQ(animator.CurrentState(), "Fall");
  // One of the 7 quarters passes before Fall's own time starts, so 1.5 seconds of its 1 second
  // length have gone by. The time runs on past the end, and the condition that is still true does
  // not start the state over.
  EXPECT_EQ(animator.NormalizedTime(), 1.5f);
}

TEST_F(AnimationTest, APooledAnimatorStartsAfreshButHeedsWhatItWasToldMeanwhile) {
  Animator& animator = SpawnAnimator(kFighter);
  animator.Play("Hurt");
  animator.SetBool("fall", true);
  root->SetActive(false);
  root->SetActive(true);
  // Switching the object off and on drops both Hurt's y of 3 and the "fall" set before, so the
  // Wing is at rest and the state is Fly again.
  EXPECT_EQ(Wing().y, 1.f);
  RunQuarters(1);
  EXPECT_EQ(animator.CurrentState(), "Fly");

  root->SetActive(false);
  animator.speed = 0.f;
  // Asked for while the object is off and kept for when it comes on. With a speed of 0 the pose
  // stays at 0.75 of the way from 0 to 4, which is 3.
  animator.PlayAt("Fly", 0.75f);
  root->SetActive(true);
  RunQuarters(1);
  EXPECT_EQ(Wing().x, 3.f);
  ExpectError("has no state \"Swim\"");
  animator.Play("Swim");
}

TEST_F(AnimationTest, AControllerExtendsItsBaseAndMayLoopAClipBesideItsStates) {
  AddContent("animations/fighter", kFighter);
  Animator& animator = SpawnAnimator(R"({ "base": "animations/fighter", "states": { "Hurt": { "length": 2 } },
    "always": { "length": 1, "Wing.z Linear": [0, 4] } })");
  RunQuarters(5);
  // After 1.25 seconds, Fly and the "always" clip are both a quarter into their second round,
  // giving 1 on x and 1 on z. The y of 1 is the rest position.
  EXPECT_EQ(Wing(), Vec3(1.f, 1.f, 1.f));
  EXPECT_EQ(animator.CurrentState(), "Fly");
  EXPECT_TRUE(animator.HasParameter("hit"));
  // A state in the derived controller replaces the base's state of that name as a whole. Hurt has
  // lost its "on" block, and with it the only use of "cut".
  EXPECT_FALSE(animator.HasParameter("cut"));
  EXPECT_EQ(animator.Clips().at(1).name, "Clip_Hurt");
  EXPECT_EQ(animator.StateLength("Hurt"), 2.f);
}

TEST_F(AnimationTest, MistakesAreNamedWhenTheFileLoads) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("Tail.x": 1)", "there is no \"Tail\""},
      {R"("Wing.spin": 1)", "has no \"spin\""},
      {R"("Wing.x": "far")", "Wing.x"},
      {R"("Wing.x": [1, 2])", "needs the clip's \"length\""},
      {R"("Wing.x": { "soon": 1 })", "not a time"},
      {R"("Wing.x": { "1 Wobbly": 1 })", "not an ease"},
      {R"("length": 1, "Wing.x": { "2": 1 })", "after the end"},
      {R"("calls": { "0": ".Say" })", "needs an \"arg\""},
      {R"("on": { "end": "Nowhere" })", "no state \"Nowhere\""},
      {R"("on": { "a | b": "Idle" })", "a condition is"},
      {R"("lenght": 1)", "no such setting"},
  };
  // Each message must name both the mistake and the state it is in, so that an author can find it
  // in a large file.
  for (const auto& [clip, expected] : cases) {
    try {
      SpawnAnimator(Format(R"({{ "states": {{ "Idle": {{ {} }} }} }})", clip));
      // Reached only when the faulty clip loaded without an error.
      ADD_FAILURE() << clip;
    } catch (const ContentError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.find(expected) != message.npos && message.find("states.Idle") != message.npos) << message;
    }
  }
}

TEST_F(AnimationTest, AHeroOrMonsterThatIsHitAgainBeginsItsReactionAnewAndRecovers) {
  const struct {
    const char *figure, *trigger, *reaction, *idle;
  } cases[] = {{"hero_C00", "attack", "Attack", "Fly"}, {"moth", "getHit", "GetHit", "Idle"}};
  for (const auto& c : cases) {
    Animator& animator = Spawn(Format(R"({{ "base": "figures/{}" }})", c.figure)).RequireComponent<Animator>();
    animator.SetTrigger(c.trigger);
    RunFrames(10);
    animator.SetTrigger(c.trigger);
    // Both triggers are waiting when the next frame runs, and the reaction has to win over the
    // return to idle.
    animator.SetTrigger("immiIdle");
    RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), c.reaction);
    // The first reaction had already run for 10 frames, so a time this low shows that it began
    // anew.
    EXPECT_LT(animator.NormalizedTime(), 0.2f);
    RunSeconds(1.f);
    EXPECT_EQ(animator.CurrentState(), c.idle);
  }
}

// The Wing moves 4 units a second for 2 seconds. At the end the list calls Act before "d", which
// lets a test disturb the player between two calls of the same moment.
constexpr const char* kArrival = R"({ "Wing.x Linear": { "0": 0, "2": 8 }, "calls": {
  "0": { "call": ".Say", "arg": "a" }, "0.5": { "call": ".Say", "arg": "b" }, "1": { "call": ".Say", "arg": "c" },
  "2": [".Act", { "call": ".Say", "arg": "d" }] } })";

TEST_F(AnimationTest, ATimelinePausesSeeksPastCallsAndHoldsItsLastPose) {
  TimelinePlayer& player = SpawnTimeline(kArrival);
  // Switches off the player's own object in the middle of the last calls. "d" and the finished
  // event must come all the same.
  Cues().act = [&] { root->SetActive(false); };
  player.finished.Add(this, [&] { Cues().Say("!"); });
  player.Play();
  RunQuarters(1);
  player.Pause();
  RunQuarters(4);
  EXPECT_EQ(player.Time(), 0.25f);
  player.SetTime(1.f);
  EXPECT_EQ(Wing().x, 4.f);
  player.Resume();
  RunQuarters(9);
  // Seeking from 0.25 to 1 passes over "b" at 0.5 without calling it, while "c", right at the new
  // time, is still called after the resume.
  EXPECT_EQ(Cues().heard, "acd!");
  EXPECT_EQ(Wing().x, 8.f);
  EXPECT_TRUE(player.IsStopped());
}

TEST_F(AnimationTest, AReplacedTimelineMakesNoMoreCallsAndBindingsReachOtherObjects) {
  TimelinePlayer& player = SpawnTimeline(kArrival);
  // Holds on to the first timeline, so that it can be played again after another one has replaced
  // it.
  const auto arrival = player.timeline;
  const auto leave = std::make_shared<Timeline>(ContentNode::Parse(R"({ "Camera.z": { "1": -5 } })", "leave"));
  // Nothing under the root is named Camera, so the check fails until the binding below supplies
  // one.
  EXPECT_THROW(player.Check(*leave), ContentError);
  player.bindings["Camera"] = SceneObject::Create("Rig");

  player.Play();
  // Replaces the first timeline before a frame has run, so not even its call at time 0 is made.
  player.Play(leave);
  RunQuarters(4);
  EXPECT_EQ(Cues().heard, "");
  EXPECT_EQ(player.bindings["Camera"]->GetTransform().LocalPosition().z, -5.f);

  Cues().act = [&] { player.Play(leave); };
  player.Play(arrival);
  RunQuarters(9);
  // Act starts another timeline from inside the call list, so the rest of that list, "d", is
  // dropped. After 2.25 seconds the new one is a quarter of a second in and still playing.
  EXPECT_EQ(Cues().heard, "abc");
  EXPECT_TRUE(player.IsPlaying());
}

class FigureTest : public AnimationTest {
 protected:
  // The Lid's y is moved only by In and its x only by Idle, so the position tells which clip is at
  // work.
  FigureTest() {
    AddContent("templates/chest", R"({ "FigureData": {
        "clips": { "In": { "length": 0.5, "Lid.y": [4, 2] }, "Idle": { "length": 1, "Lid.x Linear": [0, 4] } },
        "skins": { "Gold": { "Lid.color": "#ff0" } } },
      "children": [{ "name": "Lid", "SpriteRenderer": {} }] })");
  }
  static SpriteRenderer& Lid(const Figure& figure) { return *figure.GetComponentInChildren<SpriteRenderer>(); }
};

TEST_F(FigureTest, PlaysQueuedClipsInTurnAtItsOwnSpeed) {
  Figure& figure = Spawn(R"({ "Figure": "@chest" })").RequireComponent<Figure>();
  std::string completed;
  figure.completed.Add(this, [&](const std::string& clip) { completed += clip; });
  const FigurePlayback in = figure.Play("In");
  const FigurePlayback idle = figure.Queue("Idle", true);
  RunQuarters(1);
  EXPECT_FALSE(in.IsDone());
  RunQuarters(2);
  EXPECT_TRUE(in.IsDone());
  EXPECT_FALSE(idle.IsDone());
  // At 0.75 seconds In has ended at 0.5 and Idle is 0.25 in, which puts x at 1. In's y is back at
  // rest and not left at 2.
  EXPECT_EQ(Lid(figure).GetTransform().LocalPosition(), Vec3(1.f, 0.f, 0.f));
  figure.speed = 2.f;
  RunQuarters(4);
  EXPECT_TRUE(idle.IsDone());
  // Four quarters at double speed take Idle from 0.25 to 2.25, past two ends. A looping clip
  // reports each round, and its playback counts as done although it goes on.
  EXPECT_EQ(completed, "InIdleIdle");

  ExpectError("has no clip \"Open\"");
  // An unknown clip gives a playback that is already done, so code that waits for it does not wait
  // forever.
  EXPECT_TRUE(figure.Play("Open").IsDone());
}

TEST_F(FigureTest, SkinsComeOffAgainAndACopyInTheInterfaceHasOneSetOfParts) {
  Figure& original = Spawn(R"({ "rect": "center", "Figure": { "data": "@chest", "skin": "Gold", "clip": "Idle" } })")
                         .RequireComponent<Figure>();
  Figure& figure = *Instantiate(original);
  RunQuarters(1);
  // The copy must end up with one Lid, not with a copied one beside a newly built one.
  EXPECT_EQ(figure.Object().ChildCount(), 1);
  EXPECT_EQ(Lid(figure).color, (Color{1.f, 1.f, 0.f, 1.f}));
  figure.SetSkin("default");
  EXPECT_EQ(Lid(figure).color, Color::White());
  // Idle has moved the Lid by 1 unit after a quarter, and inside the interface one unit is this
  // many pixels.
  EXPECT_EQ(Lid(figure).GetTransform().Position().x, Sprite::kDefaultPixelsPerUnit);
}

}  // namespace
}  // namespace lf
