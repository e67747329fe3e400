#include "economy/passes/VIPFunctionManager.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<VIPFunctionManager> registered;

}  // namespace
}  // namespace lf
