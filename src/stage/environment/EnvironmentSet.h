// One scenery, with a look for the home pages and one for the run, and the small components that its parts use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "stage/StageTypes.h"

namespace lf {

class ParticleSystem;

LF_ENUM(EnvironmentPageSate, Welcome, Game);

class EnvironmentSet : public Component {
 public:
  using EnvironmentPageSate = lf::EnvironmentPageSate;

  // Something that stands elsewhere on a wide or a slim screen. Each anchor is optional.
  struct EnvLayoutElement {
    Ref<SceneObject> Obj;
    Ref<SceneObject> WideLoc;
    Ref<SceneObject> NormalLoc;
    Ref<SceneObject> SlimLoc;
    bool needResetScale = false;

    static void Describe(Type<EnvLayoutElement>& t);
  };

  std::string key;
  Ref<SceneObject> env_obj_Welcome;
  Ref<SceneObject> env_obj_Game;
  Ref<ParticleSystem> env_EnterCloud_Par;
  Ref<SceneObject> moonObj;
  Color welcomeBorderColor;
  Color cloudColor;
  std::vector<EnvLayoutElement> layoutElements;

  static void Describe(Type<EnvironmentSet>& t);

  // A hidden set is moved out of sight and stays active.
  void SetShow(bool show);
  void SetState(EnvironmentPageSate state);
  void SetMoonActive(bool isShown, float delay);
  void PlayEnterCloudParticle();
  void Recycle() { Destroy(&Object()); }
  void AutoLayoutElement();
  static void SetElementLoc(SceneObject& object, SceneObject* anchor, bool needResetScale);

 protected:
  void OnStarted() override { AutoLayoutElement(); }

 private:
  Routine SwitchMoon(bool isShown, float delay);

  float screenAspectRatio = 1.778f;  // height over width, at the latest layout
  bool isFirstAutoLayoutDone = false;
  RoutineHandle moonRoutine;
};

// All sceneries.
class EnvironmentSetGroup : public Asset {
 public:
  std::vector<Ref<EnvironmentSet>> allEnvironmentSets;

  static void Describe(Type<EnvironmentSetGroup>& t);

  // The template. An unknown id is logged and gets "W01"; null if that is missing too.
  EnvironmentSet* GetEnvironmentSet(const std::string& id) const;

 private:
  EnvironmentSet* Find(const std::string& id) const;
};

// A decoration that is shown only for some kinds of pattern, and on some legs of the run.
class EnvironmentConditionalObject : public Component {
 public:
  bool beforeMileStone1 = true;
  bool beforeMileStone2 = true;
  bool beforeMileStone3 = true;
  std::vector<EnvironmentSymbol> activeSymbols;

  static void Describe(Type<EnvironmentConditionalObject>& t);

  void SwitchView(EnvironmentSymbol symbol);
  bool IsMatchMileStoneState() const;
};

// Runs the particle system beside it at the world's speed.
class EnvironmentParticleTimeScaler : public Component {
 public:
  static float& WorldSpeed();
  void SetTimeScale(float scale);

 protected:
  void OnEnabled() override;
  void OnDisabled() override { watch.Stop(); }

 private:
  Ref<ParticleSystem> particleSystem;
  RoutineHandle watch;
};

// Marks a flock of background flyers. It only gathers them; their own clips move them.
class EnvironmentRandomFly : public Component {
 public:
  std::vector<Ref<SceneObject>> objects;
  Vec2 yStartEnd{0.f};
  Vec2 scaleRange{0.f};
  Vec2 flyTimeRange{0.f};

  static void Describe(Type<EnvironmentRandomFly>& t);

 protected:
  void OnStarted() override;
};

}  // namespace lf
