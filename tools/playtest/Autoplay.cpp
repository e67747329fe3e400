// A player who never tires: it looks at the field and steers the hero with the pointer. It also answers the stations.
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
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

class Steering {
 public:
  using Style = float (*)(const Hero&);

  Steering(Style chooseX, bool answersStations) : chooseX(chooseX), answersStations(answersStations) {}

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

void Autoplay(Playtest& game, Arguments& arguments) {
  const std::string word = arguments.Word();
  if (word != "on" && word != "off" && word != "reckless" && word != "steer") {
    Throw("autoplay takes on, off, steer or reckless");
  }
  game.beforeFrame = nullptr;
  game.Release();
  if (word != "off") game.beforeFrame = Steering(word == "reckless" ? PlayRecklessly : PlayWell, word != "steer");
}

const RegisterCommands registered = {{"autoplay", Autoplay}};

}  // namespace
}  // namespace lf
