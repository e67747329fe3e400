#include "screens/run_and_progress/characters/CharacterInfoViewManager.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<CharacterInfoViewManager> registered;

}  // namespace
}  // namespace lf
