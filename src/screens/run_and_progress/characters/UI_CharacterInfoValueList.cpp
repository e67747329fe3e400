#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<UI_CharacterInfoValueList> registered;
}
}  // namespace lf
