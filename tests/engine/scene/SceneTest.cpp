/*
 * Pins down the order in which component hooks run while objects are spawned, switched, moved,
 * copied, destroyed and loaded with scenes. The test components append words to one string kept in
 * PerGame<Diary>, and Heard returns that string and empties it. An expectation therefore covers
 * what happened since the previous Heard, and dropping or moving one changes what the next must
 * match. Objects come from JSON, and RunFrames moves the game on.
 */
#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

struct Diary {
  std::string text;
};

// What was written since the last call.
std::string Heard() { return std::exchange(PerGame<Diary>().text, ""); }

// Not a Component itself, so look-ups and a Ref by this type show that both work through an
// interface a component also implements.
struct IMarked {
  virtual ~IMarked() = default;
};

class Witness : public Component, public IMarked {
 public:
  std::string label;
  bool throwsOnFrame = false;

  static void Describe(Type<Witness>& t) {
    // The shorthand lets JSON write "Witness": "a" for the label alone; the object form, as in {
    // "throwsOnFrame": true }, sets fields by name.
    t.Field("label", &Witness::label).Field("throwsOnFrame", &Witness::throwsOnFrame).Shorthand("label");
  }

 private:
  void Note(const char* hook) const { PerGame<Diary>().text += Format("{}.{} ", label, hook); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppFocus(bool) override { Note("focus"); }
  void OnFrame() override {
    // Throws before the note, so a failing frame leaves no "frame" in the diary.
    if (throwsOnFrame) Throw("out of oil");
    Note("frame");
  }
};

class FrameOrder : public Component {
  void OnStarted() override { StartRoutine(Waits()); }
  void OnFixedStep() override { PerGame<Diary>().text += "fixed "; }
  void OnFrame() override { PerGame<Diary>().text += "frame "; }
  void OnLateFrame() override { PerGame<Diary>().text += "late "; }

  // Runs through once. The first wait ends between OnFrame and OnLateFrame of the next frame, the
  // second after OnLateFrame of that same frame.
  Routine Waits() {
    co_await NextFrame();
    PerGame<Diary>().text += "routine ";
    co_await EndOfFrame();
    PerGame<Diary>().text += "end ";
  }
};

// Lets the JSON below name Witness. FrameOrder needs no entry here, as it is added from code.
const RegisterTypes<Witness> registered;

using SceneTest = EngineTest;

constexpr const char* kFamily = R"({ "name": "A", "Witness": "a", "children": [
  { "name": "B", "Witness": "b" }, { "name": "C", "active": false, "Witness": "c" } ] })";

TEST_F(SceneTest, HooksRunParentFirstAndOnlyOnceActive) {
  SceneObject& a = Spawn(kFamily);
  EXPECT_EQ(Heard(), "a.created a.enabled b.created b.enabled ");
  RunFrames();
  EXPECT_EQ(Heard(), "a.started b.started a.frame b.frame ");

  // C is switched on under an inactive parent, so it stays asleep, and the lost focus reaches
  // neither A nor B because both are off by then.
  a.SetActive(false);
  a.Find("C")->SetActive(true);
  Application::SetFocus(false);
  RunFrames();
  EXPECT_EQ(Heard(), "a.disabled b.disabled ");

  // A's witness is already off with its object, so this adds no note, but it keeps the witness
  // silent when the object returns. B is enabled without a second start, while C gets its created,
  // enabled and started now, on its first activation.
  a.GetComponent<Witness>()->SetEnabled(false);
  a.SetActive(true);
  RunFrames();
  EXPECT_EQ(Heard(), "b.enabled c.created c.enabled c.started b.frame c.frame ");
}

TEST_F(SceneTest, AFrameKeepsItsOrder) {
  SceneObject::Create("Order")->AddComponent<FrameOrder>();
  RunFrames();
  // Drops the notes of the first frame, in which the component starts and its routine reaches
  // NextFrame.
  Heard();
  RunFrames();
  EXPECT_EQ(Heard(), "fixed frame routine late end ");

  // With time at a standstill no fixed step is taken, though frame and late hooks go on. The
  // routine has already ended and adds nothing.
  Time::SetScale(0.f);
  RunFrames(2);
  EXPECT_EQ(Heard(), "frame late frame late ");
}

TEST_F(SceneTest, AComponentThatLeavesStepsAgainAtTheEndUnlessItCameBackWithinTheFrame) {
  SceneObject& a = Spawn(R"({ "name": "A", "Witness": "a", "children": [{ "name": "B", "Witness": "b" }] })");
  Witness& first = a.RequireComponent<Witness>();
  RunFrames();
  EXPECT_EQ(Heard(), "a.created a.enabled b.created b.enabled a.started b.started a.frame b.frame ");
  first.SetEnabled(false);
  RunFrames();
  first.SetEnabled(true);
  RunFrames();
  EXPECT_EQ(Heard(), "a.disabled b.frame a.enabled b.frame a.frame ");

  // The order is now b, a, since A came back a frame late. Both leave and return here before a
  // frame runs and so keep their places; had each gone to the end, the order would be a, b.
  first.SetEnabled(false);
  first.SetEnabled(true);
  a.Find("B")->SetActive(false);
  a.Find("B")->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(Heard(), "a.disabled a.enabled b.disabled b.enabled b.frame a.frame b.frame a.frame ");
}

TEST_F(SceneTest, MovingBetweenParentsSwitchesAnObjectOnAndOff) {
  SceneObject& a = Spawn(kFamily);
  SceneObject& b = *a.Find("B");
  Heard();
  b.SetParent(a.Find("C"));
  EXPECT_EQ(Heard(), "b.disabled ");
  b.SetParent(nullptr);
  EXPECT_EQ(Heard(), "b.enabled ");
  // C is a child of A, so this would close a loop in the tree and is refused.
  EXPECT_THROW(a.SetParent(a.Find("C")), std::logic_error);
}

TEST_F(SceneTest, DestroyingWaitsForTheFramesEndAndSparesChildrenMovedAway) {
  const Ref<SceneObject> a = &Spawn(kFamily);
  const Ref<IMarked> b = a->Find("B")->GetComponent<IMarked>();
  RunFrames();
  Heard();

  Destroy(a.Get());
  // A can still be searched after Destroy, since it lives until the frame ends. Moving B out
  // before then saves it. C goes with A but was never created, so it leaves no note.
  a->Find("B")->SetParent(nullptr);
  RunFrames();
  EXPECT_EQ(Heard(), "a.frame b.frame a.disabled a.destroyed ");
  EXPECT_TRUE(a.IsDestroyed());
  EXPECT_TRUE(b);
}

TEST_F(SceneTest, ARemovedComponentLeavesLookUpsAtOnce) {
  SceneObject& a = Spawn(kFamily);
  EXPECT_EQ(a.GetComponentsInChildren<IMarked>().size(), 2u);
  EXPECT_EQ(a.GetComponentsInChildren<IMarked>(Search::IncludeInactive).size(), 3u);
  // No frame runs between this and the look-up, which already passes over A's witness and finds
  // B's.
  DestroyComponent(a.GetComponent<Witness>());
  EXPECT_EQ(a.GetComponentInChildren<Witness>()->label, "b");
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHook) {
  Spawn(R"({ "name": "A", "Witness": { "throwsOnFrame": true }, "children": [{ "name": "B", "Witness": "b" }] })");
  ExpectError("out of oil (in Witness of A)");
  RunFrames();
  EXPECT_TRUE(Heard().ends_with("b.frame "));
}

TEST_F(SceneTest, ATemplateGetsNoHooksAndALiveObjectCanBeCopied) {
  AddContent("templates/family", kFamily);
  const Witness& original = Assets::Template("family").RequireComponent<Witness>();
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Scenes::FindComponent<Witness>(Search::IncludeInactive), nullptr);

  // Instantiating a component copies its whole object and returns the matching component of the
  // copy.
  Witness* copy = Instantiate(original);
  copy->label = "changed";
  EXPECT_EQ(Instantiate(*copy, &copy->Object())->label, "changed");
  // B and C are children 0 and 1, so the copy placed under its own original is child 2, and its
  // name gains a second "(Clone)".
  EXPECT_EQ(copy->Object().Child(2)->Path(), "A(Clone)/A(Clone)(Clone)");
}

TEST_F(SceneTest, LoadingAScenePutsOffTheEndOfAllButSurvivors) {
  AddContent("scenes/One", R"({ "children": [{ "name": "Kept" }, { "name": "Lost", "Witness": "lost" }] })");
  AddContent("scenes/Two", R"({ "children": [{ "name": "New", "Witness": "new" }] })");
  Scenes::Load("One");
  RunFrames(2);
  Scenes::KeepAcrossScenes(*Scenes::FindObject("Kept"));
  Heard();

  Scenes::Load("Two");
  EXPECT_TRUE(Scenes::FindObject("Lost"));
  RunFrames();
  // The old scene gets one more full frame before it goes, and the new one wakes after that. Its
  // start is left to the following frame, so no "new.started" appears.
  EXPECT_EQ(Heard(), "lost.frame lost.disabled lost.destroyed new.created new.enabled ");
  EXPECT_TRUE(Scenes::FindObject("Kept"));

  const auto load = Scenes::LoadAdditive("One");
  ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
  Scenes::Unload("Two");
  RunFrames();
  EXPECT_TRUE(Scenes::FindObject("Lost"));
  EXPECT_FALSE(Scenes::FindObject("New"));
}

// A scene of so many objects that its members take several frames to read, each with its own label.
std::string LargeScene(int objects, const std::string& last = "") {
  std::string children;
  for (int i = 0; i < objects; ++i)
    children += Format(R"({}{{ "name": "N{}", "Witness": "w{}" }})", i ? "," : "", i, i);
  // The text in last is pasted in as it stands, so it must bring its own leading comma.
  return Format(R"({{ "children": [{}{}] }})", children, last);
}

TEST_F(SceneTest, ASceneLoadedOverFramesStaysApartUntilWholeAndThenStartsAsOne) {
  constexpr int kObjects = 2000;
  AddContent("scenes/Big", LargeScene(kObjects));
  const auto load = Scenes::LoadAdditiveOverFrames("Big");
  std::vector<float> progress;
  // The limit of 30 makes a load that never ends fail at the assertion below instead of looping
  // for good.
  while (!load->IsDone() && progress.size() < 30) {
    RunFrames();
    progress.push_back(load->progress);
    if (load->IsDone()) break;
    // Half read: nothing of it may be found, joined or run.
    EXPECT_FALSE(Scenes::IsLoaded("Big"));
    EXPECT_EQ(Scenes::FindObject("N0"), nullptr);
    EXPECT_EQ(Scenes::FindComponent<Witness>(Search::IncludeInactive), nullptr);
    // An object made during the load must not end up under the scene being read; its parent is
    // checked again once the load is done.
    EXPECT_EQ(SceneObject::Create("Newcomer")->Path(), "Newcomer");
    EXPECT_EQ(Heard(), "");
  }
  ASSERT_TRUE(load->IsDone());
  EXPECT_GE(progress.size(), 3u) << "it should take several frames";
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  // Leaves out the last entry, which was taken when the load was done.
  EXPECT_TRUE(std::ranges::all_of(progress.begin(), progress.end() - 1, [](float p) { return p > 0.f && p < 0.9f; }));

  EXPECT_TRUE(Scenes::IsLoaded("Big"));
  const std::string heard = Heard();
  // Each object is created and enabled before the next is created; the starts wait for the next
  // frame.
  EXPECT_TRUE(heard.starts_with("w0.created w0.enabled w1.created")) << heard.substr(0, 80);
  EXPECT_EQ(Scenes::FindComponents<Witness>().size(), static_cast<size_t>(kObjects));
  EXPECT_EQ(Scenes::FindObject(Format("N{}", kObjects - 1))->GetComponent<Witness>()->label,
            Format("w{}", kObjects - 1));
  EXPECT_EQ(Scenes::FindObject("Newcomer")->Parent(), nullptr);
  RunFrames();
  EXPECT_TRUE(Heard().starts_with("w0.started"));
}

// In the player's game a scene read whole wakes in the next frame, which then has only that to do; stepped frames wake
// it in the frame that read its last members, as they always did.
TEST_F(SceneTest, ASceneReadOverFramesWakesInAFrameOfItsOwnOnlyInThePlayersGame) {
  const auto framesReadButAsleep = [this](bool isRealTime) {
    // Set before Restart, so that the new game begins with it.
    options.isRealTime = isRealTime;
    Restart();
    AddContent("scenes/Big", LargeScene(2000));
    const auto load = Scenes::LoadAdditiveOverFrames("Big");
    int asleep = 0;
    for (int frame = 0; frame < 300 && !load->IsDone(); ++frame) {
      RunFrames();
      // Counts the frames that end with the reading practically over, at 0.85 or more, but the
      // scene not yet awake.
      if (!load->IsDone() && load->progress >= 0.85f) ++asleep;
    }
    EXPECT_TRUE(Scenes::IsLoaded("Big"));
    return asleep;
  };
  EXPECT_EQ(framesReadButAsleep(false), 0);
  EXPECT_EQ(framesReadButAsleep(true), 1);
}

TEST_F(SceneTest, ASceneOnItsWayIsDroppedByALoadInItsPlaceByItsUnloadOrByAFaultInIt) {
  AddContent("scenes/Big", LargeScene(2000));
  // The faulty object comes last, so the 2000 before it have been read by the time the fault is
  // met.
  AddContent("scenes/Faulty", LargeScene(2000, R"(, { "name": "Bad", "Witness": { "nosuch": 1 } })"));
  AddContent("scenes/Small", R"({ "children": [{ "name": "Small", "Witness": "small" }] })");

  const auto replaced = Scenes::LoadAdditiveOverFrames("Big");
  RunFrames();
  Scenes::Load("Small");
  RunFrames(10);
  // IsDone tells that the load is over, not that it succeeded: the scene is not loaded.
  EXPECT_TRUE(replaced->IsDone());
  EXPECT_FALSE(Scenes::IsLoaded("Big"));
  const std::string heard = Heard();
  EXPECT_TRUE(heard.starts_with("small.created small.enabled small.started")) << heard;
  // The labels in Big all begin with w, and neither "small" nor a hook's name holds that letter,
  // so a single w would betray a member of Big that ran.
  EXPECT_EQ(heard.find('w'), std::string::npos) << heard;

  const auto unloaded = Scenes::LoadAdditiveOverFrames("Big");
  RunFrames();
  Scenes::Unload("Big");
  RunFrames(10);
  EXPECT_TRUE(unloaded->IsDone());
  EXPECT_FALSE(Scenes::IsLoaded("Big"));

  ExpectError("Cannot load the scene Faulty");
  const auto faulty = Scenes::LoadAdditiveOverFrames("Faulty");
  ASSERT_TRUE(RunUntil([&] { return faulty->IsDone(); }, 2.f));
  EXPECT_FALSE(Scenes::IsLoaded("Faulty"));
  EXPECT_EQ(Scenes::FindComponents<Witness>().size(), 1u);
  EXPECT_EQ(Heard().find('w'), std::string::npos);
}

TEST_F(SceneTest, ReparentingKeepsOrDropsThePlaceInTheWorld) {
  SceneObject& parent = Spawn(R"({ "pos": [1, 2], "angle": 90, "scale": 2 })");
  Transform& kept = Spawn(R"({ "pos": [1, 4] })").GetTransform();
  Transform& dropped = Spawn(R"({ "pos": [1, 4] })").GetTransform();
  kept.Object().SetParent(&parent);
  dropped.Object().SetParent(&parent, Keep::LocalPlacement);

  // The world place (1, 4) lies (0, 2) from the parent at (1, 2). Turned back by 90 degrees that
  // is (2, 0), and divided by the scale of 2 it is (1, 0).
  EXPECT_TRUE(Approximately(kept.LocalPosition(), Vec3(1.f, 0.f, 0.f)));
  EXPECT_NEAR(kept.LocalAngle(), -90.f, 1e-3f);
  EXPECT_EQ(kept.Scale(), Vec3(1.f));
  // Here (1, 4) is kept as the local place: scaled to (2, 8), turned to (-8, 2), then moved by (1,
  // 2) to (-7, 4). With the parent at the origin the last move falls away.
  EXPECT_TRUE(Approximately(dropped.Position(), Vec3(-7.f, 4.f, 0.f)));
  parent.GetTransform().SetLocalPosition({});
  EXPECT_TRUE(Approximately(dropped.Position(), Vec3(-8.f, 2.f, 0.f)));
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  SceneObject& page = Spawn(R"({ "rect": { "anchor": "bottom-left", "size": [1000, 2000] }, "children": [
    { "name": "Fill" },
    { "name": "Bar", "rect": { "anchor": "stretch-top", "height": 100, "y": -20, "margin": [40, 0, 60, 0] } } ] })");
  page.GetRect().SetSize({500.f, 800.f});
  EXPECT_EQ(page.Find("Fill")->GetRect().WorldBounds(), (Rect{{0.f, 0.f}, {500.f, 800.f}}));
  // The width is 500 less the margins of 40 and 60, so 400. The top edge lies 20 below 800, and
  // the height of 100 puts the bottom at 680.
  EXPECT_EQ(page.Find("Bar")->GetRect().WorldBounds(), (Rect{{40.f, 680.f}, {400.f, 100.f}}));
}

}  // namespace
}  // namespace lf
