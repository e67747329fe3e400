#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace lf {

std::string Tracked::DebugName() const { return TypeName(typeid(*this)); }

std::string Owner::DebugName() const {
  if (!life) return "the game";
  return life->target ? life->target->DebugName() : "a destroyed object";
}

void detail::ThrowEmptyRef(bool wasSet) {
  throw std::logic_error(wasSet ? "Use of a destroyed object" : "Use of a reference that is not set");
}

}  // namespace lf
