// The game's texts by term, in the player's language. The terms are in content/text (see docs/text.md) and are read on
// first use, so they work from the first frame on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/Language.h"

namespace lf {

// By name: the values that fill "{[name]}" in a translation.
using TextParameters = std::map<std::string, std::string, std::less<>>;

namespace Localization {

// A term that does not exist translates to the empty text.
std::string Translate(std::string_view term);
std::string Translate(std::string_view term, Language language);
std::string Translate(std::string_view term, const TextParameters& parameters);
// A value that is itself a term goes in as its translation. A placeholder without a parameter stays as it is.
std::string FillParameters(std::string_view text, const TextParameters& parameters);

bool HasTerm(std::string_view term);
// Sorted.
std::vector<std::string> Terms();

// What goes between a number's units ("2m 8s") and between the items of a list ("Sun , Sat"), in the current
// language: Japanese and Chinese set no spaces ("2分8秒") and list with their own mark ("日、土").
std::string_view UnitGap();
std::string_view ListSeparator();

// The stored choice, or else the system's language, or else English.
Language CurrentLanguage();
inline std::string LanguageName() { return std::string(InfoOf(CurrentLanguage()).name); }
inline std::string LanguageCode() { return std::string(InfoOf(CurrentLanguage()).code); }
inline std::string RegionCode() { return std::string(InfoOf(CurrentLanguage()).regionCode); }

// Stores the choice. An unknown name or code is logged and changes nothing.
void SetLanguage(Language language);
void SetLanguage(std::string_view nameOrCode);
// Raised after a change, when the live texts have followed it.
Event<>& LanguageChanged();

}  // namespace Localization
}  // namespace lf
