// A number or a word that pops up over a hit, rises and fades along designed curves.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Event.h"
#include "foundation/TransformCacheBase.h"

namespace lf {

class SpriteRenderer;
class WorldText;

// Paints the PolygonRenderer on its object in one colour.
class MeshSetVertexColor : public Component {
 public:
  Color vertexColor;
  bool isKeepUpdate = false;

  void SetVertexColor();

  static void Describe(Type<MeshSetVertexColor>& t);

 private:
  void OnStarted() override { SetVertexColor(); }
  void OnFrame() override;

  Color applyColor;
};

class FloatingTextLabel : public TransformCacheBase {
 public:
  float duration = 0.f;  // seconds
  // The curves and the gradient run from 0 to 1 over the duration.
  bool isUnifyScale = true;
  Curve scaleCurve;
  Curve scaleCurveY;
  Curve offsetXCurve;
  Curve offsetYCurve;
  Gradient gradient;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  // Set, the polygons take only the text's alpha and the sprites its whole colour; clear, the other way round.
  bool isOnlyApplyMeshVertexAlpha = false;
  std::vector<Ref<MeshSetVertexColor>> meshSetVertexColor;

  RoutineHandle Play(Callback<SceneObject&> onComplete) { return StartRoutine(FloatTask(std::move(onComplete))); }
  void SetText(std::string_view text);
  void SetText(int number) { SetText(std::to_string(number)); }
  void SetColor(Color color);
  WorldText& TextComponent();
  // Moves what the label shows, its text and its sprites, this far from the label's own place, in the label's units;
  // the label itself floats along its curves as ever. Zero puts them back.
  void SetContentOffset(Vec2 offset);

  static void Describe(Type<FloatingTextLabel>& t);

 private:
  Routine FloatTask(Callback<SceneObject&> onComplete);
  void Show(Vec3 start, float progress);

  Ref<WorldText> _textComponent;
  Vec2 contentOffset;
};

}  // namespace lf
