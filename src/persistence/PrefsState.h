// A snapshot of preference entries as three parallel lists, for design tooling. The game neither reads nor writes one.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"

namespace lf {

class PrefsState : public Asset {
 public:
  LF_NESTED_ENUM(ValueType, String = 0, Int = 1, Float = 2, Bool = 3);

  std::vector<std::string> PPKeys;
  std::vector<ValueType> ValueTypes;
  std::vector<std::string> StringValues;

  static void Describe(Type<PrefsState>& t);
};

}  // namespace lf
