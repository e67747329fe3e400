// A player who never tires: it looks at the field and steers the hero with the pointer. It also answers the stations.
#include <deque>
#include <functional>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/StationVisitor.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/objects/MonsterBase.h"

namespace lf {
namespace {

// The pointer stays at this height, where the run's page has no controls.
constexpr float kPointerY = 0.4f;
constexpr float kDodgeDistance = 1.4f;
constexpr float kInSightY = -4.f;

// The nearest monster that can be rammed, else the nearest other thing; but a swoop that is about to land comes first.
float PlayWell(const Hero& hero) {
  const Vec3 heroAt = hero.GetTransform().Position();
  std::optional<Vec3> monster, other;
  for (StageObject* object : StageObject::GetAllStageObject()) {
    if (!object->IsAlive()) continue;
    const Vec3 at = object->GetTransform().Position();
    const auto* fighter = dynamic_cast<MonsterBase*>(object);
    if (fighter && fighter->IsInAttackProccess()) {
      const bool isOverhead = at.y > heroAt.y + 1.f && std::abs(at.x - heroAt.x) < kDodgeDistance;
      if (isOverhead) return at.x - Sign(at.x) * kDodgeDistance;
    } else if (at.y < heroAt.y && !object->IsFalling()) {
      std::optional<Vec3>& nearest = fighter ? monster : other;
      if (!nearest || at.y > nearest->y) nearest = at;
    }
  }
  return monster.value_or(other.value_or(heroAt)).x;
}

// Gets out of the way of whatever could be rammed, and holds still for every swoop.
float PlayRecklessly(const Hero& hero) {
  float x = hero.GetTransform().Position().x;
  for (StageObject* object : StageObject::GetAllStageObject()) {
    const auto* monster = dynamic_cast<MonsterBase*>(object);
    if (!monster || !monster->IsAlive()) continue;
    const Vec3 at = monster->GetTransform().Position();
    if (monster->IsInAttackProccess()) return x;
    if (std::abs(at.x - x) < kDodgeDistance && at.y > kInSightY) return at.x - Sign(at.x) * kDodgeDistance;
  }
  return x;
}

// Plays as a person does: it sees the field a quarter of a second late, rams to one side of what it aims at, and often
// does not notice a swoop. It steers lightly, as people do: it goes only for what comes up near the hero and holds
// still otherwise, rather than crossing the field for each monster, so that many get past it and swoop. Its own draws
// come from the script's seed, so a seed repeats a game.
class PlayLikeAPerson {
 public:
  explicit PlayLikeAPerson(uint64_t seed) : chance(seed ^ kSalt) {}

  float operator()(const Hero& hero) {
    const Vec3 heroAt = hero.GetTransform().Position();
    plans.push_back(Choose(heroAt));
    while (static_cast<int>(plans.size()) > ReactionFrames()) plans.pop_front();
    return plans.front();
  }

 private:
  static constexpr uint64_t kSalt = 0x68756d616eULL;
  static constexpr float kReactionSeconds = 0.25f;
  static constexpr float kAimError = 1.f;  // at most, in world units, to either side; the field is about 4 across
  static constexpr float kReach = 1.f;     // to either side of the hero, about a moth's width
  static constexpr float kMissedSwoops = 0.7f;

  static int ReactionFrames() { return std::max(1, RoundToInt(kReactionSeconds * Application::TargetFrameRate())); }

  float Choose(Vec3 heroAt) {
    std::optional<Vec3> monster, other;
    std::optional<float> dodge;
    const StageObject* aimedAt = nullptr;
    std::vector<std::pair<const MonsterBase*, bool>> swoopsNow;
    for (StageObject* object : StageObject::GetAllStageObject()) {
      if (!object->IsAlive()) continue;
      const Vec3 at = object->GetTransform().Position();
      const auto* fighter = dynamic_cast<MonsterBase*>(object);
      if (fighter && fighter->IsInAttackProccess()) {
        const bool isNoticed = swoopsNow.emplace_back(fighter, IsNoticed(fighter)).second;
        const bool isOverhead = at.y > heroAt.y + 1.f && std::abs(at.x - heroAt.x) < kDodgeDistance;
        if (isNoticed && isOverhead && !dodge) dodge = at.x - Sign(at.x) * kDodgeDistance;
      } else if (at.y < heroAt.y && !object->IsFalling() && std::abs(at.x - heroAt.x) < kReach) {
        std::optional<Vec3>& nearest = fighter ? monster : other;
        if (!nearest || at.y > nearest->y) {
          nearest = at;
          if (fighter) aimedAt = object;
        }
      }
    }
    swoops = std::move(swoopsNow);
    if (aimedAt != target) {
      target = aimedAt;
      aimError = chance.Range(-kAimError, kAimError);
    }
    if (dodge) return *dodge;
    return monster ? monster->x + aimError : other.value_or(heroAt).x;
  }

  // Decided once a swoop, when it is first seen. The pointers are only compared: a swoop that was not seen in the last
  // frame has been forgotten.
  bool IsNoticed(const MonsterBase* swooping) {
    for (const auto& [monster, isNoticed] : swoops) {
      if (monster == swooping) return isNoticed;
    }
    return chance.Value() >= kMissedSwoops;
  }

  RandomStream chance;
  std::deque<float> plans;
  const StageObject* target = nullptr;
  float aimError = 0.f;
  std::vector<std::pair<const MonsterBase*, bool>> swoops;
};

class Steering {
 public:
  using Style = std::function<float(const Hero&)>;

  Steering(Style chooseX, bool answersStations) : chooseX(std::move(chooseX)), answersStations(answersStations) {}

  void operator()() {
    const GamePlayController* run = GamePlayController::Existing();
    const bool isPlaying = run && run->isGaming && !run->isPause && run->hero && run->hero->IsCanMoving() &&
                           !StationVisitor::IsStationPageUp();
    if (isPlaying) {
      const float unitsAcross =
          run->hero->MoveSensitivity() * Screen::Size().x / Screen::Size().y / Hero::kReferenceRatio;
      Input::PostPointerMove({0.5f + chooseX(*run->hero) / unitsAcross, kPointerY});
    }
    if (std::exchange(isHeld, isPlaying) != isPlaying) Input::PostPointerButton(isPlaying);
    if (answersStations) visitor.Step();
  }

 private:
  Style chooseX;
  bool answersStations;
  StationVisitor visitor;
  bool isHeld = false;
};

Steering::Style StyleOf(const std::string& word, uint64_t seed) {
  if (word == "reckless") return PlayRecklessly;
  if (word == "human") return PlayLikeAPerson(seed);
  return PlayWell;
}

void Autoplay(Playtest& game, Arguments& arguments) {
  const std::string word = arguments.Word();
  if (word != "on" && word != "off" && word != "reckless" && word != "steer" && word != "human") {
    Throw("autoplay takes on, off, steer, human or reckless");
  }
  game.beforeFrame = nullptr;
  game.Release();
  if (word == "on" || word == "human") game.botStyle = word;
  if (word != "off") game.beforeFrame = Steering(StyleOf(word, game.Seed() + ++game.botRuns), word != "steer");
}

const RegisterCommands registered = {{"autoplay", Autoplay}};

}  // namespace
}  // namespace lf
