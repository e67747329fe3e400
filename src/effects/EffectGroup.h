// A named set of effects that a designer keeps at hand. The game itself loads none.
#pragma once

#include "data/QueryableData.h"
#include "effects/EffectInfo.h"

namespace lf {

class EffectGroup : public QueryableData {
 public:
  std::string title;
  std::string description;
  std::vector<EffectInfo> effects;

  static void Describe(Type<EffectGroup>& t);
  std::string GetID() const override { return name; }
};

}  // namespace lf
