/*
 * Turns a ShaderProperty into a material key through the name of its enumerator, and builds tweens
 * that move one value of a renderer's material. Each tween is a getter and a setter over that key.
 */
#include "run/camera/ShaderPropertyIDManager.h"

#include "engine/render/WorldRenderer.h"

namespace lf {

MaterialKey ShaderPropertyIDManager::GetID(ShaderProperty property) {
  // Built once, at the first call, in the order of the enum table. The value of a property is then
  // its index, so _Black, the second entry, must have the value 1; at() throws for a value past
  // the end.
  static const std::vector<MaterialKey> query = [] {
    std::vector<MaterialKey> keys;
    for (const EnumTable::Entry& entry : EnumTableOf<ShaderProperty>().Entries()) keys.emplace_back(entry.name);
    return keys;
  }();
  return query.at(static_cast<size_t>(property));
}

Tween ShaderPropertyIDManager::DoFloat(WorldRenderer& renderer, ShaderProperty property, float to, float time) {
  // Both lambdas hold the renderer by reference, so they must not run once it is gone.
  const auto get = [&renderer, property] { return renderer.material.GetFloat(GetID(property)); };
  const auto set = [&renderer, property](float value) { SetFloat(renderer.material, property, value); };
  return TweenProperty(&renderer, get, set, to, time);
}

Tween ShaderPropertyIDManager::DoColor(WorldRenderer& renderer, ShaderProperty property, Color to, float time) {
  const auto get = [&renderer, property] { return GetColor(renderer.material, property); };
  const auto set = [&renderer, property](Color value) { SetColor(renderer.material, property, value); };
  return TweenProperty(&renderer, get, set, to, time);
}

Tween ShaderPropertyIDManager::DoFade(WorldRenderer& renderer, ShaderProperty property, float alpha, float time) {
  const auto color = [&renderer, property] { return GetColor(renderer.material, property); };
  const auto get = [color] { return color().a; };
  // Reads the colour afresh at each step and replaces only its alpha, so a change of red, green or
  // blue during the fade is kept.
  const auto set = [&renderer, property, color](float a) {
    SetColor(renderer.material, property, color().WithAlpha(a));
  };
  return TweenProperty(&renderer, get, set, alpha, time);
}

}  // namespace lf
