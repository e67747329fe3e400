/*
 * Creates the overlay screen on first use and decides who gets the back key. The instance is held
 * per game, and its back key handler is registered once, together with the object.
 */
#include "platform/local/StandInScreen.h"

#include "engine/app/Engine.h"
#include "engine/app/Input.h"
#include "engine/assets/Assets.h"
#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {

const RegisterTypes<StandInScreen> registered;

struct LiveScreen {
  Ref<StandInScreen> screen;
};

}  // namespace

void StandInScreen::Describe(Type<StandInScreen>& t) {
  t.Field("toast", &StandInScreen::toast)
      .Field("snackBar", &StandInScreen::snackBar)
      .Field("dialog", &StandInScreen::dialog)
      .Field("ad", &StandInScreen::ad);
}

StandInScreen& StandInScreen::Get() {
  Ref<StandInScreen>& screen = PerGame<LiveScreen>().screen;
  if (!screen) {
    const SceneObject& original = Assets::Template("platform/screen");
    SceneObject& object = *Instantiate(original);
    object.name = original.name;
    Scenes::KeepAcrossScenes(object);
    StandInScreen* made = &object.RequireComponent<StandInScreen>();
    screen = made;
    // Before any page looks at the key.
    Engine::On(FramePhase::Input).Add(made, [made] { made->AnswerBackKey(); });
  }
  return *screen;
}

void StandInScreen::AnswerBackKey() {
  if (!dialog->IsShown() && !ad->IsShown()) return;
  // The press is taken only after a panel is known to be up; otherwise it stays for the game. A
  // dialog without a back button still uses up the press, and nothing closes.
  if (!Input::TakeBackPress()) return;
  // The dialog lies over the advertisement.
  if (dialog->IsShown()) return dialog->AnswerBack();
  ad->Close();
}

}  // namespace lf
