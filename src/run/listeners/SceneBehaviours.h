// Small behaviours for a run's purely visual objects.
#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class ParticleSystem;

// Lets a clip call, by name, what code has registered.
class AnimationEventReceiver : public Component {
 public:
  static void Describe(Type<AnimationEventReceiver>& t);

  void Init() { actionQuery.clear(); }
  // Throws for a name that is taken.
  void RegAction(const std::string& name, Callback<> action);
  void SendEvent(const std::string& name);

 private:
  std::map<std::string, Callback<>> actionQuery;
};

class SelfDestruct : public Component {
 public:
  float selfdestruct_in = 4.f;  // seconds

  static void Describe(Type<SelfDestruct>& t);

 private:
  void OnStarted() override { Destroy(&Object(), selfdestruct_in); }
};

// Destroys its object when the animator beside it leaves a state.
class AutoDestroySelf_BehaviourState : public Component {
 public:
  std::string state;

  static void Describe(Type<AutoDestroySelf_BehaviourState>& t);

 private:
  void OnCreated() override;
};

// Flashes the side of the field when the hero bumps into it.
class Effect_InvisibleWall : public Component {
 public:
  Ref<ParticleSystem> effectWallLeft;
  Ref<ParticleSystem> effectWallRight;

  static void Describe(Type<Effect_InvisibleWall>& t);

 private:
  void OnFrame() override;

  bool isTouchLeft = false;
  bool isTouchRight = false;
};

}  // namespace lf
