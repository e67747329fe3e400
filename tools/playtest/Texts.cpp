// A text that shows a term is set again in each of the seven languages; one that the code wrote is read in the
// language that the game started in.
#include "playtest/Texts.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/text/WorldText.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Texts.h"

namespace lf {
namespace {

// Caps the message only; the count that CheckTexts reports is still the full one.
constexpr std::size_t kMostFaultsShown = 40;

// What no line may start with, whatever the rules of the line breaker.
constexpr std::u32string_view kNeverStartsLine = U",.!?:;)]}%、。，．！？：；）」』】〕〉》・…";
constexpr std::u32string_view kNeverStartsJapaneseLine =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";

// Encodes each code point in one to four bytes, the lead byte telling the length and each further
// byte carrying six bits. U+00E9 becomes C3 A9, and U+3001 becomes E3 80 81.
std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    if (character < 0x80) {
      bytes += static_cast<char>(character);
    } else if (character < 0x800) {
      bytes += static_cast<char>(0xC0 | (character >> 6));
      bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
      bytes += static_cast<char>(0xE0 | (character >> 12));
      bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (character >> 18));
      bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
  }
  return bytes;
}

bool IsBlank(char32_t character) { return character == U' ' || character == U'\u3000' || IsInvisible(character); }

// Judges one arranged text by its line breaks. `plain` holds one code point for each of the
// layout's characters, so an index from a line, MayBreakBefore or Advance fits it directly. The
// layout is held by reference and must outlive this object.
class Proofreader {
 public:
  Proofreader(const TextLayout& layout, float boxWidth) : layout(layout), boxWidth(boxWidth) {
    for (const RichCharacter& character : layout.Characters()) {
      plain += character.character;
      hasOwnPen |= character.position.has_value();
    }
  }

  // Each fault in a few words.
  std::vector<std::string> Faults() const {
    std::vector<std::string> faults;
    if (layout.Overflows()) faults.push_back("overflows its box");
    const std::span<const TextLayout::Line> lines = layout.Lines();
    // Line faults are sought only where the layout chose the breaks. Without wrapping, without a
    // width, or with characters placed at positions of their own, there is no such choice to
    // judge.
    const bool isWrapped = layout.Format().wraps && boxWidth > 0.f && !hasOwnPen;
    // Starts at the second line, since the checks look at the character before a line's start and
    // at the line above.
    for (std::size_t i = 1; i < lines.size() && isWrapped; ++i) {
      // The text itself asked for this break, so whatever follows it is not the wrapping's doing.
      if (plain[lines[i].begin - 1] == U'\n') continue;
      const char32_t first = plain[lines[i].begin];
      if (kNeverStartsLine.find(first) != std::u32string_view::npos ||
          (layout.Format().language == Language::Japanese &&
           kNeverStartsJapaneseLine.find(first) != std::u32string_view::npos)) {
        faults.push_back(Format("a line starts with \"{}\"", ToUtf8(std::u32string(1, first))));
      }
      // The line begins where no break is allowed, so a word was cut. That is a fault only if the
      // word would fit a line by itself; a wider one has to be cut somewhere.
      if (!layout.MayBreakBefore(lines[i].begin)) {
        const std::size_t begin = WordStart(lines[i].begin);
        const std::size_t end = WordEnd(lines[i].begin);
        // Advances are summed before scaling while the box is not scaled: 240 at a scale of 0.5
        // takes 120 and fits a box of 130.
        if (InkWidth(begin, end) * layout.Scale() <= boxWidth) {
          faults.push_back(Format("\"{}\" is split although it fits on a line", Piece(begin, end)));
        }
      }
      // Each paragraph has a last line of its own, ended by the text's end or by a newline just
      // before the next line.
      const bool endsParagraph = i + 1 == lines.size() || plain[lines[i + 1].begin - 1] == U'\n';
      if (endsParagraph && IsLone(lines[i])) {
        // Had the last word of the line before come down too, there would be as many lines.
        const std::size_t moved = WordStart(lines[i].begin - 1);
        // The line above must keep at least one word after giving up its last, and the two pieces
        // together must fit the box. Otherwise the lone word could not be helped and is no fault.
        if (moved > lines[i - 1].begin && InkWidth(moved, lines[i].end) * layout.Scale() <= boxWidth) {
          faults.push_back(Format("\"{}\" is alone on its last line", Piece(lines[i].begin, lines[i].end)));
        }
      }
    }
    return faults;
  }

 private:
  std::size_t WordStart(std::size_t at) const {
    while (at > 0 && !layout.MayBreakBefore(at)) --at;
    return at;
  }
  std::size_t WordEnd(std::size_t at) const {
    // Steps past `at` before testing, because a break may be allowed in front of the word's own
    // first character. A newline ends the word, so the next paragraph is never measured with it.
    for (++at; at < plain.size() && !layout.MayBreakBefore(at) && plain[at] != U'\n'; ++at) {
    }
    return at;
  }

  // Blanks at the end are left out, as they show nothing and would make a fitting word seem too
  // wide. Blanks in the middle still count.
  float InkWidth(std::size_t begin, std::size_t end) const {
    while (end > begin && IsBlank(plain[end - 1])) --end;
    float width = 0.f;
    for (std::size_t i = begin; i < end; ++i) width += layout.Advance(i);
    return width;
  }

  // One word, or in Japanese and Chinese one or two characters.
  bool IsLone(const TextLayout::Line& line) const {
    int shown = 0;
    bool hasBreak = false;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      shown += !IsBlank(plain[i]);
      // A break before the line's first character is what began the line and says nothing about a
      // second word, so it is not counted.
      hasBreak |= i > line.begin && layout.MayBreakBefore(i);
    }
    // Without spaces a break may come between almost any two characters, so the shown characters
    // are counted instead of the words.
    return IsWrittenWithoutSpaces(layout.Format().language) ? shown <= 2 : !hasBreak;
  }

  std::string Piece(std::size_t begin, std::size_t end) const {
    return ToUtf8(std::u32string_view(plain).substr(begin, end - begin));
  }

  const TextLayout& layout;
  float boxWidth;
  std::u32string plain;
  bool hasOwnPen = false;
};

bool ShowsTerm(const Component& text) {
  const Localize* localize = text.Object().GetComponent<Localize>();
  return localize && localize->IsEnabled() && !localize->Term().empty();
}

// The width is in the units of the text's layout.
void Proofread(TextLabel& text, const SceneObject& object, float width, std::vector<std::string>& faults) {
  // Faults returns its list by value, so the loop may run on after the temporary Proofreader is
  // gone.
  for (const std::string& fault : Proofreader(text.Arranged(), width).Faults()) {
    faults.push_back(Format("{} in {}: {}: \"{}\"", Strings::Replace(object.Path(), "(Clone)", ""),
                            InfoOf(text.Arranged().Format().language).code, fault, text.PlainText()));
  }
}

// A text in the world is read wherever it stands, as a player may bring it into sight.
void ProofreadAll(bool showingTerms, std::vector<std::string>& faults) {
  for (Text* text : Scenes::FindComponents<Text>()) {
    // Each label belongs to exactly one of the two passes, by whether an enabled Localize gives it
    // a term. One written by code would not follow a change of language, so it is left out of the
    // pass made for each.
    if (text->IsVisible() && ShowsTerm(*text) == showingTerms) {
      Proofread(*text, text->Object(), text->GetRect().LocalRect().size.x, faults);
    }
  }
  for (WorldText* text : Scenes::FindComponents<WorldText>()) {
    if (text->IsEnabled() && text->Object().IsActive() && ShowsTerm(*text) == showingTerms) {
      // The size is in world units, so it is divided down to the font units in which the layout
      // measures.
      Proofread(*text, text->Object(), text->size.x / WorldText::kWorldUnitsPerFontUnit, faults);
    }
  }
}

struct Proofreading {
  bool isOn = false;
  std::vector<std::string> faults;
};

// One state for the whole process, made on first use. It does not belong to a Playtest, so faults
// gathered before a Restart are still there after it.
Proofreading& State() {
  static Proofreading state;
  return state;
}

// Sorted, each once.
std::vector<std::string> FaultsOnScreen(Playtest& game) {
  std::vector<std::string> faults;
  const Language started = Localization::CurrentLanguage();
  // Comes before any change of language, while the texts written by code still stand as the game
  // set them.
  ProofreadAll(false, faults);
  for (const LanguageInfo& info : kLanguages) {
    Localization::SetLanguage(info.language);
    // The frame lets the labels take up the new language before they are read. The same is done
    // after the first language is put back, so the game goes on as it was.
    game.RunFrame();
    ProofreadAll(true, faults);
  }
  Localization::SetLanguage(started);
  game.RunFrame();
  // Sorting brings equal entries together, which std::unique needs. Two copies of a label under
  // one path then give one fault, while the language code keeps the same fault in two languages
  // apart.
  std::ranges::sort(faults);
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

std::string Listed(const std::vector<std::string>& faults) {
  std::string list;
  for (std::size_t i = 0; i < std::min(faults.size(), kMostFaultsShown); ++i) list += "\n  " + faults[i];
  // With 43 faults, 40 are listed and the last line says "and 3 more".
  if (faults.size() > kMostFaultsShown) list += Format("\n  and {} more", faults.size() - kMostFaultsShown);
  return list;
}

void CheckTexts(Playtest& game, Arguments&) {
  const std::vector<std::string> faults = FaultsOnScreen(game);
  if (!faults.empty()) Throw("{} texts are badly set:{}", faults.size(), Listed(faults));
}

}  // namespace

void SetProofreading(bool proofreads) { State().isOn = proofreads; }

bool IsProofreading() { return State().isOn; }

// Gathers the faults under the name of the place instead of throwing, so a script can go on to
// further screens. It does not look at the switch; a caller asks IsProofreading for that.
void ProofreadScreen(Playtest& game, std::string_view place) {
  for (const std::string& fault : FaultsOnScreen(game)) State().faults.push_back(Format("{}: {}", place, fault));
}

// Hands the list over and leaves an empty one, so no fault is reported twice.
std::vector<std::string> TakeProofreadingFaults() { return std::exchange(State().faults, {}); }

namespace {

const RegisterCommands registered{{"texts", CheckTexts}};

}  // namespace
}  // namespace lf
