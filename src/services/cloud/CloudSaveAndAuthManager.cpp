#include "services/cloud/CloudSaveAndAuthManager.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<CloudSaveAndAuthManager> registered;

}  // namespace
}  // namespace lf
