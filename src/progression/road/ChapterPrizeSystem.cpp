#include "progression/road/ChapterPrizeSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<ChapterPrizeSystem> registered;

}  // namespace
}  // namespace lf
