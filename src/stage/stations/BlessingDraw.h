// Drawing and taking blessings, which three stations share.
#pragma once

#include <optional>

#include "stage/stations/MeditationItemData.h"

namespace lf {

// Different blessings at the level of the hero's meditation points, leaving out those that could add nothing more.
// Without a count it draws two, or three for a hero with the effect for it. Gives fewer when the group runs out.
Blessings DrawBlessings(const MeditationItemDataGroup& group, std::optional<int> count = {},
                        const std::vector<std::string>& excludedIds = {});

// Gives the hero their effects, under that tag, and lists them among the run's blessings.
void TakeBlessings(const Blessings& blessings, const std::string& tag);

}  // namespace lf
