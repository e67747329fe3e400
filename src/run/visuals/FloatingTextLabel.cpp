/*
 * Floats a label along its curves for a set duration, then hands its object to a callback.
 * FloatTask turns elapsed time into progress, Show applies that progress as position, scale and
 * colour, and SetColor spreads the colour over text, sprites and polygons. Polygons get theirs
 * indirectly: SetColor writes only vertexColor, and MeshSetVertexColor carries it to the renderer.
 */
#include "run/visuals/FloatingTextLabel.h"

#include "engine/reflect/Type.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/WorldText.h"

namespace lf {
namespace {

const RegisterTypes<FloatingTextLabel, MeshSetVertexColor> registered;

}  // namespace

void MeshSetVertexColor::Describe(Type<MeshSetVertexColor>& t) {
  t.Field("vertexColor", &MeshSetVertexColor::vertexColor).Field("isKeepUpdate", &MeshSetVertexColor::isKeepUpdate);
}

void MeshSetVertexColor::SetVertexColor() {
  // applyColor remembers the last colour handled, so an unchanged vertexColor costs no component
  // lookup.
  if (std::exchange(applyColor, vertexColor) != vertexColor)
    Object().RequireComponent<PolygonRenderer>().color = vertexColor;
}

void MeshSetVertexColor::OnFrame() {
  if (isKeepUpdate) SetVertexColor();
}

void FloatingTextLabel::Describe(Type<FloatingTextLabel>& t) {
  using L = FloatingTextLabel;
  t.Field("duration", &L::duration)
      .Field("isUnifyScale", &L::isUnifyScale)
      .Field("scaleCurve", &L::scaleCurve)
      .Field("scaleCurveY", &L::scaleCurveY)
      .Field("offsetXCurve", &L::offsetXCurve)
      .Field("offsetYCurve", &L::offsetYCurve)
      .Field("gradient", &L::gradient)
      .Field("spriteRenderers", &L::spriteRenderers)
      .Field("isOnlyApplyMeshVertexAlpha", &L::isOnlyApplyMeshVertexAlpha)
      .Field("meshSetVertexColor", &L::meshSetVertexColor);
}

WorldText& FloatingTextLabel::TextComponent() {
  if (!_textComponent) _textComponent = GetComponentInChildren<WorldText>();
  return *_textComponent;
}

void FloatingTextLabel::SetContentOffset(Vec2 offset) {
  // Only the difference from the previous offset is added, so the children keep their layout and
  // repeated calls do not pile up: going from 0.8 to 0 moves them by -0.8.
  const Vec3 shift(offset.x - contentOffset.x, offset.y - contentOffset.y, 0.f);
  for (SceneObject* child : Object().Children())
    child->GetTransform().SetLocalPosition(child->GetTransform().LocalPosition() + shift);
  contentOffset = offset;
}

void FloatingTextLabel::SetText(std::string_view text) { TextComponent().SetText(text); }

void FloatingTextLabel::SetColor(Color color) {
  TextComponent().color = color;
  for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
    sprite->color = isOnlyApplyMeshVertexAlpha ? color : sprite->color.WithAlpha(color.a);
  }
  for (const Ref<MeshSetVertexColor>& mesh : meshSetVertexColor) {
    // With isKeepUpdate clear, the mesh does not pass on later changes by itself.
    mesh->vertexColor = isOnlyApplyMeshVertexAlpha ? mesh->vertexColor.WithAlpha(color.a) : color;
  }
}

Routine FloatingTextLabel::FloatTask(Callback<SceneObject&> onComplete) {
  const Vec3 start = TransformCache().LocalPosition();
  for (float progress = 0.f; progress < 1.f;) {
    // A duration of zero or less jumps straight to the end instead of being divided by; with 0.5
    // seconds, steps of 0.25 give 0.5 and 1.
    progress = duration > 0.f ? progress + Routine::Delta() / duration : 1.f;
    Show(start, progress);
    co_await NextFrame();
  }
  // The last step can overshoot 1, so the exact end is shown before the callback.
  Show(start, 1.f);
  TransformCache().SetLocalScale(1.f);
  onComplete(Object());
}

void FloatingTextLabel::Show(Vec3 start, float progress) {
  const float scale = scaleCurve.Evaluate(progress);
  // The offsets count from the fixed start, so they do not add up from frame to frame.
  TransformCache().SetPosition(start + Vec3(offsetXCurve.Evaluate(progress), offsetYCurve.Evaluate(progress), 0.f));
  TransformCache().SetLocalScale(isUnifyScale ? Vec3(scale) : Vec3(scale, scaleCurveY.Evaluate(progress), 1.f));
  SetColor(gradient.Evaluate(progress));
}

}  // namespace lf
