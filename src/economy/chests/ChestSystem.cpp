#include "economy/chests/ChestSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<ChestSystem> registered;

}  // namespace
}  // namespace lf
