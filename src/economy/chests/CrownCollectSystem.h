// Counts the stars that the player collects, and pays out a chest for a full crown of them.
#pragma once

#include <string>

#include "foundation/SceneSingleton.h"

namespace lf {

class CrownCollectSystem : public SceneSingleton<CrownCollectSystem> {
 public:
  static constexpr int maxStar = 10;

  std::string ChestId;  // the kind that is paid out
  int CurrentStar = 0;

  static void Describe(Type<CrownCollectSystem>& t);
  void Init();

  bool IsAvaliableCollect() const { return CurrentStar >= maxStar; }
  // Stars beyond a full crown are lost.
  void AddStar(int star);
  // Opens the chest and shows it. Nothing happens before the crown is full.
  void GetReward();

 private:
  bool isInit = false;
};

}  // namespace lf
