#include "economy/chests/CrownCollectSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<CrownCollectSystem> registered;

}  // namespace
}  // namespace lf
