// The one asset of global tuning values (content/design/GlobalGameSetting.json), and the slow motion that follows a
// hit.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "foundation/AssetSingleton.h"

namespace lf {

class GlobalGameSetting : public AssetSingleton<GlobalGameSetting> {
 public:
  struct BarColorUsage {
    std::string spineSkinName;
    Color barColorGradientA;
    Color barColorGradientB;
    Color bubbleLineColor;

    static void Describe(Type<BarColorUsage>& t);
  };

  // Play field, in world units
  Vec2 GameSize = {2.1f, 3.f};           // x is the half width
  Vec3 playerAnchor = {0.f, 1.8f, 0.f};  // where the anchored touch control holds the hero
  Vec2 controlYLimit;                    // lowest and highest y under that control
  Vec2 playerInputOffset = {0.5f, 0.5f};
  float heroY = 1.8f;
  float monsterAttackYOffset = 1.2f;
  float monsterSpawnY = -7.f;
  float recycleY = 15.f;

  // Speeds
  float fallingSpeed = 10.f;
  float heroMaxXSpeed = 10.f;
  float stageObjectSpeedWhenFlyingFast = 1.5f;  // factor
  float stageObjectSpeedWhenFlyingSlow = 0.1f;  // factor

  // Combat
  float heroRecoverDuration = 0.5f;  // seconds between two recovery ticks
  float weakAtkRatio = 0.f;          // share of damage that a weakened attacker loses
  float vulnerableRatio = 0.f;       // share of damage that a vulnerable target takes on top
  float poisonInterval = 3.f;        // seconds
  int unitCoinSpawnCoinRatio = 2;    // coins dropped for each unit of coin weight

  // Floating texts: smallest and largest size
  Vec2 floatingTextFontSizeRange_Player = {7.f, 10.f};
  Vec2 floatingTextFontSizeRange_StageObject = {7.f, 10.f};
  float floatingTextFontSizeCriticalScale = 1.2f;

  // Prices and prizes
  int freeUnlockTime = 300;      // seconds
  int continueIAPConsume = 100;  // premium currency for continuing a failed run
  float moonGachaRate = 0.1f;
  Color currencyNotEnouthColor = {1.f, 0.f, 0.f, 1.f};

  // Hit slow motion
  float slowMoBase = 0.f;                        // the time scale at its start
  float slowMoDuration = 0.1f;                   // unscaled seconds
  Curve slowMoCurve = Curve::Between(0.f, 1.f);  // must end at 1, or the game stays slowed
  bool isTriggerOnKilled = true;
  bool isTriggerOnNotKilled = true;

  // Not read by the game
  float monsterBaseGetHurtOnAttackRatio = 0.5f;
  float monsterWantToLeaveRatio = 0.5f;
  float dmgReductionRatio = 0.5f;
  float dmgReductionUnitHpValueRate = 6.f;
  int UnlockKeyRequireTime = 3600;
  int chestUnlockKeyMax = 24;
  int ChapterLevelRatio = 5;
  std::vector<BarColorUsage> barColorSetting;
  static constexpr Color pushColor = {1.f, 1.f, 1.f, 1.f};
  static constexpr const char* TutorialChestRareID = "Stone_New_First";

  static void Describe(Type<GlobalGameSetting>& t);

  // The ratio is the relative size of the hit or heal, from 0 to 1.
  float GetFontSizePlayer(float ratio, bool isCritical) const;
  float GetFontSizeStageObject(float ratio, bool isCritical) const;

  // Drops the time scale and lets it recover. One that is still running is completed first.
  void DoSlowMo(bool isKilled);

 private:
  float FontSize(Vec2 range, float ratio, bool isCritical) const;

  Tween slowMoTween;
};

}  // namespace lf
