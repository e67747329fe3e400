#include "effects/skill/ProactiveSkillController.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<ProactiveSkillController> registered;

}  // namespace
}  // namespace lf
