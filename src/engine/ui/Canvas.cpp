/*
 * Works out what a UI object inherits from the canvases, groups and masks on and above it, and
 * fits topmost canvases to the screen. A scope is built from the top of the tree down: the
 * modifiers on each object rewrite a copy of its parent's scope, in component order. A canvas is
 * listed in Canvases while it is enabled. Only changes that concern interaction are announced to
 * listeners; alpha and blocksRaycasts are read whenever a scope is built.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Canvases.h"

namespace lf {
namespace {

const RegisterTypes<Canvas, CanvasGroup, RectMask> registered;

}  // namespace

UiScope UiScope::At(const SceneObject& object) {
  // Recurses to the topmost object first, so that modifiers apply from the outside in. The cost
  // grows with the depth, which is why a walk down a tree carries its scope along with Entering.
  return (object.Parent() ? At(*object.Parent()) : UiScope()).Entering(object);
}

UiScope UiScope::Entering(const SceneObject& child) const {
  UiScope scope = *this;
  for (const auto& component : child.Components()) {
    if (auto* modifier = dynamic_cast<UiScopeModifier*>(component.get())) modifier->Modify(scope);
  }
  return scope;
}

void Canvas::Describe(Type<Canvas>& t) {
  t.Field("referenceSize", &Canvas::referenceSize)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting);
}

const Canvas& Canvas::Root() const {
  const Canvas* outer = Object().Parent() ? Object().Parent()->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
  // With a reference of 1080 by 1920, a screen of 1080 by 2400 gives the ratios 1 and 1.25. The
  // smaller one is taken, and FitToScreen then makes the canvas 1080 by 2400 units.
  const Vec2 ratio = Screen::Size() / Root().referenceSize;
  return std::min(ratio.x, ratio.y);
}

bool Canvas::FitToScreen() {
  // A nested canvas is topmost while its element is made, before that is placed on a page.
  if (!IsRoot() || overrideSorting) return false;
  RectTransform& rect = GetRect();
  const Vec3 scale(ScaleFactor());
  const Vec2 size = Screen::Size() / scale.x;
  const Vec2 center = Screen::Size() * 0.5f;
  if (rect.LocalScale() == scale && rect.SizeDelta() == size && rect.AnchoredPosition() == center) return false;
  rect.SetAnchors(Vec2(0.f), Vec2(0.f));
  rect.SetPivot(Vec2(0.5f));
  rect.SetAnchoredPosition(center);
  rect.SetLocalScale(scale);
  rect.SetSizeDelta(size);
  return true;
}

void Canvas::Modify(UiScope& scope) {
  // Comes before the early return, so that a disabled nested canvas hides its subtree even when it
  // is not sorted on its own.
  scope.isHidden |= !IsEnabled();
  // Past this line the clip starts again as the whole screen, which frees the canvas from outer
  // masks. The alpha and takesHits of outer groups still carry over.
  if (scope.canvas && !overrideSorting) return;
  scope.canvas = this;
  scope.clip = {Vec2(0.f), Screen::Size()};
}

void Canvas::OnCreated() { FitToScreen(); }

void Canvas::OnEnabled() {
  // The screen may have changed while the canvas was disabled and so missing from the list that is
  // fitted in each frame.
  FitToScreen();
  Canvases::Add(*this);
}

void Canvas::OnDisabled() { Canvases::Remove(*this); }

void CanvasGroup::Describe(Type<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
      .Property("ignoreParentGroups", &CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoreParentGroups)
      .Shorthand("alpha");
}

void CanvasGroup::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) TellListeners();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (std::exchange(ignoreParentGroups, value) != value) TellListeners();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const SceneObject* level = &object; level; level = level->Parent()) {
    const CanvasGroup* group = level->GetComponent<CanvasGroup>();
    // The nearest enabled group that is locked or ignores its parents decides. An interactable
    // group that does neither passes the question up, so a locked group above it still wins.
    if (group && group->IsEnabled() && (!group->interactable || group->ignoreParentGroups)) return group->interactable;
  }
  return true;
}

void CanvasGroup::Modify(UiScope& scope) {
  if (!IsEnabled()) return;
  // Alphas multiply on the way down: 0.5 inside 0.5 gives 0.25, but 0.5 if the inner group ignores
  // its parents.
  scope.alpha = (ignoreParentGroups ? 1.f : scope.alpha) * Clamp01(alpha);
  scope.takesHits = (ignoreParentGroups || scope.takesHits) && blocksRaycasts;
}

void CanvasGroup::OnEnabled() {
  // A group with neither setting changes nothing for interaction, so switching it on or off needs
  // no message.
  if (!interactable || ignoreParentGroups) TellListeners();
}

void CanvasGroup::OnDisabled() {
  if (!interactable || ignoreParentGroups) TellListeners();
}

void CanvasGroup::TellListeners() {
  if (!Object().IsActive()) return;
  for (auto* listener : Object().GetComponentsInChildren<ICanvasGroupListener>()) listener->OnCanvasGroupChanged();
}

void RectMask::Modify(UiScope& scope) {
  // Nested masks can only narrow the clip. On an object that also holds a canvas with its own
  // sorting, the mask has to come after the canvas, which sets the clip anew.
  if (IsEnabled()) scope.clip = scope.clip.Intersection(GetRect().WorldBounds());
}

}  // namespace lf
