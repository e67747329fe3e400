// The standard effects on a graphic's mesh.
#pragma once

#include "engine/ui/Graphic.h"

namespace lf {

// A copy in one colour behind the graphic. List it after a gradient, which would colour it too.
class UiShadow : public MeshEffect {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { Change(color, value); }

  void ModifyMesh(UiMesh& mesh) override;
  static void Describe(Type<UiShadow>& t);

 private:
  Color color = Color::Black().WithAlpha(0.5f);
  Vec2 offset{0.f, -6.f};
};

// Multiplies the graphic by the first colour at the top (or left) and the second at the bottom (or right).
class UiGradient : public MeshEffect {
 public:
  Color Color1() const { return color1; }
  Color Color2() const { return color2; }
  void SetColor1(Color value) { Change(color1, value); }
  void SetColor2(Color value) { Change(color2, value); }
  void SetColors(Color first, Color second);

  void ModifyMesh(UiMesh& mesh) override;
  static void Describe(Type<UiGradient>& t);

 private:
  Color color1;
  Color color2;
  bool horizontal = false;
};

// Mirrors the graphic inside its rectangle, and not its children.
class UiFlip : public MeshEffect {
 public:
  bool IsHorizontal() const { return horizontal; }
  bool IsVertical() const { return vertical; }
  void SetHorizontal(bool value) { Change(horizontal, value); }
  void SetVertical(bool value) { Change(vertical, value); }

  void ModifyMesh(UiMesh& mesh) override;
  static void Describe(Type<UiFlip>& t);

 private:
  bool horizontal = false;
  bool vertical = false;
};

}  // namespace lf
