// Any text as JSON from outside the game, with and without comments. What is read is no deeper than the limit and comes
// back the same from its printed form; what is refused is refused only as such.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/core/BoundedJson.h"

using namespace lf;

namespace {

constexpr int kMaxDepth = 8;

int DepthOf(const nlohmann::json& value) {
  int deepest = 0;
  if (value.is_structured()) {
    for (const auto& member : value) deepest = std::max(deepest, DepthOf(member));
    ++deepest;
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = InputText(data, size);
  for (const bool allowsComments : {false, true}) {
    const BoundedJson::Limits limits{.maxBytes = 2048, .maxDepth = kMaxDepth, .allowsComments = allowsComments};
    try {
      const nlohmann::json value = BoundedJson::Parse(text, limits);
      Check(text.size() <= limits.maxBytes && DepthOf(value) <= kMaxDepth);
      Check(BoundedJson::Parse(value.dump(), {.maxBytes = 1 << 20, .maxDepth = kMaxDepth}) == value);
    } catch (const BoundedJson::Refused&) {
    }
  }
  return 0;
}
