// Base of everything that is drawn in a rectangle on a canvas and can be hit by the pointer. An object has at most one.
// Outside a canvas it is neither drawn nor hit.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace lf {

class Graphic : public Component {
 public:
  Material material;
  // Multiplies all that is drawn. Controls show their state with it and leave the colour to the page.
  Color tint;

  Color GetColor() const { return color; }
  void SetColor(Color value);
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

  bool IsRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value);
  // Lasts until the graphic is next enabled, or it or an object above it gets another parent.
  void RemoveFromHitTests() { isInHitTests = false; }
  // Takes no account of masks, groups or other graphics.
  bool IsHitAt(Vec2 screenPoint) const;

  // Active on a canvas, not faded to nothing, and at least partly inside its masks and the screen. Something else may
  // still cover it.
  bool IsVisible() const;
  // Its rectangle in screen pixels, cut by its masks and the screen. Empty where it is on no canvas.
  Rect VisibleBounds() const;

  // The mesh is built again before it is next drawn. A change of the rectangle or the colour needs no call.
  void SetVerticesDirty() { isMeshStale = true; }
  // The size that it asks of a layout has changed.
  void SetLayoutDirty();
  // With the object's mesh effects applied.
  const UiMesh& Mesh();

  // False when it is so far outside `clip` that its mesh need not even be built.
  bool MayReach(const Rect& clip) const;
  virtual void Draw(DrawList& list, float groupAlpha);

  static void Describe(Type<Graphic>& t);

 protected:
  // Fills an empty mesh, in the space of GetRect().LocalRect(), with GetColor() in its vertices.
  virtual void BuildMesh(UiMesh& mesh) = 0;
  // Screen pixels to one unit of the rectangle.
  float PixelScale() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;

 private:
  Color color;
  bool raycastTarget = true;
  bool isInHitTests = true;
  bool isMeshStale = true;
  Rect meshRect;
  UiMesh builtMesh;
};

// Rewrites the mesh of the graphic on its object. Several work in the order in which they were added.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(UiMesh& mesh) = 0;

 protected:
  void SetVerticesDirty();
  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) SetVerticesDirty();
  }

  void OnEnabled() override { SetVerticesDirty(); }
  void OnDisabled() override { SetVerticesDirty(); }
};

// Whether a screen position lies inside the rectangle, however that is turned or scaled.
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
// A screen position in the rectangle's own space.
Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screenPoint);

}  // namespace lf
