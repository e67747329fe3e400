// Hands out the floating texts of a fight, from one pool for each kind.
#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "engine/core/Enum.h"
#include "foundation/SceneSingleton.h"
#include "run/HitModel.h"

namespace lf {

class FloatingTextLabel;
class ObjectPool;

class FloatingTextPoolManager : public SceneSingleton<FloatingTextPoolManager> {
 public:
  LF_NESTED_ENUM(FloatingTextType, PLAYER_ATTACK = 1, PLAYER_CRIT = 2, PLAYER_SPECIAL = 4, PLAYER_GET_HIT = 8,
                 PLAYER_HEAL = 16, PLAYER_MISS = 32, PLAYER_CRIT_CRITICAL = 64, PLAYER_BLOCK = 128);

  std::map<FloatingTextType, Ref<ObjectPool>> poolQuery;

  static ObjectPool& GetFloatingTextPoolByType(FloatingTextType type);
  static FloatingTextLabel& PlayFloatingText(FloatingTextType type, Vec3 position, std::string_view text);
  static FloatingTextLabel& PlayFloatingText(FloatingTextType type, Vec3 position, float number);
  static FloatingTextLabel& PlayFloatingText(FloatingTextType type, Vec3 position, float number, float fontSize);
  static void PlayMissFloatingText(Vec3 position);
  static void PlayBlockFloatingText(Vec3 position);
  // Throws for flags that no text stands for.
  static FloatingTextType Get_Default_FloatingTextType_By_DamageTypeFlag(DamageTypeFlag damageType);

  static void Describe(Type<FloatingTextPoolManager>& t);

 private:
  struct Launch {
    Vec3 position;
    float time;
  };
  // The line, from 0, at which a text that starts here shows: one above each that has just started beside it, so that
  // numbers side by side never read as one, such as "20" and "19" as "2019".
  int LineFor(Vec3 position);

  std::deque<Launch> recentLaunches;
};

}  // namespace lf
