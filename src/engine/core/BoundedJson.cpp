/*
 * Compiles the bounded reader and writer for the library's two usual JSON types, so that most
 * callers need only the light header.
 */
#include "engine/core/BoundedJson.h"

#include "engine/core/BoundedJsonAs.h"
#include "engine/core/Log.h"

namespace lf::BoundedJson {

nlohmann::json Parse(std::string_view text, const Limits& limits) { return ParseAs<nlohmann::json>(text, limits); }

nlohmann::ordered_json ParseOrdered(std::string_view text, const Limits& limits) {
  return ParseAs<nlohmann::ordered_json>(text, limits);
}

std::optional<nlohmann::json> TryParse(std::string_view text, std::string_view what, const Limits& limits) {
  try {
    return Parse(text, limits);
  } catch (const Refused& refusal) {
    Log::Warning("Ignored {}: {}", what, refusal.what());
    return std::nullopt;
  }
}

// The body of Dump is in BoundedJsonAs.h; code that includes only BoundedJson.h links to these
// two.
template std::string Dump(const nlohmann::json&);
template std::string Dump(const nlohmann::ordered_json&);

}  // namespace lf::BoundedJson
