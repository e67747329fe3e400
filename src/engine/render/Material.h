// The look of one renderer or graphic: a small value, copied freely. `Material{}` is "no material".
// In content it is the name of a file under materials/ ("grey", "shine", "additive") or an object of values by name;
// docs/drawing.md lists them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Paint.h"

namespace lf {

class ContentNode;
class Sprite;

// The name of a material value, reduced to a number.
struct MaterialKey {
  int32_t id = 0;

  constexpr MaterialKey() = default;
  constexpr MaterialKey(const char* name) : MaterialKey(std::string_view(name)) {}
  constexpr MaterialKey(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    id = static_cast<int32_t>(hash);
  }
  constexpr bool operator==(const MaterialKey&) const = default;
};

class Material {
 public:
  // Multiplies the colour while a value of the game's own, such as a state, equals `is`.
  struct Tint {
    MaterialKey when;
    float is = 0.f;
    Color color{1.f, 1.f, 1.f, 1.f};
    bool operator==(const Tint&) const = default;
  };

  Color color{1.f, 1.f, 1.f, 1.f};       // _Color
  Color black{0.f, 0.f, 0.f, 1.f};       // _Black
  float alpha = 1.f;                     // _Alpha
  float saturation = 1.f;                // _Saturation
  float additive = 0.f;                  // _Additive
  float shine = 0.f;                     // _Shine
  float wobble = 0.f;                    // _Wobble
  float secondBlend = 0.f;               // _SecTexBlend: how far the second picture has replaced the first
  std::shared_ptr<Sprite> mainSprite;    // _MainTex: shown in place of the renderer's own sprite
  std::shared_ptr<Sprite> secondSprite;  // _SecTex
  std::vector<Tint> tints;
  std::optional<MaterialKey> saturationFrom;  // a global number that multiplies the saturation
  std::optional<MaterialKey> backdropFrom;    // a global texture that shows through, wobbled

  // By its name under materials/.
  static Material Load(std::string_view name);
  static Material Read(const ContentNode& node);

  // Any name may hold a number (0 until set). A colour or a picture under another name than those above throws.
  float GetFloat(MaterialKey key) const;
  void SetFloat(MaterialKey key, float value);
  Color GetColor(MaterialKey key) const;
  void SetColor(MaterialKey key, const Color& value);
  std::shared_ptr<Sprite> GetTexture(MaterialKey key) const;
  void SetTexture(MaterialKey key, std::shared_ptr<Sprite> picture);

  // With tints and global values applied.
  Paint ToPaint() const;

  bool operator==(const Material&) const = default;

 private:
  void ReadValue(std::string_view name, const ContentNode& value);

  std::vector<std::pair<MaterialKey, float>> otherNumbers;
};

// Values that every material can see. They last for the game's life.
namespace GlobalMaterial {
void SetFloat(MaterialKey key, float value);
float GetFloat(MaterialKey key, float unset = 0.f);
void SetTexture(MaterialKey key, std::shared_ptr<Texture> texture);
std::shared_ptr<Texture> GetTexture(MaterialKey key);
}  // namespace GlobalMaterial

}  // namespace lf
