// Turns the picture of the graphic on its object into a spider chart: a corner for each value, clockwise from the top.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

namespace lf {

class RadarChart : public MeshEffect {
 public:
  // A value of 1 reaches the rectangle's edge. Until values are given, the graphic is drawn as it is.
  const std::optional<std::vector<float>>& GetParameters() const { return parameters; }
  void SetParameters(std::vector<float> values);
  // An axis that does not exist reads as 0 and ignores a new value.
  float GetParameter(int index) const { return HasAxis(index) ? (*parameters)[index] : 0.f; }
  void SetParameter(int index, float value);

  float StartAngleDegree() const { return startAngleDegree; }
  void SetStartAngleDegree(float value) { Change(startAngleDegree, value); }
  // The chart is the band between two rings. By default the inner one is the centre.
  Color OuterColor() const { return outerColor; }
  void SetOuterColor(Color value) { Change(outerColor, value); }
  float OuterRatio() const { return outerRatio; }
  void SetOuterRatio(float value) { Change(outerRatio, value); }
  Color InnerColor() const { return innerColor; }
  void SetInnerColor(Color value) { Change(innerColor, value); }
  float InnerRatio() const { return innerRatio; }
  void SetInnerRatio(float value) { Change(innerRatio, value); }

  void ModifyMesh(UiMesh& mesh) override;
  static void Describe(Type<RadarChart>& t);

 private:
  bool HasAxis(int index) const { return parameters && index >= 0 && index < std::ssize(*parameters); }
  void RefreshAxes();
  ShapePoint Corner(const UiQuad& source, size_t axis, float ratio, Color color) const;

  std::optional<std::vector<float>> parameters;
  float startAngleDegree = 0.f;
  Color outerColor;
  float outerRatio = 1.f;
  Color innerColor = Color::Clear();
  float innerRatio = 0.f;

  std::vector<Vec2> axes;  // unit directions, made for `cacheStartAngleDegree`
  float cacheStartAngleDegree = 0.f;
};

}  // namespace lf
