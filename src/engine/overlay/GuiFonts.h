// The developer overlays' font in a few sizes. The whole typeface would not fit a texture, so it is baked with the
// characters seen so far, and a new one appears a frame late.
#pragma once

#include <memory>
#include <set>
#include <string_view>

struct ImFont;

namespace lf {

class Texture;

class GuiFonts {
 public:
  GuiFonts();
  ~GuiFonts();

  void Want(std::string_view text);
  // Only between two frames of the GUI.
  void BakeIfNeeded();
  // The baked font nearest to the size, scaled to it.
  ImFont* AtSize(float pixels) const;
  const Texture& GetTexture() const { return *texture; }

 private:
  std::set<char16_t> characters;
  bool hasNewCharacters = true;
  std::unique_ptr<Texture> texture;
};

}  // namespace lf
