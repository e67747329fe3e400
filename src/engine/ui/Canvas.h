// The canvas that pages are built on, and the components that change how everything below them is drawn and hit.
#pragma once

#include "engine/render/WorldRenderer.h"
#include "engine/scene/RectTransform.h"

namespace lf {

class Canvas;

// What an object inherits from the canvases, groups and masks on and above it.
struct UiScope {
  Canvas* canvas = nullptr;  // the one that it is sorted with; none outside a canvas
  bool isHidden = false;     // by a disabled canvas
  bool takesHits = true;
  float alpha = 1.f;
  Rect clip;  // screen pixels

  static UiScope At(const SceneObject& object);
  UiScope Entering(const SceneObject& child) const;
  bool IsShown() const { return canvas && !isHidden; }
};

class UiScopeModifier : public Component {
 public:
  virtual void Modify(UiScope& scope) = 0;
};

// The topmost canvas of a tree covers the screen, scaled so that the whole reference area fits: one side has the
// reference length and the other at least that. World positions below it are screen pixels.
// Disabling a canvas hides what is below it.
class Canvas : public UiScopeModifier, public IRendererHost {
 public:
  Vec2 referenceSize{1080.f, 1920.f};
  int sortingOrder = 0;
  // For a nested canvas: it is sorted by its own order, and the masks above it do not cut it.
  bool overrideSorting = false;

  bool IsRoot() const { return &Root() == this; }
  const Canvas& Root() const;
  // Screen pixels to one unit of the canvas.
  float ScaleFactor() const;
  // False when there was nothing to change.
  bool FitToScreen();

  void Modify(UiScope& scope) override;
  static void Describe(Type<Canvas>& t);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

// Hears when a group on or above its object starts or stops allowing interaction.
class ICanvasGroupListener {
 public:
  virtual ~ICanvasGroupListener() = default;
  virtual void OnCanvasGroupChanged() = 0;
};

// Fades, locks or lets the pointer through everything on and below its object. An alpha of 0 still takes hits.
class CanvasGroup : public UiScopeModifier {
 public:
  float alpha = 1.f;
  bool blocksRaycasts = true;

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  bool IgnoresParentGroups() const { return ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value);

  // Whether the groups on and above the object leave its controls usable.
  static bool AllowsInteraction(const SceneObject& object);

  void Modify(UiScope& scope) override;
  static void Describe(Type<CanvasGroup>& t);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void TellListeners();

  bool interactable = true;
  bool ignoreParentGroups = false;
};

// Cuts drawing and hits, on and below its object, to its rectangle. It does not follow a rotation.
class RectMask : public UiScopeModifier {
 public:
  void Modify(UiScope& scope) override;
};

}  // namespace lf
