/*
 * Collects the characters that overlays ask for and bakes them into one texture at three sizes.
 * Want only notes new characters; BakeIfNeeded then rebuilds the whole atlas, and AtSize picks
 * from its fonts by index.
 */
#include "engine/overlay/GuiFonts.h"

#include <imgui.h>

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace lf {
namespace {

constexpr std::array kBakedSizes{16.f, 32.f, 64.f};
// The library sizes a font by its line height, which in this typeface is far more than the em.
constexpr float kLineHeight = 1.3f;
// The set holds 16-bit characters, so Want passes over anything above this.
constexpr char32_t kLastBakeable = 0xFFFF;

Bitmap ToBitmap(ImFontAtlas& atlas) {
  unsigned char* coverage = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
  Bitmap bitmap(width, height);
  for (int i = 0; i < width * height; ++i) bitmap.Data()[i] = {255, 255, 255, coverage[i]};
  return bitmap;
}

}  // namespace

GuiFonts::GuiFonts() {
  for (char16_t character = u' '; character <= u'~'; ++character) characters.insert(character);
}

GuiFonts::~GuiFonts() = default;

void GuiFonts::Want(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = NextCharacter(text, offset);
    if (character > U'~' && character <= kLastBakeable) hasNewCharacters |= characters.insert(character).second;
  }
}

void GuiFonts::BakeIfNeeded() {
  if (!hasNewCharacters) return;
  hasNewCharacters = false;

  std::vector<ImWchar> ranges;
  // A range is a first and a last character, so each one is entered twice: 'A' becomes 65, 65. The
  // 0 below ends the list.
  for (const char16_t character : characters) ranges.insert(ranges.end(), 2, character);
  ranges.push_back(0);

  const FontFile& file = Font::FileOf(Language::ChineseTraditional, false);
  ImFontConfig config;
  config.FontNo = file.faceIndex;
  config.OversampleH = 1;
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // Without this the new fonts would follow the old ones, and the indices in AtSize would no
  // longer match kBakedSizes.
  atlas.Clear();
  for (const float size : kBakedSizes) {
    atlas.AddFontFromFileTTF(file.path.c_str(), size * kLineHeight, &config, ranges.data());
  }
  // ToBitmap makes the library build the atlas, which still reads `ranges` and the font data, so
  // the input is cleared only afterwards.
  texture = std::make_unique<Texture>(ToBitmap(atlas));
  atlas.ClearInputData();
}

// Takes the first baked size that is large enough, else the largest: 20 pixels use 32 at scale
// 0.625, and 100 use 64 at 1.5625. The scale is set on the shared font, so push the result before
// asking for another size.
ImFont* GuiFonts::AtSize(float pixels) const {
  std::size_t index = 0;
  while (index + 1 < kBakedSizes.size() && kBakedSizes[index] < pixels) ++index;
  ImFont* font = ImGui::GetIO().Fonts->Fonts[index];
  font->Scale = std::max(pixels, 1.f) / kBakedSizes[index];
  return font;
}

}  // namespace lf
