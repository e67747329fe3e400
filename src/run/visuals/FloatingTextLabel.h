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
  // Scales the sideways drift; below zero it turns round, for a text that would otherwise float off the field's edge.
  float sideways = 1.f;

  RoutineHandle Play(Callback<SceneObject&> onComplete) { return StartRoutine(FloatTask(std::move(onComplete))); }
  void SetText(std::string_view text);
  void SetText(int number) { SetText(std::to_string(number)); }
  void SetColor(Color color);
  WorldText& TextComponent();

  static void Describe(Type<FloatingTextLabel>& t);

 private:
  Routine FloatTask(Callback<SceneObject&> onComplete);
  void Show(Vec3 start, float progress);

  Ref<WorldText> _textComponent;
};

}  // namespace lf
