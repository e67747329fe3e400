// After-images of a cut-out figure: while enabled it leaves frozen copies of the figure behind, which fade away.
#pragma once

#include <vector>

#include "engine/render/WorldRenderer.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class FrozenRenderer;

// Keeps the idle after-images.
class GhostShadowPoolManager : public SceneSingleton<GhostShadowPoolManager> {
 public:
  Material shadowMaterial;
  Ref<SceneObject> poolTransform;

  FrozenRenderer& GetEmptyShadowObj();
  void Recovery(FrozenRenderer& part);

  static void Describe(Type<GhostShadowPoolManager>& t);

 private:
  std::vector<Ref<FrozenRenderer>> shadowObjPool;
};

class MeshGhostShadow : public Component {
 public:
  // Copies only the first figure on or below its object.
  bool isSingleMesh = true;
  Color shadowColor{0.f, 0.f, 1.f, 1.f};
  Color shadowColorEnd{0.f, 1.f, 0.f, 1.f};  // its alpha counts as 0
  float shadowLifeTime = 0.25f;
  float interval = 0.05f;
  // Otherwise an after-image is one place behind its figure.
  bool customSortingLayer = false;
  SortingLayer customSortingLayerID = SortingLayer::Default;
  int customSortingOrder = 0;

  void ShowShadowSingle(float lifeTime);

  static void Describe(Type<MeshGhostShadow>& t);

 private:
  void OnEnabled() override { showing = StartRoutine(ShowShadows()); }
  void OnDisabled() override { showing.Stop(); }
  Routine ShowShadows();
  void LeaveCopyOf(SortingGroup& figure, float lifeTime) const;

  RoutineHandle showing;
};

}  // namespace lf
