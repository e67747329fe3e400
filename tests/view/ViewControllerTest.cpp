/*
 * Runs the view controller on a small design and checks page changes, overlays, overrides,
 * navigation and the reuse of elements. Each test starts from a fresh controller and moves it with
 * GoTo, Open and Close, or with a request followed by frames. What happened is read from the trace
 * that callbacks write, from the hooks a probe records, and from the layer an element ends up
 * under. The later tests drive single elements and their pools directly, still under the same
 * controller, because recovered copies pass through its runtime pool.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/UiInput.h"
#include "support/PageTest.h"
#include "view/design/ViewBindings.h"
#include "view/elements/ViewElementPools.h"

namespace lf {
namespace {

// Writes one letter per life cycle call, so a whole history compares as one string: + and - for a
// page change that shows or hides it, s and S before and at the start of showing, C once the page
// has changed, l and L before and at the start of leaving.
class PageProbe : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  std::string hooks;
  bool throws = false;

  void OnChangePage(bool show) override { hooks += show ? "+" : "-"; }
  void OnBeforeShow() override {
    // Throws before it notes the letter, so a failed call leaves no trace in the hooks.
    if (throws) throw std::runtime_error("probe failed");
    hooks += "s";
  }
  void OnStartShow() override { hooks += "S"; }
  void OnChangedPage() override { hooks += "C"; }
  void OnBeforeLeave() override { hooks += "l"; }
  void OnStartLeave() override { hooks += "L"; }
};

// The target of page A's button binding. It keeps the control passed with each press, so a test
// sees both how often and by which button it was called.
class PageHub : public Component {
 public:
  std::vector<Component*> presses;

  void Press(Component& control) { presses.push_back(&control); }
  static void Describe(Type<PageHub>& t) { t.Method("Press", &PageHub::Press); }
};

// Lets a test write an override list as JSON in a spawned object and get it back parsed.
class OverrideHolder : public Component {
 public:
  ViewOverrideList shown;

  static void Describe(Type<OverrideHolder>& t) { t.Field("shown", &OverrideHolder::shown); }
};

// Registered at namespace scope, before any test runs, so that templates and designs can name
// these types.
const RegisterTypes<PageProbe, PageHub, OverrideHolder> registered;

// A and B share the state Main and the unique screen element, and C shares neither, so moving
// between them shows what stays and what leaves. Box and C both use copies of the fade template.
// Borrower takes the screen element from the page below. Left and Right are overlays of one state,
// Pair, which adds a Frame of its own.
constexpr char kDesign[] = R"({
  "globalSetting": {"ViewControllerObjectPath": "ViewController", "UIRoot": "@ui/root"},
  "viewStates": [
    {"name": "Main", "viewPageItems": [{"name": "Bar", "viewElement": "@t/plain", "parentPath": "UIRoot/Bars"}]},
    {"name": "Other"},
    {"name": "Pair", "viewPageItems": [{"name": "Frame", "viewElement": "@t/plain", "parentPath": "UIRoot/Overlay"}]}],
  "viewPages": [
    {"name": "A", "viewState": "Main", "viewPageItems": [
      {"viewElement": "@t/screen", "parentPath": "UIRoot/Page",
       "set": {"Image.color": "#ff0000", "Image.alpha": 0.5}, "on": {"Button.onClick": "PageHub.press"}},
      {"viewElement": "@t/plain", "parentPath": "UIRoot/Page", "excludePlatform": "All"}]},
    {"name": "B", "viewState": "Main", "IsNavigation": true, "viewPageItems": [
      {"viewElement": "@t/screen", "parentPath": "UIRoot/Back", "navigation": {"Button": "Vertical"}}]},
    {"name": "C", "viewState": "Other", "viewPageTransitionTimingType": 2, "viewPageItems": [
      {"viewElement": "@t/fade", "parentPath": "UIRoot/Page", "delayOut": 0.3}]},
    {"name": "Box", "viewPageType": "Overlay", "viewPageItems": [
      {"viewElement": "@t/fade", "parentPath": "UIRoot/Overlay"}]},
    {"name": "Borrower", "viewPageType": "Overlay", "viewPageItems": [
      {"viewElement": "@t/screen", "parentPath": "UIRoot/Overlay"}]},
    {"name": "Left", "viewPageType": "Overlay", "viewState": "Pair", "viewPageItems": [
      {"viewElement": "@t/fade", "parentPath": "UIRoot/Overlay"}]},
    {"name": "Right", "viewPageType": "Overlay", "viewState": "Pair", "viewPageItems": [
      {"viewElement": "@t/plain", "parentPath": "UIRoot/Overlay"}]}]})";

class ViewControllerTest : public PageTest {
 protected:
  // The templates and the design must be in place before the pages start. The screen template
  // builds on fade and is unique, so the pages that name it share one object, while plain and fade
  // are copied for each use.
  ViewControllerTest() {
    AddContent("templates/t/plain", R"({"rect": "stretch", "ViewElement": {}})");
    AddContent("templates/t/fade", R"({"rect": "stretch", "ViewElement": "CanvasGroupAlpha", "CanvasGroup": {}})");
    AddContent("templates/t/screen", R"({"base": "t/fade", "ViewElement": {"IsUnique": true}, "PageProbe": {},
                                         "Image": {}, "Button": {}})");
    AddContent("t/design", kDesign);
    StartPages("t/design");
  }

  // The name must be that of a layer under the root canvas, since the result of Find is
  // dereferenced unchecked.
  static SceneObject& Layer(const std::string& name) { return *Pages().rootCanvas->Object().Find(name); }
  static PageProbe& Probe() { return *Pages().GetInjectionInstance<PageProbe>(); }
  static OverlayPageChanger& Overlay(std::string_view page) {
    return ViewController::OverlayPageChanger().SetPage(page);
  }
  static ViewElement* Template(const std::string& name) {
    return Assets::Template("t/" + name).GetComponent<ViewElement>();
  }
  ViewElement& SpawnElement(const std::string& json) {
    return Spawn(json, &Layer("Page")).RequireComponent<ViewElement>();
  }
  // A callback that adds its word and a space to the trace, so the order of calls reads as a
  // sentence.
  Callback<> Note(const std::string& word) {
    return {this, [this, word] { trace += word + " "; }};
  }

  std::string trace;
};

TEST_F(ViewControllerTest, AChangeRaisesItsEventsInOrder) {
  Pages().OnViewPageChangeStart.Add(this, [&](auto& e) { trace += ">" + e.viewPageWillShow->name + " "; });
  Pages().OnViewPageChange.Add(this, [&](auto& e) { trace += "page:" + e.currentViewPage->name + " "; });
  Pages().OnViewStateChange.Add(this, [&](auto& e) { trace += "state:" + e.currentViewState->name + " "; });
  Pages().OnViewPageChangeEnd.Add(this, [&](auto&) { trace += "end "; });
  Pages().ChangePage("A", Note("start"), Note("changed"), Note("complete"));
  Settle();
  EXPECT_EQ(trace, ">A start page:A state:Main changed end complete ");
  // The first showing in full: page change, before show, start show, changed.
  EXPECT_EQ(Probe().hooks, "+sSC");
  EXPECT_EQ(Layer("Page").ChildCount(), 1) << "the excluded item stays out";
  EXPECT_EQ(Probe().GetRect().Size(), Layer("Page").GetRect().Size());
}

TEST_F(ViewControllerTest, SharedElementsStayAndTheRestLeave) {
  GoTo("A");
  const ViewElement* bar = Pages().GetCurrentViewStateElementByName("Bar");
  GoTo("B");
  EXPECT_EQ(Pages().GetCurrentViewStateElementByName("Bar"), bar);
  // B places the same element under another layer, so it is moved there, not hidden and shown.
  EXPECT_EQ(Probe().Object().Parent(), &Layer("Back"));
  GoTo("C");
  // "+sSC" is the showing on A. B adds just "+C", since the element was already up, and C adds
  // "-lL" as it leaves.
  EXPECT_EQ(Probe().hooks, "+sSC+C-lL");
  EXPECT_FALSE(Probe().Object().IsActive());
  // The state Other has no Bar, so the one that A and B shared is gone as well.
  EXPECT_EQ(Layer("Bars").ChildCount(), 0);
}

TEST_F(ViewControllerTest, AChangeWaitsForTheCustomTimeAndTheLastPagesDelay) {
  const auto secondsUntilCurrent = [this](const std::string& page) {
    const float start = Time::Now();
    float changed = 0.f;
    // The second callback runs when the page becomes current, which is the moment to measure, not
    // the end of the whole change.
    Pages().ChangePage(page, {}, {this, [&] { changed = Time::Now(); }});
    Settle();
    return changed - start;
  };
  // The wait of 0.5 s belongs to the page being entered.
  EXPECT_NEAR(secondsUntilCurrent("C"), 0.5f, 4 * kFrame);
  // Here the wait comes from the page being left: C's item has a delayOut of 0.3 s.
  EXPECT_NEAR(secondsUntilCurrent("A"), 0.3f, 4 * kFrame);
}

// The way home at start-up hurries its pages: a wait that comes to nothing then costs no frame, and a real one is
// still waited for. Only as many changes as were asked for are hurried.
TEST_F(ViewControllerTest, AHurriedChangeSpendsNoFrameOnWaitsOfNothing) {
  Pages().hurriedChanges = 1;
  Pages().ChangePage("B", {}, Note("B"));
  EXPECT_EQ(trace, "B ") << "current in the frame that asked for it";
  Settle();
  EXPECT_EQ(Pages().hurriedChanges, 0);

  Pages().ChangePage("A", {}, Note("A"));
  EXPECT_EQ(trace, "B ") << "an unhurried change spends frames on the same waits";
  Settle();
  EXPECT_EQ(trace, "B A ");

  Pages().hurriedChanges = 1;
  // The hurry drops frames spent on empty waits, so three frames in, the change to C must still be
  // waiting.
  Pages().ChangePage("C", {}, Note("C"));
  RunFrames(3);
  EXPECT_EQ(trace, "B A ") << "C's own wait of 0.5 s still holds";
  Settle();
  EXPECT_EQ(trace, "B A C ");
}

// A hurry goes to the next change that runs: not to a request that is refused, and to a queued one when it runs,
// which then raises its events in their usual order within the frame in which it begins.
TEST_F(ViewControllerTest, AHurryIsSpentByTheNextChangeThatRuns) {
  // Gets three entries: the start of A, the start of B, and the moment B becomes current.
  std::vector<int64_t> frames;
  Pages().OnViewPageChangeStart.Add(this, [&](auto& e) {
    trace += ">" + e.viewPageWillShow->name + " ";
    frames.push_back(Time::Frame());
  });
  Pages().OnViewPageChange.Add(this, [&](auto& e) { trace += "page:" + e.currentViewPage->name + " "; });
  Pages().OnViewPageChangeEnd.Add(this, [&](auto&) { trace += "end "; });
  Pages().ChangePage("A");
  Pages().hurriedChanges = 1;
  // A is still changing and this request does not ask to be queued, so it is refused and must
  // leave the hurry unspent.
  EXPECT_FALSE(Pages().ChangePage("C"));
  // The last argument queues the request until the running change is over. The hurry stays at 1
  // until then.
  Pages().ChangePage("B", Note("start"), {this, [&] { frames.push_back(Time::Frame()); }}, Note("complete"), true);
  EXPECT_EQ(Pages().hurriedChanges, 1);
  Settle();
  EXPECT_EQ(trace, ">A page:A end >B start page:B end complete ");
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[2], frames[1]) << "B is current in the frame in which it begins";
  EXPECT_EQ(Pages().hurriedChanges, 0);

  Pages().hurriedChanges = 1;
  // Asking for the current page is refused even with queueing on, so this does not use up the
  // hurry either.
  EXPECT_FALSE(Pages().ChangePage("B", {}, {}, {}, true)) << "the same page";
  EXPECT_EQ(Pages().hurriedChanges, 1);
}

TEST_F(ViewControllerTest, RequestsDuringAChangeAreRefusedOrQueued) {
  Pages().ChangePage("A");
  // Without the queue argument the request is dropped for good, and its callback must not turn up
  // in the trace later.
  EXPECT_FALSE(Pages().ChangePage("C", {}, {}, Note("refused")));
  Pages().ChangePage("B", {}, {}, Note("B"), true);
  const RoutineHandle last = Pages().ChangePage("C", {}, {}, Note("C"), true);
  // The handle of the last queued change is done only after B and C have run in the order they
  // were asked for.
  ASSERT_TRUE(RunUntil([&] { return last.IsDone(); }));
  EXPECT_EQ(trace, "B C ");
  // C is the current page by now, so there is nothing to change to.
  EXPECT_FALSE(Pages().ChangePage("C"));
}

TEST_F(ViewControllerTest, AnUnknownOrOverlayPageDoesNotBlockLaterChanges) {
  ExpectError("No view page match Nowhere Found");
  // Neither name leads to a full page change, so the controller must not be left marked as in
  // transition, which would refuse what follows. Box, being an overlay, is opened as one.
  for (const char* page : {"Nowhere", "Box"}) {
    Pages().ChangePage(page);
    EXPECT_FALSE(Pages().IsPageTransition()) << page;
  }
  Settle();
  EXPECT_TRUE(Pages().IsOverPageLive("Box"));
}

TEST_F(ViewControllerTest, RequestsRunInRealTimeAndComeBackBlank) {
  // With the time scale at 0 the change can finish only if it does not run on scaled time.
  Time::SetScale(0.f);
  FullPageChanger& first = ViewController::FullPageChanger().SetPage("A").OnStart(Note("start"));
  first.Show();
  Settle();
  FullPageChanger& second = ViewController::FullPageChanger();
  // The request object is reused, so what the first caller set must be cleared. A start callback
  // left over from A would put a second "start" in the trace.
  EXPECT_EQ(&second, &first);
  second.SetPage("B").Show();
  EXPECT_EQ(trace, "start ");
}

TEST_F(ViewControllerTest, AnOverlayTakesOnChangedOnlyThroughTheCommonSetter) {
  OverlayPageChanger& request = Overlay("Box").OnChanged(Note("changed"));
  try {
    request._OnChanged(Note("refused"));
    ADD_FAILURE() << "the overlay's own setter should refuse";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Overpage doesn't have callback of OnChanged.");
  }
  request.Show();
  Settle();
  EXPECT_EQ(trace, "changed ");
}

TEST_F(ViewControllerTest, OverridesAndBindingsLastForOnePlacement) {
  const PageHub& hub = Spawn(R"({"PageHub": {}})").RequireComponent<PageHub>();
  Button* button = Probe().GetComponent<Button>();
  const Image* image = Probe().GetComponent<Image>();
  // Clicks at the moment A becomes current but the change has not ended. The binding must not
  // answer yet.
  Pages().ChangePage("A", {}, {this, [&] { button->Click(); }});
  Settle();
  EXPECT_TRUE(hub.presses.empty()) << "mute during the change";
  EXPECT_EQ(image->GetColor(), (Color{1.f, 0.f, 0.f, 0.5f}));

  // B uses the same unique element with no overrides or bindings, so the colour goes back to the
  // template's and the click reaches nobody.
  GoTo("B");
  button->Click();
  EXPECT_TRUE(hub.presses.empty());
  EXPECT_EQ(image->GetColor(), Color());

  GoTo("A");
  button->Click();
  // One press, not two: the binding of the first visit was removed, not added to.
  EXPECT_EQ(hub.presses, std::vector<Component*>{button});
}

TEST_F(ViewControllerTest, AChildThatAnOverrideShowedIsHiddenAgain) {
  SceneObject& card =
      Spawn(R"({"rect": "stretch", "ViewElement": {}, "OverrideHolder": {"shown": {"Claim.active": true}},
                               "children": [{"name": "Claim", "active": false}]})");
  ViewElement& element = card.RequireComponent<ViewElement>();
  element.ApplyOverrides(card.RequireComponent<OverrideHolder>().shown);
  EXPECT_TRUE(card.Find("Claim")->IsActiveSelf());
  // An empty list undoes the last overrides. Claim was inactive before them, so it must be
  // inactive again.
  element.ApplyOverrides({});
  EXPECT_FALSE(card.Find("Claim")->IsActiveSelf());
}

TEST_F(ViewControllerTest, OverridesReadTheStoredFormsOfNamesColoursAndVectors) {
  SceneObject& card = Spawn(
      R"({"rect": "stretch", "ViewElement": {}, "children": [{"name": "Claim", "active": false, "rect": {}, "Image": {}}]})");
  ViewElement& element = card.RequireComponent<ViewElement>();
  const Image& image = card.Find("Claim")->RequireComponent<Image>();
  // F80 is short for FF8800, and 0x88 / 0xFF is 136 / 255 = 8 / 15. Eight digits carry alpha last,
  // here 0x80 = 128 / 255. A text that is no colour gives black.
  for (const auto& [written, color] : {std::pair{"F80", Color{1.f, 8.f / 15.f, 0.f, 1.f}},
                                       {"FF000080", Color{1.f, 0.f, 0.f, 128.f / 255.f}},
                                       {"gold@0.5", ContentNode::Parse(R"("gold@0.5")", "test").AsColor()},
                                       {"no colour", Color::Black()}}) {
    // The raw string needs the delimiter j because the vector's closing bracket and quote would
    // otherwise end it. Doubled braces come out of Format as single ones.
    const std::string overrides = Format(
        R"j({{"Claim/Image.m_Color": "{}", "Claim.m_IsActive": true, "Claim.scale": "(1.500, 2.000, -3.000)"}})j",
        written);
    element.ApplyOverrides(ViewOverrideList::Read(ContentNode::Parse(overrides, "test")));
    EXPECT_EQ(image.GetColor(), color) << written;
    EXPECT_TRUE(card.Find("Claim")->IsActiveSelf());
    EXPECT_EQ(card.Find("Claim")->GetTransform().LocalScale(), Vec3(1.5f, 2.f, -3.f));
  }
  // The overrides were applied four times in a row, yet one empty list must bring back the state
  // before the first.
  element.ApplyOverrides({});
  EXPECT_EQ(image.GetColor(), Color());
  EXPECT_FALSE(card.Find("Claim")->IsActiveSelf());

  EXPECT_EQ(VectorConvert::StringToVector3("1.5,2,-3"), Vec3(1.5f, 2.f, -3.f));
  EXPECT_EQ(VectorConvert::StringToVector2("(1.500, 2.000)"), Vec2(1.5f, 2.f));
  // Two numbers do not make a vector of three, so the result is empty and not filled up with a
  // zero.
  EXPECT_FALSE(VectorConvert::StringToVector3("(1.5, 2)"));
}

TEST_F(ViewControllerTest, NavigationIsGivenTakenAndGivenBack) {
  GoTo("B");
  const Button* button = Probe().GetComponent<Button>();
  // B is a navigation page, so going to it selects its button.
  EXPECT_EQ(UiInput::Selected(), &button->Object());
  // Sets up the navigation a second time before taking it away. The button must still get its
  // Vertical mode back on leaving the page, not the None that was set in between.
  Pages().SetUpNavigationOnViewPage(*Pages().currentViewPage);
  Pages().DisableCurrentPageNavigation();
  EXPECT_EQ(button->navigation, NavigationMode::None);
  GoTo("A");
  EXPECT_EQ(button->navigation, NavigationMode::Vertical);
}

TEST_F(ViewControllerTest, AnOverlayRefusesRequestsWhileItMoves) {
  Overlay("Box").Show();
  // Three frames in, the fade of Box is still running, so both a replay and a leave are refused
  // with an error.
  RunFrames(3);
  ExpectError("ignore the ShowOverlayViewPage call");
  EXPECT_FALSE(Overlay("Box").SetReplayWhileSamePage(true).Show());
  ExpectError("is in Transition, ignore the LeaveOverlayViewPage call");
  EXPECT_FALSE(Overlay("Box").Leave());

  // Waiting for the previous transition turns the refusal into a leave that starts once the
  // overlay is up.
  Overlay("Box").SetWaitPreviousPageFinish(true).OnComplete(Note("left")).Leave();
  ASSERT_TRUE(RunUntil([] { return !Pages().IsOverPageLive("Box"); }));
  // A leaving overlay no longer counts as live, unless the second argument asks to include those
  // on their way out.
  EXPECT_TRUE(Pages().IsOverPageLive("Box", true));
  // Through the base class the same call takes the key of an overlay, not its page name. For a
  // page without a state the key is the name after "vp_".
  const ViewControllerBase& byKey = Pages();
  EXPECT_TRUE(byKey.IsOverPageLive("vp_Box")) << "a leaving overlay keeps its key until it has gone";
  EXPECT_EQ(Pages().GetCurrentOverpageNames(), std::vector<std::string>{"vp_Box"});
  RunSeconds(0.4f);
  EXPECT_EQ(trace, "left ");
  EXPECT_FALSE(byKey.IsOverPageLive("vp_Box"));
  EXPECT_FALSE(Pages().HasOverlayPageLive());
  EXPECT_EQ(Layer("Overlay").ChildCount(), 0);
}

TEST_F(ViewControllerTest, AReplayKeepsTheCopiesThatAreUp) {
  // Box has no state and Left has one, so the replay is tried on both kinds.
  for (const char* page : {"Box", "Left"}) {
    Open(page);
    const std::vector<SceneObject*> shown = Layer("Overlay").Children();
    Overlay(page).SetReplayWhileSamePage(true).Show();
    RunFrames(2);
    // Two frames after the replay the fade must be near its beginning again. The list of children
    // below then shows that it ran on the same objects and not on new copies.
    EXPECT_LT(Pages().GetViewPageElementComponentByName<CanvasGroup>(page, "fade")->alpha, 0.5f) << page;
    Settle();
    EXPECT_EQ(Layer("Overlay").Children(), shown) << page;
  }
  Pages().TryLeaveAllOverlayPage();
  // No frame runs between the call and this check, so the overlays must be gone at once.
  EXPECT_EQ(Layer("Overlay").ChildCount(), 0);
}

TEST_F(ViewControllerTest, OverlaysOfOneStateReplaceEachOther) {
  Open("Left");
  Open("Right");
  RunSeconds(0.4f);
  EXPECT_FALSE(Pages().IsOverPageLive("Left"));
  EXPECT_TRUE(Pages().IsOverPageLive("Right"));
  const ViewControllerBase& byKey = Pages();
  // The key of an overlay with a state is the state's name, so Left and Right share one key, and
  // opening Right takes the place of Left.
  EXPECT_TRUE(byKey.IsOverPageLive("Pair"));
  EXPECT_FALSE(byKey.IsOverPageLive("vp_Left"));
  // The Frame of the state and the element of Right. What Left had shown is gone.
  EXPECT_EQ(Layer("Overlay").ChildCount(), 2);
  // Naming Left closes Right too, since a leave goes by the key the two share.
  Close("Left");
  EXPECT_FALSE(Pages().IsOverPageStateLive("Pair", true));
  EXPECT_EQ(Layer("Overlay").ChildCount(), 0);
}

TEST_F(ViewControllerTest, ABorrowedElementGoesBackToItsPage) {
  GoTo("A");
  Open("Borrower");
  EXPECT_EQ(Probe().Object().Parent(), &Layer("Overlay"));
  Close("Borrower");
  EXPECT_EQ(Probe().Object().Parent(), &Layer("Page"));
  // "+sSC" comes from A. The overlay taking the element and the page getting it back add one "+"
  // each, with no hiding in between.
  EXPECT_EQ(Probe().hooks, "+sSC++");
}

TEST_F(ViewControllerTest, LeavingAnOverlayThatIsNotUpHarmsNothing) {
  Open("Box");
  Close("Box");
  GoTo("A");
  GoTo("C");
  ViewElement* reused = Pages().GetCurrentViewPageElementByName("fade");
  // The copy that Box gave back now serves C, while the record of Box still points to it. Leaving
  // Box again must not hide what C shows.
  ASSERT_EQ(reused, Pages().GetViewPageElementByName("Box", "fade"));

  ExpectError("try to fix");
  // The leave logs an error but still completes, so whoever waits for its callback is not left
  // hanging.
  Overlay("Box").OnComplete(Note("left")).Leave();
  Open("Box");
  RunSeconds(1.f);
  EXPECT_EQ(trace, "left ");
  EXPECT_TRUE(reused->IsShowed());
  EXPECT_TRUE(Pages().IsOverPageLive("Box"));
}

TEST_F(ViewControllerTest, AShowWinsOverALeaveOfTheSameFrame) {
  for (const char* page : {"Box", "Right"}) {
    Open(page);
    // Both requests are made with no frame between them, and the overlay must stay up although the
    // leave came last.
    Overlay(page).SetReplayWhileSamePage(true).Show();
    Overlay(page).Leave();
    RunSeconds(1.f);
    EXPECT_TRUE(Pages().IsOverPageLive(page)) << page;
    EXPECT_GT(Layer("Overlay").ChildCount(), 0) << page;
    // A proper leave must still work afterwards, and leave no elements behind in the layer.
    Close(page);
    RunFrames(5);
    EXPECT_EQ(Layer("Overlay").ChildCount(), 0) << page;
  }
}

TEST_F(ViewControllerTest, AControllerDestroyedInMidChangeGivesWayToTheNext) {
  Pages().ChangePage("C", {}, {}, Note("never"));
  Overlay("Box").Show();
  // Far enough for both the page change and the overlay to be in progress when the controller
  // goes.
  RunFrames(3);
  Destroy(&Pages().Object());
  RunFrames();
  StartPages("t/design");
  GoTo("C");
  // The callback of the broken-off change must not run, neither at the destruction nor under the
  // next controller.
  EXPECT_EQ(trace, "");
  EXPECT_EQ(Layer("Page").ChildCount(), 1);
}

// The unique parts are made a share a frame from the controller's start. A screen asked for, or a page changed to,
// before they are all made makes the rest at once: what asks finds what it would have found with all made at start.
TEST_F(ViewControllerTest, UniquePartsAreMadeOverFramesAndAnyNeedOfThemMakesTheRestAtOnce) {
  constexpr int kParts = 60;
  std::string pages;
  for (int i = 0; i < kParts; ++i) {
    // Only the last part has the probe, so finding it requires that all 60 have been made.
    const char* probe = i + 1 == kParts ? R"(, "PageProbe": {})" : "";
    AddContent(Format("templates/t/u{}", i),
               Format(R"({{"rect": "stretch", "ViewElement": {{"IsUnique": true}}{}}})", probe));
    pages +=
        Format(R"({}{{"name": "P{}", "viewPageItems": [{{"viewElement": "@t/u{}", "parentPath": "UIRoot/Page"}}]}})",
               i ? "," : "", i, i);
  }
  AddContent("t/many",
             Format(R"({{"globalSetting": {{"ViewControllerObjectPath": "ViewController", "UIRoot": "@ui/root"}},
                                   "viewPages": [{}]}})",
                    pages));
  // Gives a new controller on the same design and checks that its parts are not yet complete,
  // without which the checks that follow would prove nothing.
  const auto restart = [this] {
    Destroy(&Pages().Object());
    RunFrames();
    StartPages("t/many");
    EXPECT_FALSE(Pages().AreUniquePartsMade());
  };

  restart();
  int frames = 1;
  // The limit of 10 keeps the loop finite if the parts are never finished, and the check after it
  // then fails.
  for (; !Pages().AreUniquePartsMade() && frames < 10; ++frames) RunFrames();
  // The count starts at 1, so 3 means that at least two more frames were needed.
  EXPECT_GE(frames, 3);
  EXPECT_TRUE(Pages().AreUniquePartsMade());

  restart();
  EXPECT_NE(Pages().GetInjectionInstance<PageProbe>(), nullptr);
  EXPECT_TRUE(Pages().AreUniquePartsMade());

  restart();
  // P0 needs one part, yet asking for it makes all the others too, before the request returns.
  ViewController::FullPageChanger().SetPage("P0").Show();
  EXPECT_TRUE(Pages().AreUniquePartsMade());
  Settle();
  EXPECT_EQ(Pages().currentViewPage->name, "P0");
}

using ViewElementTest = ViewControllerTest;

TEST_F(ViewElementTest, AGroupShowsItsChildrenAndWaitsForTheSlowest) {
  // A group with two child groups or elements. Manual is shown by hand only, and Animated takes
  // its times from its clips.
  ViewElement& outer = SpawnElement(R"({"base": "t/plain", "ViewElementGroup": {}, "children": [
    {"name": "Manual", "base": "t/plain", "ViewElementGroup": {"OnlyManualMode": true}, "children": [{"base": "t/fade"}]},
    {"name": "Animated", "ViewElement": {}, "Animator": {"controller": {"states": {
      "In": {"length": 0.4}, "Out": {"length": 0.5}}}}}]})");
  // The fade inside Manual belongs to Manual's own group, so the outer one counts two.
  EXPECT_EQ(outer.SelfViewElementGroup()->GetChildElement().size(), 2u);
  EXPECT_FLOAT_EQ(outer.GetInDuration(), 0.4f);
  EXPECT_FLOAT_EQ(outer.GetOutDuration(), 0.45f);

  outer.OnShow();
  SceneObject& manual = *outer.Object().Find("Manual");
  EXPECT_FALSE(manual.IsActive());
  // The argument marks the call as manual, which is what this group waits for.
  manual.GetComponent<ViewElement>()->OnShow(true);
  EXPECT_TRUE(manual.IsActive());

  // With false the element is not handed back to a pool, so after hiding it is still under the
  // Page layer.
  outer.OnLeave(false);
  // 0.35 s is short of the 0.45 s that leaving takes, and 0.2 s more is past it.
  RunSeconds(0.35f);
  EXPECT_TRUE(outer.Object().IsActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(outer.Object().IsActive());
  EXPECT_EQ(outer.Object().Parent(), &Layer("Page"));
}

// The transition lasts as long as the clip named for it, whatever state holds the clip.
TEST_F(ViewElementTest, AnAnimatedElementLastsAsLongAsTheClipNamedForItsTransition) {
  const struct {
    const char* states;
    float in, out;
  } cases[] = {
      {R"("Box_In": {"length": 2.6}, "Box_Out": {"length": 0.5})", 2.6f, 0.45f},
      {R"("In": {"length": 0.4}, "Box_In": {"length": 2.6}, "Lid_Out": {"length": 3})", 0.4f, 2.f},
      {R"("Idle": {"length": 1}, "Open": {"length": 1})", 0.f, 0.f},
  };
  for (const auto& c : cases) {
    ViewElement& element = SpawnElement(
        Format(R"({{"ViewElement": {{}}, "Animator": {{"controller": {{"states": {{{}}}}}}}}})", c.states));
    EXPECT_FLOAT_EQ(element.GetInDuration(), c.in) << c.states;
    EXPECT_FLOAT_EQ(element.GetOutDuration(), c.out) << c.states;
  }
}

TEST_F(ViewElementTest, AListenerThatThrowsStopsNoOther) {
  ViewElement& element = SpawnElement(R"({"base": "t/plain", "PageProbe": {}, "children": [{"PageProbe": {}}]})");
  // The probe on the element itself fails in OnBeforeShow. The error is logged, and the child's
  // probe must still get both of its calls.
  element.GetComponent<PageProbe>()->throws = true;
  ExpectError("probe failed");
  element.OnShow();
  EXPECT_EQ(element.Object().Child(0)->GetComponent<PageProbe>()->hooks, "sS");
}

TEST_F(ViewElementTest, ANegativeTweenTimeLeavesAndShowsAgain) {
  ViewElement* element = ViewElementRequestedPool(Template("fade")).Request(Layer("Page"));
  // With a negative time the element leaves its old place first, so right after the call it is
  // still under Page, and it appears under Top later.
  element->ChangePage(true, &Layer("Top"), -1.f);
  EXPECT_EQ(element->Object().Parent(), &Layer("Page"));
  RunSeconds(1.f);
  // Leaving on the way to a new place must not have queued the element for recovery, or this call
  // would take it away.
  Pages().runtimePool->RecoveryQueuedViewElement();
  EXPECT_EQ(element->Object().Parent(), &Layer("Top"));
  EXPECT_TRUE(element->Object().IsActive());
}

TEST_F(ViewElementTest, UnevenMarginsSurviveThePlacement) {
  ViewElement& element = SpawnElement(
      R"({"rect": {"anchor": "stretch", "margin": [10, 40, 30, 20]}, "ViewElement": {}, "ViewMarginFixer": {}})");
  element.ChangePage(true, &Layer("Top"));
  // The margins run left, top, right, bottom. Left 10 and bottom 20 give the lower corner, and
  // right 30 and top 40 count inwards from the upper one, so they turn negative.
  EXPECT_EQ(element.GetRect().OffsetMin(), Vec2(10.f, 20.f));
  EXPECT_EQ(element.GetRect().OffsetMax(), Vec2(-30.f, -40.f));
}

TEST_F(ViewElementTest, CopiesAreFiledFiveAFrameAndThenReused) {
  int recovered = 0;
  ViewElementRequestedPool rows(Template("plain"), [&](ViewElement&) { ++recovered; });
  const ViewElement* oldest = rows.Request(Layer("Page"));
  while (rows.GetCurrentInUseViewElementCount() < 12) rows.Request(Layer("Page"));
  rows.RecoveryAll();
  // The callback runs for each of the 12 copies at once, before any of them is filed.
  EXPECT_EQ(recovered, 12);

  Pages().runtimePool->RecoveryQueuedViewElement();
  // Of 12 copies, the call above files five and each frame five more, which leaves 7, 2 and 0. The
  // search skips inactive objects, so it finds those still waiting.
  for (const size_t waiting : {7u, 2u, 0u}) {
    EXPECT_EQ(Pages().viewElementPool->Object().GetComponentsInChildren<ViewElement>().size(), waiting);
    RunFrames();
  }
  // The copies come back in the order in which they were filed, the oldest first.
  EXPECT_EQ(rows.Request(Layer("Page")), oldest);
}

TEST_F(ViewElementTest, ASecondFinishNeitherFilesTwiceNorHidesANewUse) {
  AddContent("templates/t/custom", R"({"rect": {}, "ViewElement": "Custom"})");
  ViewElementRequestedPool rows(Template("custom"));
  ViewElement* element = rows.Request(Layer("Page"));
  Callback<> finish;
  // A custom element leaves when its handler calls the callback it was given. The test keeps that
  // callback to call it late, and more than once.
  element->OnLeaveHandle.Add(this, [&](Callback<> given) { finish = given; });
  rows.RecoveryAll(false);
  Pages().runtimePool->RecoveryQueuedViewElement();
  finish();
  Pages().runtimePool->RecoveryQueuedViewElement();

  EXPECT_EQ(rows.Request(Layer("Page")), element);
  // Had the element been filed twice, the pool would hand it out here a second time while it is in
  // use.
  EXPECT_NE(rows.Request(Layer("Page")), element);
  // A finish left over from the earlier leave arrives when the element is in use again, and must
  // neither hide nor move it.
  finish();
  EXPECT_TRUE(element->IsShowed());
  EXPECT_EQ(element->Object().Parent(), &Layer("Page"));
}

}  // namespace
}  // namespace lf
