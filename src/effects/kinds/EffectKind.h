// The table of effect kinds: what a level is worth, how far a sum may go, and which class acts for the kind.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "effects/EffectType.h"

namespace lf {

class EffectBase;

struct EffectKind {
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  std::shared_ptr<EffectBase> (*create)();
  // The value of one level. Some trigger kinds have no value.
  std::optional<float> unit;
  // Sums are clamped between 0 and this.
  float sumLimit = kUnlimited;
  // From this sum on a new effect of the kind is refused.
  float maxEffectValue = kUnlimited;

  // Throws for a number that is no kind.
  static const EffectKind& Of(EffectType type);
  // The kind's name in terms, placeholders and log lines: "Effect_Atk_Ratio".
  static std::string ClassName(EffectType type);
};

}  // namespace lf
