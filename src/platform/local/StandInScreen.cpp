#include "platform/local/StandInScreen.h"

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
    screen = &object.RequireComponent<StandInScreen>();
  }
  return *screen;
}

}  // namespace lf
