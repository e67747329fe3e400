#include "progression/generator/GeneratorSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<GeneratorSystem> registered;

}  // namespace
}  // namespace lf
