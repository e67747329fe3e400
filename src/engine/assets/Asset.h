// Design data that is shared by reference: a table, a row, an animation. Held by std::shared_ptr.
//
// In content an asset is its file's address ("design/stones"), a named asset inside a file ("design/stones#Ember"),
// or written in place. "type" names its class (needed where the member's own class is not meant), and "base" is the
// address of a file whose values it starts from.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace lf {

template <class T>
class Type;

class Asset : public Tracked, public std::enable_shared_from_this<Asset> {
 public:
  // The last part of its address unless the content says otherwise.
  std::string name;

  std::string DebugName() const override { return Tracked::DebugName() + " " + name; }

  using DescribedRoot = Asset;
  static void Describe(Type<Asset>& t);
};

}  // namespace lf
