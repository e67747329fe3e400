// The station at which a row of blessings rises towards the hero, who takes the one in its lane.
#pragma once

#include <memory>
#include <vector>

#include "foundation/SceneSingleton.h"

namespace lf {

class MeditationItemDataUsage;

// TODO: the visit, the draw of blessings, spawning the row and granting the blessing.
class PowerUpController : public SceneSingleton<PowerUpController> {
 public:
  bool isInStation = false;

  void SetInStation(bool value) { isInStation = value; }
  void AddMeditation(const std::vector<std::shared_ptr<MeditationItemDataUsage>>& /*itemList*/) {}
};

}  // namespace lf
