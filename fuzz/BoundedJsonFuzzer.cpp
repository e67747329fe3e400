// Any text as JSON from outside the game, with and without comments. The JSON library's own reading is the reference:
// what it reads within the limits is read the same, what it reads deeper is refused as too deep, and what it cannot
// read is refused. What is read comes back the same from its printed form.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Format.h"

using namespace lf;

namespace {

constexpr int kMaxDepth = 8;
constexpr size_t kMaxBytes = 2048;

struct Reference {
  nlohmann::json value;
  int depth = 0;  // an array or object at the top is at depth 1
};

// The library's parser also reports how deep each list or object opens, so nothing of ours counts the reference depth.
Reference ReadAsTheLibraryDoes(const std::string& text, bool allowsComments) {
  Reference reference;
  const auto noteDepth = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      reference.depth = std::max(reference.depth, depth + 1);
    }
    return true;
  };
  reference.value = nlohmann::json::parse(text, noteDepth, /*allow_exceptions=*/false, allowsComments);
  return reference;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = InputText(data, size);
  for (const bool allowsComments : {false, true}) {
    const BoundedJson::Limits limits{.maxBytes = kMaxBytes, .maxDepth = kMaxDepth, .allowsComments = allowsComments};
    std::optional<nlohmann::json> value;
    std::string refusal;
    try {
      value = BoundedJson::Parse(text, limits);
    } catch (const BoundedJson::Refused& reason) {
      refusal = reason.what();
    }
    if (text.size() > kMaxBytes) {
      Check(!value);
      continue;
    }
    const Reference reference = ReadAsTheLibraryDoes(text, allowsComments);
    if (reference.value.is_discarded()) {
      Check(!value);
    } else if (reference.depth > kMaxDepth) {
      Check(!value && refusal == Format("it is nested more than {} levels deep", kMaxDepth));
    } else {
      Check(value && *value == reference.value);
      Check(BoundedJson::Parse(value->dump(), {.maxBytes = 1 << 20, .maxDepth = kMaxDepth}) == *value);
    }
  }
  return 0;
}
