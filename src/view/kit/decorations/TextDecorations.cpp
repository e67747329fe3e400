/*
 * Fills, frames and follows texts. The binder sends a title and a body to their labels; the
 * decorator splits a translated term at a placeholder and puts the halves around its target
 * whenever that is localised; the size changer watches a world text and rescales its own object to
 * fit.
 */
#include "view/kit/decorations/TextDecorations.h"

#include "engine/reflect/Type.h"
#include "engine/tasks/Watch.h"
#include "engine/text/Localize.h"
#include "engine/text/WorldText.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<UI_TitleContentTextBinder, UI_TextDecorator, TextLabelSizeChanger> registered;

// Keeps empty parts.
std::vector<std::string> SplitAtAny(std::string_view text, const std::vector<std::string>& separators) {
  // One part exists from the start and each separator opens another, so "- {0} -" gives "- " and "
  // -", and "{0}!" gives an empty part and "!".
  std::vector<std::string> parts(1);
  while (!text.empty()) {
    // An empty separator would match everywhere without shortening the text, and the loop would
    // not end. If several match at one place, the first in the list wins.
    const auto separator = std::ranges::find_if(
        separators, [&](const std::string& candidate) { return !candidate.empty() && text.starts_with(candidate); });
    if (separator == separators.end()) {
      parts.back() += text.front();
      text.remove_prefix(1);
    } else {
      parts.emplace_back();
      text.remove_prefix(separator->size());
    }
  }
  return parts;
}

}  // namespace

void UI_TitleContentTextBinder::Describe(Type<UI_TitleContentTextBinder>& t) {
  t.Field("titleLocalize", &UI_TitleContentTextBinder::titleLocalize)
      .Field("contentLocalize", &UI_TitleContentTextBinder::contentLocalize);
}

void UI_TitleContentTextBinder::SetText(const std::string& title, const std::string& content) {
  // No default is given here, so an empty title or content is passed on as an empty string.
  SetTitle(title);
  SetDes(content);
}

void UI_TitleContentTextBinder::SetTitle(const std::string& title, const std::string& defaultText) {
  LocalizeExtensions::SetText(*titleLocalize, title.empty() ? defaultText : title);
}

void UI_TitleContentTextBinder::SetDes(const std::string& content, const std::string& defaultText) {
  LocalizeExtensions::SetText(*contentLocalize, content.empty() ? defaultText : content);
}

void UI_TextDecorator::Describe(Type<UI_TextDecorator>& t) {
  t.Field("targetLocalize", &UI_TextDecorator::targetLocalize)
      .Field("decorateTerm", &UI_TextDecorator::decorateTerm)
      .Field("splitStr", &UI_TextDecorator::splitStr)
      .Shorthand("decorateTerm");
}

std::string UI_TextDecorator::Suffix() const { return Localization::Translate(decorateTerm); }

void UI_TextDecorator::GetTarget() {
  // A repeated call ends here too, so the listener is added once.
  if (targetLocalize) return;
  targetLocalize = &Object().RequireComponent<Localize>();
  targetLocalize->localized.RemoveAllOf(this);
  targetLocalize->localized.Add(this, [this](std::string&) { OnLanguageChange(); });
}

void UI_TextDecorator::OnLanguageChange() {
  if (decorateTerm.empty()) return Log::Error("Decorate Term is not setup, please check. (in {})", DebugName());
  const std::vector<std::string> parts = SplitAtAny(Suffix(), splitStr);
  // A term without a separator yields one part; the target then keeps its earlier prefix and
  // suffix. Parts after the second are not used.
  if (parts.size() < 2) return Log::Error("No available decorateTerm found, do you setup on Google Sheet?");
  targetLocalize->prefix = parts[0];
  targetLocalize->suffix = parts[1];
}

void TextLabelSizeChanger::Describe(Type<TextLabelSizeChanger>& t) {
  t.Field("textLabel", &TextLabelSizeChanger::textLabel)
      .Field("scaleRatio", &TextLabelSizeChanger::scaleRatio)
      .Field("scaleAdditive", &TextLabelSizeChanger::scaleAdditive);
}

void TextLabelSizeChanger::OnEnabled() {
  // The component can be enabled repeatedly, and an earlier watch must end before its handle is
  // overwritten.
  watch.Stop();
  watch = Watch(
      this, [this]() -> const std::string& { return textLabel->GetText(); }, [this](const std::string&) { FitSize(); });
}

void TextLabelSizeChanger::FitSize() {
  Vec3 scale = TransformCache().LocalScale();
  // Only x changes: a text 4 wide gives 4.5 with the default ratio of 1 and additive of 0.5.
  scale.x = textLabel->Bounds().size.x * scaleRatio + scaleAdditive;
  TransformCache().SetLocalScale(scale);
}

}  // namespace lf
