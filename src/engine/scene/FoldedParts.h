// A component that stands in for objects below its own: parts that were folded into it and have no components of their
// own. Paths lead into them as they would into objects, and their members are found as those of the components that
// they replace.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace lf {

class IFoldedParts {
 public:
  virtual ~IFoldedParts() = default;
  virtual int FoldedCount() const = 0;
  // -1 for a part straight below the holder's object. A part comes after its parent.
  virtual int FoldedParent(int part) const = 0;
  virtual const std::string& FoldedName(int part) const = 0;
  // The part as a component of that type would show it, or as its object and transform for an empty name; nothing if
  // the part has no such component.
  virtual std::optional<AnyObject> FoldedAs(int part, std::string_view component) = 0;
};

// What content refers to by name: the objects and components that a reference or a bound call of a template leads to,
// while one is being built. Parts that something refers to are never folded.
namespace ContentReferences {
// Counts while it lives; what was noted is forgotten when the outermost ends.
class Noting {
 public:
  Noting();
  ~Noting();
  Noting(const Noting&) = delete;
  Noting& operator=(const Noting&) = delete;
};
void Note(const Tracked* target);
bool IsNoted(const Tracked* target);
}  // namespace ContentReferences

}  // namespace lf
