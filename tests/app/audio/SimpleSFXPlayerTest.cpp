/*
 * Checks when the sound component plays, by spawning small scenes from JSON and counting the
 * mixer's starts. Showing, hiding and pressing are the triggers; a press passes through the real
 * input queue and the UI's interactable state.
 */
#include "app/audio/AudioDefine.h"
#include "engine/app/Input.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Selectable.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using namespace AudioDefine::Events;

class SimpleSFXPlayerTest : public EngineTest {
 protected:
  static int Count(SoundId id) { return Mixer::Get().PlayCount(id); }

  // How many sounds one press on the middle of the screen makes.
  int Tap() {
    // PlayCount is a running total, so the presses of earlier calls are subtracted.
    const int before = Count(UI_BtnGeneric);
    Input::PostPointerMove({0.5f, 0.5f});
    Input::PostPointerButton(true);
    Input::PostPointerButton(false);
    // The press and release are both queued before a frame runs, so the frames that follow must
    // handle the whole tap.
    RunFrames(3);
    return Count(UI_BtnGeneric) - before;
  }
};

TEST_F(SimpleSFXPlayerTest, TheFirstShowingIsHeardOnlyIfContentAsks) {
  SceneObject& quiet = Spawn(R"({ "SimpleSFXPlayer": [{ "playTiming": "OnShown", "_audioName": "UI/ChestOpen" },
                                                      { "playTiming": "OnHidden", "_audioName": "UI/ChestDrop" }] })");
  Spawn(R"({ "SimpleSFXPlayer": { "playOnAwake": true, "playerModules": [{ "_audioName": "UI/StoneGet" }] } })");
  RunFrames();
  // Both objects were shown by being spawned, yet the one without playOnAwake stays silent.
  EXPECT_EQ(Count(UI_ChestOpen), 0);
  EXPECT_EQ(Count(UI_StoneGet), 1);

  quiet.SetActive(false);
  quiet.SetActive(true);
  // No frame runs between the switches and these counts, so hiding and showing must start their
  // sounds at once.
  EXPECT_EQ(Count(UI_ChestDrop), 1);
  EXPECT_EQ(Count(UI_ChestOpen), 1);
}

TEST_F(SimpleSFXPlayerTest, APressPlaysItsFirstModuleWhileTheButtonAndItsGroupsAllowIt) {
  SceneObject& page = Spawn(R"({ "rect": {}, "Canvas": {}, "CanvasGroup": {}, "children": [
    { "name": "Button", "Image": {}, "Button": {}, "CanvasGroup": {},
      "SimpleSFXPlayer": [{ "playTiming": "OnClickDown", "_audioName": "UI/BtnGeneric" },
                          { "playTiming": "OnClickDown", "_audioName": "UI/MenuSwitch" }] }] })");
  Selectable& button = *page.GetComponentInChildren<Selectable>();
  RunFrames();
  EXPECT_EQ(Tap(), 1);
  EXPECT_EQ(Count(UI_MenuSwitch), 0);

  button.SetInteractable(false);
  EXPECT_EQ(Tap(), 0);
  button.SetInteractable(true);
  page.GetComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_EQ(Tap(), 0);
  // The page's group is still disabled here; the button's own group cuts itself off from it, and
  // the press sounds again.
  button.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  EXPECT_EQ(Tap(), 1);
}

}  // namespace
}  // namespace lf
