/*
 * Turns content and code into the values of a material, and those values into the Paint that a
 * draw takes. Names are matched through small tables of member pointers, which reading, getting
 * and setting all share, so a new named value needs a member and a row. ToPaint resolves tints and
 * global values when it is called. The globals live in one store per game.
 */
#include "engine/render/Material.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/assets/ContentFiles.h"
#include "engine/core/Format.h"
#include "engine/core/PerGame.h"
#include "engine/render/Sprite.h"

namespace lf {
namespace {

// A row ties a key to a member pointer, so one search serves every material: `this->*member` picks
// the field of the instance at hand.
template <class T>
struct NamedValue {
  MaterialKey key;
  T Material::*member;
};

constexpr NamedValue<float> kNumbers[] = {
    {"_Alpha", &Material::alpha}, {"_Saturation", &Material::saturation}, {"_Additive", &Material::additive},
    {"_Shine", &Material::shine}, {"_Wobble", &Material::wobble},         {"_SecTexBlend", &Material::secondBlend},
};
constexpr NamedValue<Color> kColors[] = {{"_Color", &Material::color}, {"_Black", &Material::black}};
constexpr NamedValue<std::shared_ptr<Sprite>> kPictures[] = {{"_MainTex", &Material::mainSprite},
                                                             {"_SecTex", &Material::secondSprite}};

// Gives null for an unknown key, and the callers differ in what they make of that: numbers go to
// otherNumbers, colours and pictures throw through Require, and content tries the next table.
template <class T, size_t Count>
T Material::*Find(const NamedValue<T> (&table)[Count], MaterialKey key) {
  for (const auto& row : table) {
    if (row.key == key) return row.member;
  }
  return nullptr;
}

template <class T, size_t Count>
T Material::*Require(const NamedValue<T> (&table)[Count], MaterialKey key) {
  const auto member = Find(table, key);
  if (!member) throw std::invalid_argument("Materials have no colour or picture of that name");
  return member;
}

Material::Tint ReadTint(const ContentNode& node) {
  node.AllowKeys({"when", "is", "color"});
  return {std::string_view(node["when"].AsString()), node["is"].AsFloat(), node["color"].AsColor()};
}

std::string AddressOf(std::string_view name) { return Format("materials/{}", name); }

struct GlobalValues {
  std::unordered_map<int32_t, float> numbers;
  std::unordered_map<int32_t, std::shared_ptr<Texture>> textures;
};

}  // namespace

Material Material::Load(std::string_view name) {
  Material material;
  for (const auto& [key, value] : ContentFiles::Json(AddressOf(name)).Entries()) material.ReadValue(key, value);
  return material;
}

// Null gives the default material, a string loads a file, and anything else is read as an object
// of values. The file is looked for first so that the failure is reported at the node that names
// it.
Material Material::Read(const ContentNode& node) {
  if (node.IsNull()) return {};
  if (node.IsString()) {
    if (!ContentFiles::Exists(AddressOf(node.AsString()) + ".json")) node.Fail("there is no such file in materials/");
    return Load(node.AsString());
  }
  Material material;
  for (const auto& [key, value] : node.Entries()) material.ReadValue(key, value);
  return material;
}

// Stricter than SetFloat: a number under an unknown name fails here instead of being kept, so a
// misspelt key in content is noticed.
void Material::ReadValue(std::string_view name, const ContentNode& value) {
  if (const auto number = Find(kNumbers, name)) {
    this->*number = value.AsFloat();
  } else if (const auto tint = Find(kColors, name)) {
    this->*tint = value.AsColor();
  } else if (const auto picture = Find(kPictures, name)) {
    this->*picture = Sprite::ReadShared(value);
  } else if (name == "tints") {
    for (const ContentNode& item : value.Items()) tints.push_back(ReadTint(item));
  } else if (name == "saturationFrom") {
    saturationFrom = std::string_view(value.AsString());
  } else if (name == "backdropFrom") {
    backdropFrom = std::string_view(value.AsString());
  } else {
    value.Fail("materials have no value of this name");
  }
}

float Material::GetFloat(MaterialKey key) const {
  if (const auto member = Find(kNumbers, key)) return this->*member;
  for (const auto& [name, value] : otherNumbers) {
    if (name == key) return value;
  }
  return 0.f;
}

// The old entry is erased before the new one is added, which keeps one entry for each key.
// GetFloat relies on that, as it returns the first match.
void Material::SetFloat(MaterialKey key, float value) {
  if (const auto member = Find(kNumbers, key)) {
    this->*member = value;
    return;
  }
  std::erase_if(otherNumbers, [key](const auto& number) { return number.first == key; });
  otherNumbers.emplace_back(key, value);
}

Color Material::GetColor(MaterialKey key) const { return this->*Require(kColors, key); }

void Material::SetColor(MaterialKey key, const Color& value) { this->*Require(kColors, key) = value; }

std::shared_ptr<Sprite> Material::GetTexture(MaterialKey key) const { return this->*Require(kPictures, key); }

void Material::SetTexture(MaterialKey key, std::shared_ptr<Sprite> picture) {
  this->*Require(kPictures, key) = std::move(picture);
}

// Pictures and secondBlend have no place in Paint, so a caller must read them from the material
// itself.
Paint Material::ToPaint() const {
  Paint paint{color, black, saturation, additive, {.shine = shine}};
  paint.color.a *= alpha;
  for (const Tint& tint : tints) {
    // A number never set reads as 0, so a tint with `is` 0 applies from the start. All matching
    // tints multiply together.
    if (GetFloat(tint.when) == tint.is) paint.color = paint.color * tint.color;
  }
  // Unset counts as 1 here, not 0, since a factor of 0 would turn the picture grey.
  if (saturationFrom) paint.saturation *= GlobalMaterial::GetFloat(*saturationFrom, 1.f);
  if (backdropFrom) {
    const auto backdrop = GlobalMaterial::GetTexture(*backdropFrom);
    // Paint holds only the id. The global table's shared pointer is what keeps the texture alive
    // after this returns.
    paint.effects.backdrop = backdrop ? backdrop->Id() : 0;
    paint.effects.wobble = wobble;
    if (!backdrop) paint.color.a = 0.f;  // the bare mask is not meant to be seen
  }
  return paint;
}

void GlobalMaterial::SetFloat(MaterialKey key, float value) { PerGame<GlobalValues>().numbers[key.id] = value; }

float GlobalMaterial::GetFloat(MaterialKey key, float unset) {
  const auto& numbers = PerGame<GlobalValues>().numbers;
  const auto found = numbers.find(key.id);
  return found == numbers.end() ? unset : found->second;
}

void GlobalMaterial::SetTexture(MaterialKey key, std::shared_ptr<Texture> texture) {
  PerGame<GlobalValues>().textures[key.id] = std::move(texture);
}

// A texture set to null reads the same as one never set, and ToPaint then hides the picture.
std::shared_ptr<Texture> GlobalMaterial::GetTexture(MaterialKey key) {
  const auto& textures = PerGame<GlobalValues>().textures;
  const auto found = textures.find(key.id);
  return found == textures.end() ? nullptr : found->second;
}

}  // namespace lf
