// The hero's stats, a row for each.
#pragma once

#include <vector>

#include "effects/EffectInfo.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

// TODO: the rows.
class UI_CharacterInfoValueList : public ViewElementLifeCycle {
 public:
  void FreshInfoAndUI(bool /*juicy*/) {}
  // Shows what the stats would be with these effects.
  void SetAddtiveEffectInfoAndFresh(const std::vector<EffectInfo>& /*effectInfos*/) {}
};

}  // namespace lf
