/*
 * Keeps a shown renderer in at most one sorted list and draws it with the view and paint of
 * whatever contains it. JoinList picks the list by walking up the parents: the nearest live
 * SortingGroup, none below a host, or else the world's. Enabling, a new parent, and the making or
 * end of a group run it again. A group is itself a renderer and passes its own context to its
 * members' DrawWithin, so transforms and paints build up level by level.
 */
#include "engine/render/WorldRenderer.h"

#include <tuple>

#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

const RegisterTypes<SortingGroup> registered;

// Colours and saturations multiply, while black and additive take the larger, so a nested renderer
// can only raise them. Effects do not mix: the inner ones win unless they are plain.
Paint Combine(const Paint& outer, const Paint& inner) {
  const Color black{std::max(outer.black.r, inner.black.r), std::max(outer.black.g, inner.black.g),
                    std::max(outer.black.b, inner.black.b)};
  return {outer.color * inner.color, black, outer.saturation * inner.saturation,
          std::max(outer.additive, inner.additive), inner.effects.IsPlain() ? outer.effects : inner.effects};
}

template <class V>
void DescribeMaterialValue(Type<WorldRenderer>& t, std::string_view name, V Material::*value) {
  t.Alias(
      name, [value](const WorldRenderer& renderer) { return renderer.material.*value; },
      [value](WorldRenderer& renderer, const V& newValue) { renderer.material.*value = newValue; });
}

}  // namespace

RendererList& RendererList::OfWorld() { return PerGame<RendererList>(); }

// A renderer may outlive its list; without this its LeaveList would call into a list that is gone.
RendererList::~RendererList() {
  for (WorldRenderer* renderer : renderers) renderer->list = nullptr;
}

void RendererList::Add(WorldRenderer& renderer) {
  renderer.list = this;
  renderer.listIndex = renderers.size();
  renderers.push_back(&renderer);
}

// The last renderer moves into the gap, so its index must change with it. If the one removed is
// the last, both lines change nothing. The order that this spoils is restored in BackToFront.
void RendererList::Remove(WorldRenderer& renderer) {
  renderers.back()->listIndex = renderer.listIndex;
  renderers[renderer.listIndex] = renderers.back();
  renderers.pop_back();
  renderer.list = nullptr;
}

const std::vector<WorldRenderer*>& RendererList::BackToFront() {
  const auto isBehind = [](const WorldRenderer* a, const WorldRenderer* b) {
    return std::tuple(a->sortingLayer, a->sortingOrder, a->InstanceId()) <
           std::tuple(b->sortingLayer, b->sortingOrder, b->InstanceId());
  };
  // The sort keys are public members that change without notice, so the order is checked on every
  // call. The indices must follow a sort, or Remove would drop the wrong renderer.
  if (!std::is_sorted(renderers.begin(), renderers.end(), isBehind)) {
    std::sort(renderers.begin(), renderers.end(), isBehind);
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->listIndex = i;
  }
  return renderers;
}

void WorldRenderer::Describe(Type<WorldRenderer>& t) {
  t.Field("sortingLayer", &WorldRenderer::sortingLayer)
      .Field("sortingOrder", &WorldRenderer::sortingOrder)
      .Field("material", &WorldRenderer::material);
  // So that an animation can key them.
  DescribeMaterialValue(t, "_Color", &Material::color);
  DescribeMaterialValue(t, "_Black", &Material::black);
  DescribeMaterialValue(t, "_Alpha", &Material::alpha);
  DescribeMaterialValue(t, "_SecTexBlend", &Material::secondBlend);
}

WorldRenderer::~WorldRenderer() { LeaveList(); }

void WorldRenderer::DrawWithin(const DrawContext& outer) {
  DrawContext context = outer.Within(GetTransform().LocalToWorld());
  context.paint = Combine(outer.paint, material.ToPaint());
  context.secondBlend = std::max(outer.secondBlend, material.secondBlend);
  if (context.IsBehindCamera() || context.paint.color.a <= 0.f) return;
  context.list.SetPaint(context.paint);
  Draw(context);
}

void WorldRenderer::DrawOnCanvas(DrawList& drawList, float alpha) {
  if (!isShown || list) return;
  const Paint before = drawList.CurrentPaint();
  DrawContext context(drawList, Mat4(1.f));
  context.paint.color.a = alpha;
  DrawWithin(context);
  drawList.SetPaint(before);
}

void WorldRenderer::OnEnabled() {
  isShown = true;
  JoinList();
}

void WorldRenderer::OnDisabled() {
  isShown = false;
  LeaveList();
}

void WorldRenderer::OnParentChanged() { JoinList(); }

void WorldRenderer::JoinList() {
  LeaveList();
  if (!isShown) return;
  // The search starts at the renderer's own object, so a group there takes in the renderers beside
  // it, while the group skips itself and joins one further up. On one object a group is looked for
  // before a host.
  for (SceneObject* object = &Object(); object; object = object->Parent()) {
    SortingGroup* group = object->GetComponent<SortingGroup>();
    if (group && group != this && !group->isDissolved) return group->members.Add(*this);
    if (object->GetComponent<IRendererHost>()) return;
  }
  RendererList::OfWorld().Add(*this);
}

void WorldRenderer::LeaveList() {
  if (list) list->Remove(*this);
}

void SortingGroup::Freeze(std::vector<FrozenQuad>& quads) {
  for (WorldRenderer* member : members.BackToFront()) member->Freeze(quads);
}

void SortingGroup::Draw(const DrawContext& context) {
  for (WorldRenderer* member : members.BackToFront()) member->DrawWithin(context);
}

void SortingGroup::OnCreated() { RegroupRenderersBelow(); }

void SortingGroup::OnDestroyed() {
  // Set first, or JoinList would find this group again and hand the renderers back to it.
  isDissolved = true;
  RegroupRenderersBelow();
}

void SortingGroup::RegroupRenderersBelow() {
  for (WorldRenderer* renderer : Object().GetComponentsInChildren<WorldRenderer>()) renderer->JoinList();
}

}  // namespace lf
