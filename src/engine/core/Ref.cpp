#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Slabs.h"
#include "engine/core/TypeName.h"

namespace lf {

std::shared_ptr<Tracked::Life> Tracked::NewLife(const Tracked* target) {
  // Side by side with the others and with nothing else between them, as a frame reads them object after object.
  return std::allocate_shared<Life>(Slabs::ApartAllocator<Life>(), Life{target});
}

std::string Tracked::DebugName() const { return TypeName(typeid(*this)); }

std::string Owner::DebugName() const {
  if (!life) return "the game";
  return life->target ? life->target->DebugName() : "a destroyed object";
}

void detail::ThrowEmptyRef(bool wasSet) {
  throw std::logic_error(wasSet ? "Use of a destroyed object" : "Use of a reference that is not set");
}

}  // namespace lf
