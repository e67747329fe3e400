#include "economy/store/Buyable.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<Buyable> registered;
}
}  // namespace lf
