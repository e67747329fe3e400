/*
 * Turns page events into one-shot sounds: each handler calls Play with its timing, and Play passes
 * the path of the first matching module to the AudioController if playOnAwake and the
 * interactability checks allow it.
 */
#include "app/audio/SimpleSFXPlayer.h"

#include <algorithm>

#include "app/audio/AudioController.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Selectable.h"

namespace lf {
namespace {
const RegisterTypes<SimpleSFXPlayer> registered;
}

void SimpleSFXPlayer::PlayerModule::Describe(Type<PlayerModule>& t) {
  t.Field("playTiming", &PlayerModule::playTiming).Field("_audioName", &PlayerModule::_audioName);
}

// The shorthand lets content write the bare list of modules, as in the header's example, and leave
// the other fields at their defaults.
void SimpleSFXPlayer::Describe(Type<SimpleSFXPlayer>& t) {
  t.Field("m_Interactable", &SimpleSFXPlayer::m_Interactable)
      .Field("playOnAwake", &SimpleSFXPlayer::playOnAwake)
      .Field("playerModules", &SimpleSFXPlayer::playerModules)
      .Shorthand("playerModules");
}

// An object without a Selectable is judged by the flag and the groups alone.
bool SimpleSFXPlayer::IsInteractable() const {
  const Selectable* control = GetComponent<Selectable>();
  return m_Interactable && (!control || control->IsInteractableSelf()) && CanvasGroup::AllowsInteraction(Object());
}

void SimpleSFXPlayer::Play(PlayTiming timing) const {
  const auto found = std::ranges::find(playerModules, timing, &PlayerModule::playTiming);
  // Tested before Instance is called, so a timing without a module, or a hide after quitting has
  // cleared playOnAwake, does not touch the controller.
  if (found != playerModules.end() && playOnAwake && IsInteractable()) {
    AudioController::Instance().PlayOneShot(found->_audioName);
  }
}

}  // namespace lf
