// The languages that the game is written in, with the names and codes by which files and services know them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lf {

enum class Language { English, ChineseTraditional, ChineseSimplified, Japanese, Korean, Spanish, French };

struct LanguageInfo {
  Language language;
  std::string_view name;
  std::string_view code;
  std::string_view regionCode;  // empty for a language that is tied to no region
  std::string_view fontFamily;  // the same character is drawn differently from region to region
};

inline constexpr std::array<LanguageInfo, 7> kLanguages{{
    {Language::English, "English", "en", "", "Noto Sans CJK JP"},
    {Language::ChineseTraditional, "Chinese (Traditional)", "zh-TW", "TW", "Noto Sans CJK TC"},
    {Language::ChineseSimplified, "Chinese (Simplified)", "zh-CN", "CN", "Noto Sans CJK SC"},
    {Language::Japanese, "Japanese", "ja", "", "Noto Sans CJK JP"},
    {Language::Korean, "Korean", "ko", "", "Noto Sans CJK KR"},
    {Language::Spanish, "Spanish", "es", "", "Noto Sans CJK JP"},
    {Language::French, "French", "fr", "", "Noto Sans CJK JP"},
}};

constexpr const LanguageInfo& InfoOf(Language language) { return kLanguages[static_cast<std::size_t>(language)]; }

// Japanese and Chinese set no spaces between words.
constexpr bool IsWrittenWithoutSpaces(Language language) {
  return language == Language::Japanese || language == Language::ChineseSimplified ||
         language == Language::ChineseTraditional;
}

// Accepts a name ("Japanese") or a code ("ja").
std::optional<Language> FindLanguage(std::string_view nameOrCode);

// The language for a system locale such as "zh_HK.UTF-8", or none when the game does not have it.
std::optional<Language> LanguageOfLocale(std::string_view locale);

}  // namespace lf
