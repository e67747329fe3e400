#include "economy/promotions/PromotePageManager.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<PromotePageManager> registered;

}  // namespace
}  // namespace lf
