#include "run/visuals/FloatingTextPoolManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/text/WorldText.h"
#include "foundation/helpers/FlagsHelper.h"
#include "foundation/pools/ObjectPool.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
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

// World units and seconds: a text stays near its place, still plain to read, for about this long before it has floated
// clear (of its 0.75 s), and one line of the largest number is about this high.
constexpr float kNearX = 1.4f;
constexpr float kNearY = 1.f;
constexpr float kStackSeconds = 0.5f;
constexpr float kLineHeight = 0.8f;
// Beyond that many lines the stack starts again at the bottom, where the first text has gone by then.
constexpr int kLines = 3;
// Half of a number of two or three digits, and how far past the field's side the walls leave room for it.
constexpr float kTextHalfWidth = 0.5f;
constexpr float kEdgeLeeway = 1.f;

// The least scale that a label's curve gives it while it floats, and the scale halfway: an offset inside the label is
// multiplied by them.
float LeastScale(const FloatingTextLabel& label) {
  float least = 1.f;
  for (int step = 0; step <= 20; ++step)
    least = std::min(least, label.scaleCurve.Evaluate(static_cast<float>(step) / 20.f));
  return std::max(least, 0.1f);
}

// World units: a text that would start over the hero's body starts beside it, on the side that it was started on, so
// that it neither hides the hero nor runs into the hero's own numbers. The body reaches this far above and, with the
// lantern, below the hero's place.
constexpr float kHeroClearX = 0.9f;
constexpr float kHeroAbove = 0.6f;
constexpr float kHeroBelow = 1.6f;

// How far a text that starts at `start.x` and rises from `low` to `high` must move sideways to be clear of the hero,
// to the right or the left of it.
float AsideOfTheHero(float start, float low, float high, bool toTheRight) {
  const Hero* hero = GamePlayController::Instance().hero.Get();
  if (!hero) return 0.f;
  const Vec3 heroAt = hero->GetTransform().Position();
  const float dx = start - heroAt.x;
  if (std::abs(dx) >= kHeroClearX || high <= heroAt.y - kHeroBelow || low >= heroAt.y + kHeroAbove) return 0.f;
  return (toTheRight ? kHeroClearX : -kHeroClearX) - dx;
}

float MiddleScale(const FloatingTextLabel& label) { return std::max(label.scaleCurve.Evaluate(0.5f), 0.1f); }

}  // namespace

int FloatingTextPoolManager::LineFor(Vec3 position) {
  const float now = Time::Now();
  std::erase_if(recentLaunches,
                [&](const Launch& launch) { return now - launch.time > kStackSeconds || now < launch.time; });
  const auto isNear = [&](const Launch& launch) {
    return std::abs(launch.position.x - position.x) < kNearX && std::abs(launch.position.y - position.y) < kNearY;
  };
  const auto line = static_cast<int>(std::ranges::count_if(recentLaunches, isNear)) % kLines;
  recentLaunches.push_back({position, now});
  return line;
}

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
  // The label floats from where it was asked to; what it shows stands a line higher for each text just started beside
  // it, beside the hero rather than over it, and one whose drift would carry it past the field's side is held back
  // inside by the overshoot.
  const float drift = label.offsetXCurve.Evaluate(1.f);
  const auto inwardWith = [&](float shift) {
    const float end = position.x + drift + shift;
    const float overshoot = std::abs(end) + kTextHalfWidth - (GamePlayController::GameSize().x + kEdgeLeeway);
    return overshoot > 0.f ? -std::copysign(overshoot, end) : 0.f;
  };
  const float inward = inwardWith(0.f);
  const float lift = static_cast<float>(Instance().LineFor(position)) * kLineHeight;
  const float start = position.x + label.offsetXCurve.Evaluate(0.f) + inward;
  const float low = position.y + lift + label.offsetYCurve.Evaluate(0.f);
  const float high = position.y + lift + label.offsetYCurve.Evaluate(1.f);
  const Ref<Hero>& hero = GamePlayController::Instance().hero;
  const bool isRightOfTheHero = !hero || start >= hero->GetTransform().Position().x;
  float aside = AsideOfTheHero(start, low, high, isRightOfTheHero);
  // Beside the hero at the field's side there is room only on the hero's other side.
  if (aside != 0.f && inwardWith(inward + aside) != 0.f) aside = AsideOfTheHero(start, low, high, !isRightOfTheHero);
  label.SetContentOffset({inward / LeastScale(label) + aside / MiddleScale(label), lift / MiddleScale(label)});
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
