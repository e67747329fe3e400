#include "engine/core/BoundedJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lf::BoundedJson {
namespace {

// How deep the text nests, stopping as soon as that is too deep. Brackets inside strings and comments do not count.
int DepthOf(std::string_view text, const Limits& limits) {
  int depth = 0;
  int deepest = 0;
  for (size_t i = 0; i < text.size() && deepest <= limits.maxDepth; ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
    } else if (limits.allowsComments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = std::min(text.find('\n', i), text.size());
    } else if (limits.allowsComments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = std::min(text.find("*/", i + 2), text.size()) + 1;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

void Check(std::string_view text, const Limits& limits) {
  if (text.size() > limits.maxBytes) {
    throw Refused(Format("it has {} bytes, more than the {} allowed", text.size(), limits.maxBytes));
  }
  if (DepthOf(text, limits) > limits.maxDepth) {
    throw Refused(Format("it is nested more than {} levels deep", limits.maxDepth));
  }
}

template <class Json>
Json ParseChecked(std::string_view text, const Limits& limits) {
  Check(text, limits);
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false, limits.allowsComments);
  if (json.is_discarded()) throw Refused("it is no JSON");
  return json;
}

}  // namespace

nlohmann::json Parse(std::string_view text, const Limits& limits) { return ParseChecked<nlohmann::json>(text, limits); }

nlohmann::ordered_json ParseOrdered(std::string_view text, const Limits& limits) {
  return ParseChecked<nlohmann::ordered_json>(text, limits);
}

std::optional<nlohmann::json> TryParse(std::string_view text, std::string_view what, const Limits& limits) {
  try {
    return Parse(text, limits);
  } catch (const Refused& refusal) {
    Log::Warning("Ignored {}: {}", what, refusal.what());
    return std::nullopt;
  }
}

}  // namespace lf::BoundedJson
