/*
 * Matches names, codes and system locales against kLanguages, by exact spelling.
 */
#include "engine/text/Language.h"

namespace lf {

std::optional<Language> FindLanguage(std::string_view nameOrCode) {
  for (const LanguageInfo& info : kLanguages) {
    if (info.name == nameOrCode || info.code == nameOrCode) return info.language;
  }
  return std::nullopt;
}

std::optional<Language> LanguageOfLocale(std::string_view locale) {
  // "ja_JP.UTF-8" gives "ja". A bare "zh" is no code in kLanguages, so Chinese is told apart by
  // region or script below.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
  if (code != "zh") return FindLanguage(code);
  for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
    if (locale.find(traditional) != std::string_view::npos) return Language::ChineseTraditional;
  }
  return Language::ChineseSimplified;
}

}  // namespace lf
