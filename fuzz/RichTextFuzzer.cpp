// Any text on a label, as mail from the server or a player's typing could bring it.
#include "FuzzSupport.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

using namespace lf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzGame game;
  const std::string text = InputText(data, size);
  Check(Localization::FillParameters(text, {}) == text);
  Check(StripTags(text).size() <= text.size());

  // What is kept of an outside text is kept again as it is, and holds no tag that moves text or sizes it out of bounds.
  const std::string kept = KeepSafeTags(text);
  Check(KeepSafeTags(kept) == kept);
  std::vector<RichCharacter> characters;
  ParseRichText(kept, 40.f, characters);
  for (const RichCharacter& character : characters) {
    Check(character.size >= 20.f && character.size <= 80.f);
    Check(!character.position && character.rise == 0.f && character.cellWidth == 0.f && !character.isUnbreakable);
  }

  // Cut to what a place holds, it is still kept as it is: no tag is cut through, nor a new one made.
  const std::string cut = CutRichText(kept, size % 64);
  Check(KeepSafeTags(cut) == cut);

  TextLayout layout;
  layout.SetText(text, {.minScale = 0.5f, .language = kLanguages[size % kLanguages.size()].language});
  layout.Arrange({{}, {300.f, 100.f}}, Vec2(0.5f));
  for (const PlacedGlyph& glyph : layout.Glyphs()) Check(std::isfinite(glyph.pen.x) && std::isfinite(glyph.pen.y));
  // However the lines were evened out, they hold every character once and in order.
  std::size_t next = 0;
  for (const TextLayout::Line& line : layout.Lines()) {
    Check(line.begin == next && line.end > line.begin);
    next = line.end;
  }
  Check(next == layout.Characters().size());
  return 0;
}
