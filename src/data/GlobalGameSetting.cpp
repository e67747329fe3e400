#include "data/GlobalGameSetting.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<GlobalGameSetting> registered;

}  // namespace

void GlobalGameSetting::BarColorUsage::Describe(Type<BarColorUsage>& t) {
  t.Field("spineSkinName", &BarColorUsage::spineSkinName)
      .Field("barColorGradientA", &BarColorUsage::barColorGradientA)
      .Field("barColorGradientB", &BarColorUsage::barColorGradientB)
      .Field("bubbleLineColor", &BarColorUsage::bubbleLineColor);
}

void GlobalGameSetting::Describe(Type<GlobalGameSetting>& t) {
  using Self = GlobalGameSetting;
  t.Field("GameSize", &Self::GameSize)
      .Field("playerAnchor", &Self::playerAnchor)
      .Field("controlYLimit", &Self::controlYLimit)
      .Field("playerInputOffset", &Self::playerInputOffset)
      .Field("heroY", &Self::heroY)
      .Field("monsterAttackYOffset", &Self::monsterAttackYOffset)
      .Field("monsterSpawnY", &Self::monsterSpawnY)
      .Field("recycleY", &Self::recycleY)
      .Field("fallingSpeed", &Self::fallingSpeed)
      .Field("heroMaxXSpeed", &Self::heroMaxXSpeed)
      .Field("stageObjectSpeedWhenFlyingFast", &Self::stageObjectSpeedWhenFlyingFast)
      .Field("stageObjectSpeedWhenFlyingSlow", &Self::stageObjectSpeedWhenFlyingSlow)
      .Field("heroRecoverDuration", &Self::heroRecoverDuration)
      .Field("weakAtkRatio", &Self::weakAtkRatio)
      .Field("vulnerableRatio", &Self::vulnerableRatio)
      .Field("poisonInterval", &Self::poisonInterval)
      .Field("unitCoinSpawnCoinRatio", &Self::unitCoinSpawnCoinRatio)
      .Field("floatingTextFontSizeRange_Player", &Self::floatingTextFontSizeRange_Player)
      .Field("floatingTextFontSizeRange_StageObject", &Self::floatingTextFontSizeRange_StageObject)
      .Field("floatingTextFontSizeCriticalScale", &Self::floatingTextFontSizeCriticalScale)
      .Field("freeUnlockTime", &Self::freeUnlockTime)
      .Field("continueIAPConsume", &Self::continueIAPConsume)
      .Field("moonGachaRate", &Self::moonGachaRate)
      .Field("currencyNotEnouthColor", &Self::currencyNotEnouthColor)
      .Field("slowMoBase", &Self::slowMoBase)
      .Field("slowMoDuration", &Self::slowMoDuration)
      .Field("slowMoCurve", &Self::slowMoCurve)
      .Field("isTriggerOnKilled", &Self::isTriggerOnKilled)
      .Field("isTriggerOnNotKilled", &Self::isTriggerOnNotKilled)
      .Field("monsterBaseGetHurtOnAttackRatio", &Self::monsterBaseGetHurtOnAttackRatio)
      .Field("monsterWantToLeaveRatio", &Self::monsterWantToLeaveRatio)
      .Field("dmgReductionRatio", &Self::dmgReductionRatio)
      .Field("dmgReductionUnitHpValueRate", &Self::dmgReductionUnitHpValueRate)
      .Field("UnlockKeyRequireTime", &Self::UnlockKeyRequireTime)
      .Field("chestUnlockKeyMax", &Self::chestUnlockKeyMax)
      .Field("ChapterLevelRatio", &Self::ChapterLevelRatio)
      .Field("barColorSetting", &Self::barColorSetting);
}

float GlobalGameSetting::GetFontSizePlayer(float ratio, bool isCritical) const {
  return FontSize(floatingTextFontSizeRange_Player, ratio, isCritical);
}

float GlobalGameSetting::GetFontSizeStageObject(float ratio, bool isCritical) const {
  return FontSize(floatingTextFontSizeRange_StageObject, ratio, isCritical);
}

float GlobalGameSetting::FontSize(Vec2 range, float ratio, bool isCritical) const {
  const float size = Lerp(range.x, range.y, std::isnan(ratio) ? 0.f : Clamp01(ratio));
  return isCritical ? size * floatingTextFontSizeCriticalScale : size;
}

void GlobalGameSetting::DoSlowMo(bool isKilled) {
  if (!(isKilled ? isTriggerOnKilled : isTriggerOnNotKilled)) return;
  slowMoTween.Complete();
  slowMoTween =
      TweenValue(Owner::Forever(), slowMoBase, 1.f, slowMoDuration, Time::SetScale).SetEase(slowMoCurve).SetUnscaled();
}

}  // namespace lf
