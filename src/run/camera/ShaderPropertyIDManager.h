// The material values that the game's code sets, with tweens for them.
#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace lf {

class WorldRenderer;

// The names are data: GetID makes the material keys from them, so renaming an enumerator changes
// which shader property is reached. The values must run from zero without gaps, because GetID uses
// them as an index.
LF_ENUM(ShaderProperty, _Color, _Black, _SickValue, _GlobalEnemySaturation, _Value, _MainTex, _SecTex, _SecTexBlend,
        _DebuffState, _EffectDistanceScaler);

class ShaderPropertyIDManager {
 public:
  using ShaderProperty = lf::ShaderProperty;

  static MaterialKey GetID(ShaderProperty property);

  static std::shared_ptr<Sprite> GetTexture(const Material& material, ShaderProperty property) {
    return material.GetTexture(GetID(property));
  }
  static void SetTexture(Material& material, ShaderProperty property, std::shared_ptr<Sprite> value) {
    material.SetTexture(GetID(property), std::move(value));
  }
  static Color GetColor(const Material& material, ShaderProperty property) {
    return material.GetColor(GetID(property));
  }
  static void SetColor(Material& material, ShaderProperty property, Color value) {
    material.SetColor(GetID(property), value);
  }
  static void SetFloat(Material& material, ShaderProperty property, float value) {
    material.SetFloat(GetID(property), value);
  }
  // Takes no material: the value goes to GlobalMaterial under the same key that a single material
  // would use.
  static void SetGlobalFloat(ShaderProperty property, float value) { GlobalMaterial::SetFloat(GetID(property), value); }

  // These act on the renderer's material. The renderer is the tween's target.
  static Tween DoFloat(WorldRenderer& renderer, ShaderProperty property, float to, float time);
  static Tween DoColor(WorldRenderer& renderer, ShaderProperty property, Color to, float time);
  static Tween DoFade(WorldRenderer& renderer, ShaderProperty property, float alpha, float time);
  // The vector travels as a colour, with x, y, z and w as red, green, blue and alpha. A target of
  // (2, 0, 1, 0.5) is tweened as red 2, green 0, blue 1 and alpha 0.5, and it is read and written
  // through GetColor and SetColor.
  static Tween DoVector(WorldRenderer& renderer, ShaderProperty property, Vec4 to, float time) {
    return DoColor(renderer, property, {to.x, to.y, to.z, to.w}, time);
  }
};

}  // namespace lf
