#include "run/visuals/FloatingTextPoolManager.h"

#include "engine/reflect/Type.h"
#include "engine/text/WorldText.h"
#include "foundation/helpers/FlagsHelper.h"
#include "foundation/pools/ObjectPool.h"
#include "run/visuals/FloatingTextLabel.h"

namespace lf {
namespace {

using TextType = FloatingTextPoolManager::FloatingTextType;

const RegisterTypes<FloatingTextPoolManager> registered;

// The most notable first.
constexpr std::pair<DamageTypeFlag, TextType> kTextOfDamage[] = {
    {DamageTypeFlag::CritCritical, TextType::PLAYER_CRIT_CRITICAL},
    {DamageTypeFlag::Critical, TextType::PLAYER_CRIT},
    {DamageTypeFlag::Special, TextType::PLAYER_SPECIAL},
    {DamageTypeFlag::Attack, TextType::PLAYER_ATTACK},
};

}  // namespace

void FloatingTextPoolManager::Describe(Type<FloatingTextPoolManager>& t) {
  t.Field("poolQuery", &FloatingTextPoolManager::poolQuery);
}

ObjectPool& FloatingTextPoolManager::GetFloatingTextPoolByType(FloatingTextType type) {
  const auto& pools = Instance().poolQuery;
  const auto found = pools.find(type);
  if (found == pools.end()) Throw("Can't not find pool by type : {}", type);
  return *found->second;
}

FloatingTextLabel& FloatingTextPoolManager::PlayFloatingText(FloatingTextType type, Vec3 position,
                                                             std::string_view text) {
  ObjectPool& pool = GetFloatingTextPoolByType(type);
  FloatingTextLabel& label = *pool.ReUse<FloatingTextLabel>(position);
  label.Play({&pool, [&pool](SceneObject& finished) { pool.Recovery(finished); }});
  label.SetText(text);
  return label;
}

FloatingTextLabel& FloatingTextPoolManager::PlayFloatingText(FloatingTextType type, Vec3 position, float number) {
  return PlayFloatingText(type, position, std::to_string(RoundToInt(number)));
}

FloatingTextLabel& FloatingTextPoolManager::PlayFloatingText(FloatingTextType type, Vec3 position, float number,
                                                             float fontSize) {
  FloatingTextLabel& label = PlayFloatingText(type, position, number);
  label.TextComponent().SetFontSize(fontSize);
  return label;
}

void FloatingTextPoolManager::PlayMissFloatingText(Vec3 position) {
  PlayFloatingText(TextType::PLAYER_MISS, position, "Miss");
}

void FloatingTextPoolManager::PlayBlockFloatingText(Vec3 position) {
  PlayFloatingText(TextType::PLAYER_BLOCK, position, "Block");
}

TextType FloatingTextPoolManager::Get_Default_FloatingTextType_By_DamageTypeFlag(DamageTypeFlag damageType) {
  for (const auto& [flag, type] : kTextOfDamage) {
    if (FlagsHelper::IsSet(damageType, flag)) return type;
  }
  Throw<std::invalid_argument>("Can't convert DamageType to FloatingTextType: {}", damageType);
}

}  // namespace lf
