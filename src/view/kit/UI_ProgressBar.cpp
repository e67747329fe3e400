#include "view/kit/UI_ProgressBar.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<UI_ProgressBar> registered;
}
}  // namespace lf
