/*
 * Leaves fading copies of a figure at a steady interval and reuses the objects that carry them.
 * ShowShadows runs as a routine while the component is enabled, and LeaveCopyOf borrows a part
 * from GhostShadowPoolManager, captures the figure into it and starts its fade. The end of the
 * fade, not the component, gives the part back.
 */
#include "run/visuals/MeshGhostShadow.h"

#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace lf {
namespace {

const RegisterTypes<GhostShadowPoolManager, MeshGhostShadow> registered;

}  // namespace

void GhostShadowPoolManager::Describe(Type<GhostShadowPoolManager>& t) {
  t.Field("shadowMaterial", &GhostShadowPoolManager::shadowMaterial)
      .Field("poolTransform", &GhostShadowPoolManager::poolTransform);
}

FrozenRenderer& GhostShadowPoolManager::GetEmptyShadowObj() {
  if (shadowObjPool.empty()) {
    FrozenRenderer& part = *SceneObject::Create("ShadowObj", &Object())->AddComponent<FrozenRenderer>();
    part.material = shadowMaterial;
    return part;
  }
  // A reused part still has the colour its last fade ended on; LeaveCopyOf starts the new fade
  // from shadowColor, which resets it.
  FrozenRenderer& part = *shadowObjPool.back();
  shadowObjPool.pop_back();
  part.Object().SetParent(&Object());
  part.Object().SetActive(true);
  return part;
}

void GhostShadowPoolManager::Recovery(FrozenRenderer& part) {
  part.Object().SetActive(false);
  part.Object().SetParent(poolTransform.Get());
  shadowObjPool.emplace_back(&part);
}

void MeshGhostShadow::Describe(Type<MeshGhostShadow>& t) {
  using S = MeshGhostShadow;
  t.Field("isSingleMesh", &S::isSingleMesh)
      .Field("shadowColor", &S::shadowColor)
      .Field("shadowColorEnd", &S::shadowColorEnd)
      .Field("shadowLifeTime", &S::shadowLifeTime)
      .Field("interval", &S::interval)
      .Field("customSortingLayer", &S::customSortingLayer)
      .Field("customSortingLayerID", &S::customSortingLayerID)
      .Field("customSortingOrder", &S::customSortingOrder);
}

Routine MeshGhostShadow::ShowShadows() {
  // Ends only when OnDisabled stops the handle. The first copy comes at once; with a life of 0.25
  // and an interval of 0.05 about five copies of a figure show together.
  while (true) {
    ShowShadowSingle(shadowLifeTime);
    co_await Seconds(interval);
  }
}

void MeshGhostShadow::ShowShadowSingle(float lifeTime) {
  for (SortingGroup* figure : Object().GetComponentsInChildren<SortingGroup>()) {
    LeaveCopyOf(*figure, lifeTime);
    if (isSingleMesh) return;
  }
}

void MeshGhostShadow::LeaveCopyOf(SortingGroup& figure, float lifeTime) const {
  GhostShadowPoolManager& pool = GhostShadowPoolManager::Instance();
  FrozenRenderer& part = pool.GetEmptyShadowObj();
  part.Capture(figure);
  part.Object().layer = figure.Object().layer;
  part.sortingLayer = customSortingLayer ? customSortingLayerID : figure.sortingLayer;
  // A figure at order 5 gets its copy at 4 on the same layer, unless the custom pair replaces both
  // values.
  part.sortingOrder = customSortingLayer ? customSortingOrder : figure.sortingOrder - 1;
  TweenField(&part, part.material.color, shadowColorEnd.WithAlpha(0.f), lifeTime)
      .From(shadowColor)
      .OnComplete({&pool, [&pool, &part] { pool.Recovery(part); }});
}

}  // namespace lf
