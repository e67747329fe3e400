/*
 * Looks terms up in a dictionary read from the content files and picks the text for the current
 * language. The dictionary and the language choice are both per-game state, reached through
 * PerGame. Changing the language stores it, refreshes the texts in the scenes and then raises the
 * event, so listeners find the labels already updated.
 */
#include "engine/text/Localization.h"

#include <cstdlib>
#include <map>

#include "engine/app/Engine.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/EnginePrefs.h"
#include "engine/core/PerGame.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/TextLabel.h"

namespace lf {
namespace {

constexpr char kLanguageKey[] = "Language";

struct Term {
  std::string file;
  // Indexed by the value of Language, so the enum, kLanguages and the lists in the files must keep
  // the same order.
  std::array<std::string, kLanguages.size()> translations;
};

Term ReadTerm(const ContentNode& node) {
  Term term{node.Address(), {}};
  if (node.IsString()) {
    // A single string serves for all languages, as for a text that needs no translation.
    term.translations.fill(node.AsString());
  } else if (node.IsList()) {
    const std::vector<ContentNode> items = node.Items();
    if (items.size() != kLanguages.size()) node.Fail("expected seven texts: en, zh-TW, zh-CN, ja, ko, es, fr");
    for (std::size_t i = 0; i < items.size(); ++i) term.translations[i] = items[i].AsString();
  } else {
    if (node.Entries().size() > kLanguages.size()) node.Fail("the languages are en, zh-TW, zh-CN, ja, ko, es and fr");
    for (std::size_t i = 0; i < kLanguages.size(); ++i) term.translations[i] = node[kLanguages[i].code].AsString();
  }
  return term;
}

// A bad term or file is logged and costs only its own texts.
class Dictionary {
 public:
  Dictionary() {
    for (const std::string& address : ContentFiles::List("text", ".json")) {
      // Guarded per file here and per term in AddFile, so that a failure skips no more than the
      // piece it occurs in.
      Guarded(Owner::Forever(), [&] { AddFile(ContentFiles::Json(address)); });
    }
  }

  std::map<std::string, Term, std::less<>> terms;

 private:
  void AddFile(const ContentNode& file) {
    for (const auto& entry : file.Entries()) Guarded(Owner::Forever(), [&] { AddTerm(entry.first, entry.second); });
  }

  void AddTerm(const std::string& name, const ContentNode& node) {
    // The first definition wins. ReadTerm runs before the insertion, so a term that fails to read
    // leaves no entry behind.
    const auto [existing, isNew] = terms.try_emplace(name, ReadTerm(node));
    if (!isNew) node.Fail(Format("this term is already in {}.json", existing->second.file));
  }
};

std::string SystemLocale() {
  if (!Engine::Options().systemLanguage.empty()) return Engine::Options().systemLanguage;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, and the search goes on to the next.
    if (value && *value) return value;
  }
  return {};
}

struct Choice {
  // Runs when the Choice is created: a stored name that matches no language falls through to the
  // locale, and an unsupported locale to English.
  Language language = FindLanguage(EnginePrefs::GetString(kLanguageKey))
                          .value_or(LanguageOfLocale(SystemLocale()).value_or(Language::English));
  Event<> changed;
};

}  // namespace

std::string Localization::Translate(std::string_view term) { return Translate(term, CurrentLanguage()); }

std::string Localization::Translate(std::string_view term, Language language) {
  const auto& terms = PerGame<Dictionary>().terms;
  const auto found = terms.find(term);
  return found == terms.end() ? std::string() : found->second.translations[static_cast<std::size_t>(language)];
}

std::string Localization::Translate(std::string_view term, const TextParameters& parameters) {
  return FillParameters(Translate(term), parameters);
}

// Works through the text from left to right, moving finished parts to `filled`. With n = "3",
// "{[n]} days" has its marks at 0 and 3, so the name is "n", five characters are dropped and "
// days" remains for the next round.
std::string Localization::FillParameters(std::string_view text, const TextParameters& parameters) {
  std::string filled;
  while (true) {
    const std::size_t open = text.find("{[");
    const std::size_t close = text.find("]}", open);
    // Covers a missing opening mark too, since a search that starts at npos finds nothing.
    if (close == std::string_view::npos) return filled.append(text);

    const std::string_view name = text.substr(open + 2, close - open - 2);
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end()) {
      filled += text.substr(0, close + 2);
    } else {
      filled += text.substr(0, open);
      // The inserted value is not searched again, so a placeholder inside it stays as text and
      // values cannot refer to each other endlessly.
      filled += HasTerm(parameter->second) ? Translate(parameter->second) : parameter->second;
    }
    text.remove_prefix(close + 2);
  }
}

bool Localization::HasTerm(std::string_view term) { return PerGame<Dictionary>().terms.contains(term); }

std::vector<std::string> Localization::Terms() {
  std::vector<std::string> names;
  for (const auto& [name, term] : PerGame<Dictionary>().terms) names.push_back(name);
  return names;
}

Language Localization::CurrentLanguage() { return PerGame<Choice>().language; }

std::string_view Localization::UnitGap() { return IsWrittenWithoutSpaces(CurrentLanguage()) ? "" : " "; }

std::string_view Localization::ListSeparator() { return IsWrittenWithoutSpaces(CurrentLanguage()) ? "、" : " , "; }

void Localization::SetLanguage(Language language) {
  // Stored even when the language stays the same, so that a choice equal to the system's language
  // still outlasts a later change of the system.
  EnginePrefs::SetString(kLanguageKey, std::string(InfoOf(language).name));
  Choice& choice = PerGame<Choice>();
  if (std::exchange(choice.language, language) == language) return;

  // A change is rare, so the texts are searched for instead of each one subscribing.
  for (TextLabel* label : Scenes::FindComponents<TextLabel>(Search::IncludeInactive)) label->Invalidate();
  for (Localize* localize : Scenes::FindComponents<Localize>()) {
    // A disabled Localize is left out because OnEnabled refreshes it anyway.
    if (localize->IsEnabled()) localize->Refresh();
  }
  choice.changed.Invoke();
}

void Localization::SetLanguage(std::string_view nameOrCode) {
  // The stored form is the name even when a code was given, since the other overload writes
  // InfoOf(language).name.
  if (const std::optional<Language> language = FindLanguage(nameOrCode)) return SetLanguage(*language);
  Log::Error("The game has no language \"{}\"", nameOrCode);
}

Event<>& Localization::LanguageChanged() { return PerGame<Choice>().changed; }

}  // namespace lf
