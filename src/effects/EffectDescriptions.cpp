// The effect manager's texts: fills placeholders such as {Effect_Trigger_Attach>Effect_Atk_Ratio.time} with numbers.
#include <algorithm>
#include <span>

#include "effects/EffectBase.h"
#include "effects/EffectManager.h"
#include "effects/kinds/EffectKind.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"

namespace lf {
namespace {

// A template that needs more rounds or placeholders than this is taken to be broken.
constexpr int kMostRounds = 50;

// Builds a fresh effect that is never attached or started, just to ask it for its value. It is
// gone again when the call returns.
float ValueOf(const EffectInfo& info) { return EffectManager::CreateEffect(info)->GetOriginValue(); }

// Gives nullopt for a word it does not know, so a value of 0 stays distinct from "no such number".
std::optional<float> NumberNamed(std::string_view word, const EffectInfo& info) {
  if (word == "level" || word == "lv") return static_cast<float>(info.level);
  if (word == "value" || word == "val") return ValueOf(info);
  if (word == "maintainTime" || word == "time") return info.activeMaintainTime;
  if (word == "coldDownTime" || word == "cd") return info.coldDownTime;
  if (word == "activeProbability" || word == "activeProb") return info.activeProbability;
  if (word == "deactiveProbability" || word == "deactiveProb") return info.deactiveProbability;
  return std::nullopt;
}

bool IsSelector(std::string_view part) { return part.starts_with("Effect_") || part.starts_with('#'); }

[[noreturn]] void FailUnmatched() { Throw("[Effect] 在組裝EffectDescription時，沒有匹配的參數內容，或內容解析失敗。"); }

// Walks the path with `current` as the effect reached so far.
// "Effect_Trigger_Attach>Effect_Atk_Ratio.time" becomes the parts "Effect_Trigger_Attach", ">",
// "Effect_Atk_Ratio" and "time": the root matches the first, ">" opens its subInfos, the third
// picks one of them, and "time" returns that one's maintain time.
float Resolve(std::string_view path, const EffectInfo& root) {
  const std::vector<std::string> parts = Strings::Split(Strings::Replace(path, ">", ".>."), '.');
  std::span<const EffectInfo> candidates(&root, 1);
  const EffectInfo* current = &root;
  for (const std::string& part : parts) {
    if (IsSelector(part)) {
      const auto named = [&](const EffectInfo& info) { return info.GetTitle() == part; };
      // The first match wins, so two sub-effects of one kind can be told apart here only if they
      // have ids.
      const auto found = std::find_if(candidates.begin(), candidates.end(), named);
      if (found == candidates.end()) FailUnmatched();
      current = &*found;
    } else if (part == "subInfos" || part == ">") {
      // Only the candidates change here. `current` stays the parent until a selector picks one of
      // its children.
      candidates = current->subInfos;
    } else if (const std::optional<float> number = NumberNamed(part, *current)) {
      return *number;
    }
  }
  // A path that ends on a selector, as in "{Effect_Atk_Ratio}", means that effect's own value. Any
  // other path that gets here named no number.
  if (!IsSelector(parts.back())) FailUnmatched();
  return ValueOf(*current);
}

// `content` is what stands between the braces.
std::string Fill(std::string_view content, const EffectInfo& info) {
  // Without a colon the whole content is the path, as substr takes npos for "to the end". With
  // ":%" a value of 0.15 is shown as "15%".
  const size_t colon = content.find(':');
  const float number = Resolve(content.substr(0, colon), info);
  const bool isPercent = colon != content.npos && content.substr(colon + 1).starts_with('%');
  // Six digits hide what a float makes of 15 x 0.01.
  return isPercent ? Strings::FormatNumber(number * 100.f, "#.#") + "%" : Strings::FormatNumber(number, "G6");
}

// The first "{...}" from `start` on that opens with `opening`; empty when there is none.
std::string_view FindPlaceholder(std::string_view text, std::string_view opening, size_t start = 0) {
  // When nothing opens, `open` is npos and the search for "}" from there finds nothing either, so
  // one test covers both cases. The result points into `text` and is valid only until that string
  // changes.
  const size_t open = text.find(opening, start);
  const size_t close = text.find('}', open);
  return close == text.npos ? std::string_view() : text.substr(open, close - open + 1);
}

std::string_view Inside(std::string_view placeholder) { return placeholder.substr(1, placeholder.size() - 2); }

// The affixes must be filled first, because the check throws on any "{" that is left.
std::string Finish(std::string text) {
  text = EffectManager::ReplaceEffectAffix(std::move(text));
  EffectManager::ValidEffectDescription(text);
  return text;
}

}  // namespace

std::string EffectManager::GetDefaultEffectDescription(const EffectInfo& info) {
  return Finish(
      GetCustomEffectDescription(Localization::Translate("Effect/" + EffectKind::ClassName(info.type)), info));
}

std::vector<std::string> EffectManager::GetDefaultEffectsDescriptions(const std::vector<EffectInfo>& infos) {
  std::vector<std::string> descriptions;
  for (const EffectInfo& info : infos) descriptions.push_back(GetDefaultEffectDescription(info));
  return descriptions;
}

std::string EffectManager::GetDefaultEffectsDescription(const std::vector<EffectInfo>& infos) {
  return Strings::Join(GetDefaultEffectsDescriptions(infos), "\n");
}

// Fills the first placeholder that starts with this effect's title and returns at once.
// Placeholders of other effects are stepped over and stay as they are, so that
// GetCustomEffectsDescription can offer the text to one effect after another.
std::string EffectManager::GetCustomEffectDescription(const std::string& text, const EffectInfo& info) {
  const std::string title = info.GetTitle();
  size_t position = 0;
  for (int examined = 0;; ++examined) {
    const std::string_view placeholder = FindPlaceholder(text, "{", position);
    if (placeholder.empty()) return text;
    // Fifty placeholders of other effects may be passed over; finding one more throws.
    if (examined == kMostRounds)
      Throw("[EFFECT] 填入EffectDescription時，字串模板中有太多參數！很可能是字串模板填錯所導致");
    const std::string_view content = Inside(placeholder);
    // The title ends at the first ".", ">" or ":", and is compared whole. "Effect_Atk_Ratio.time"
    // therefore belongs to "Effect_Atk_Ratio" and not to a kind whose name is merely the beginning
    // of it.
    if (content.substr(0, content.find_first_of(".>:")) == title)
      return Strings::Replace(text, placeholder, Fill(content, info));
    position = text.find('}', text.find('{', position)) + 1;
  }
}

std::string EffectManager::GetCustomEffectsDescription(std::string text, const std::vector<EffectInfo>& infos) {
  // In each round every effect may fill one placeholder. Those that belong to none of them,
  // affixes included, keep their "{", and then the round limit ends the loop.
  for (int round = 0; round < kMostRounds && Strings::Contains(text, "{"); ++round) {
    for (const EffectInfo& info : infos) text = GetCustomEffectDescription(text, info);
  }
  return Finish(std::move(text));
}

std::string EffectManager::ReplaceEffectAffix(std::string text) {
  for (int round = 0; round < kMostRounds; ++round) {
    // Searches from the start each time, since a translation may bring in further affixes. The
    // limit stops one that leads back to itself.
    const std::string_view placeholder = FindPlaceholder(text, "{Affix_");
    if (placeholder.empty()) break;
    text = Strings::Replace(text, placeholder, Localization::Translate(Format("Effect/{}", Inside(placeholder))));
  }
  return text;
}

void EffectManager::ValidEffectDescription(const std::string& text) {
  if (Strings::Contains(text, "{")) Throw("[Effect] 描述字串填入Effect數值時，仍有未被處理的內容：{}", text);
}

std::string EffectManager::GetColorNumberDescription(const std::string& text, std::string colorHex) {
  if (!colorHex.starts_with('#')) colorHex.insert(0, "#");
  constexpr std::string_view kDigits = "0123456789";
  std::string coloured;
  size_t done = 0;
  for (size_t start = text.find_first_of(kDigits); start != text.npos; start = text.find_first_of(kDigits, done)) {
    size_t end = text.find_first_not_of(kDigits, start);
    // Takes in spaces and percent signs after the digits, and the loop below takes in spaces
    // before them. In "Deals 15 % more" the coloured piece is " 15 %". At the end of the text the
    // searches give npos, which min turns into the length.
    end = std::min(text.find_first_not_of('%', text.find_first_not_of(' ', end)), text.size());
    while (start > done && text[start - 1] == ' ') --start;
    coloured +=
        Format("{}<color={}>{}</color>", text.substr(done, start - done), colorHex, text.substr(start, end - start));
    done = end;
  }
  return coloured + text.substr(done);
}

std::string EffectManager::GetColorNumberDescription(const std::string& text, Color color) {
  // Clamping keeps each channel within two hex digits: 1, 0.5 and 0 give "FF8000". The other
  // overload adds the "#", and alpha is not used.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255.f); };
  return GetColorNumberDescription(text, Format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b)));
}

}  // namespace lf
