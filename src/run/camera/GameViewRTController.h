// Keeps a small copy of the game view in a global texture, for materials that bend what lies behind them. It draws
// only while something asks for it.
#pragma once

#include <vector>

#include "foundation/SceneSingleton.h"

namespace lf {

class Camera;
class ParticleSystem;

class GameViewRTController : public SceneSingleton<GameViewRTController> {
 public:
  static constexpr const char* kTextureName = "_GameViewRT";

  float updateInterval = 0.03f;
  float downSampleScale = 0.25f;

  static void Describe(Type<GameViewRTController>& t);
  void Init();

  // Gives the index with which to delete the request.
  int AddRequest(SceneObject& requester);
  void DeleteRequest(int index);

 private:
  Routine RenderLoop();
  Routine CheckRequest();

  Ref<Camera> rCamera;
  std::vector<Ref<SceneObject>> requestArray;
  RoutineHandle checkRequestTask;
};

// Asks for the copy while it is enabled.
class GameViewRTRequest : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;

  int requestIndex = 0;
};

// Asks for the copy while the particle system beside it plays.
class GameViewRTRequest_Particle : public Component {
 private:
  void OnStarted() override;
  void OnFrame() override;
  void OnDisabled() override { EndRequest(); }
  void EndRequest();

  Ref<ParticleSystem> particle;
  bool isParticlePlaying = false;
  int requestIndex = 0;
};

}  // namespace lf
