#include "economy/store/StoreSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<StoreSystem> registered;

}  // namespace
}  // namespace lf
