// Any text as JSON from outside the game, with and without comments. The JSON library's own reading is the reference:
// what it reads within the limits is read the same, what it reads deeper is refused as too deep, and what it cannot
// read is refused. A number too large for the library, at which it stops, is read as a value of its own in the same
// place. What is read comes back the same from its printed form.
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

// Where the library stops reading a text, and why.
struct Stop : nlohmann::json_sax<nlohmann::json> {
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(size_t at, const std::string& token, const nlohmann::detail::exception& error) override {
    position = at;
    lastToken = token;
    id = error.id;
    return false;
  }

  size_t position = 0;
  std::string lastToken;
  int id = 0;
};

// Stands in the reference's text for a number that the library stops at: a text that no input of this size holds.
const std::string kStandIn = std::string("\x01too large ") + std::string(kMaxBytes, '#') + " ";

void PutTooLargeNumbers(nlohmann::json& value, const std::vector<std::string>& numbers) {
  if (value.is_string() && value.get_ref<const std::string&>().starts_with(kStandIn)) {
    const std::string& number = numbers.at(std::stoul(value.get_ref<const std::string&>().substr(kStandIn.size())));
    value = nlohmann::json::binary({number.begin(), number.end()}, BoundedJson::kTooLargeSubtype);
  } else if (value.is_structured()) {
    for (nlohmann::json& item : value) PutTooLargeNumbers(item, numbers);
  }
}

// The library's parser also reports how deep each list or object opens, so nothing of ours counts the reference depth.
// Each number at which it stops as too large is put in the text as a string, where it stopped, and read again.
Reference ReadAsTheLibraryDoes(std::string text, bool allowsComments) {
  Reference reference;
  std::vector<std::string> numbers;
  while (true) {
    Stop stop;
    if (nlohmann::json::sax_parse(text, &stop, nlohmann::json::input_format_t::json, true, allowsComments)) break;
    if (stop.id != 406) {
      reference.value = nlohmann::json(nlohmann::json::value_t::discarded);
      return reference;
    }
    const std::string standIn = nlohmann::json(kStandIn + std::to_string(numbers.size())).dump();
    numbers.push_back(stop.lastToken);
    text.replace(stop.position - stop.lastToken.size(), stop.lastToken.size(), standIn);
  }
  const auto noteDepth = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      reference.depth = std::max(reference.depth, depth + 1);
    }
    return true;
  };
  reference.value = nlohmann::json::parse(text, noteDepth, /*allow_exceptions=*/false, allowsComments);
  PutTooLargeNumbers(reference.value, numbers);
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
      Check(BoundedJson::Parse(BoundedJson::Dump(*value), {.maxBytes = 1 << 20, .maxDepth = kMaxDepth}) == *value);
    }
  }
  return 0;
}
