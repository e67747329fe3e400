// The bounded reader for any JSON type, for the few readers that need numbers or maps of their own (the save). Its
// header is the full JSON library's, so only they include it; the rest use BoundedJson.h.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/BoundedJson.h"
#include "engine/core/Format.h"

namespace lf::BoundedJson {
namespace detail {

// Builds the value as the parser reads it and stops the parser at the first list or object that would be one level too
// deep. So the depth is counted by the same reading of comments, strings and escapes that builds the value, and the
// value never holds more levels than the limit allows.
template <class Json>
class Builder {
 public:
  explicit Builder(const Limits& limits) : maxDepth(limits.maxDepth), maxValues(limits.maxValues) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(typename Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(typename Json::number_unsigned_t value) { return Add(value); }
  bool number_float(typename Json::number_float_t value, const typename Json::string_t&) { return Add(value); }
  bool string(typename Json::string_t& value) { return Add(std::move(value)); }
  bool binary(typename Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

  bool start_object(size_t) { return Open(Json::object()); }
  bool start_array(size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(typename Json::string_t& name) {
    nextKey = std::move(name);
    return true;
  }

  template <class Exception>
  bool parse_error(size_t, const std::string&, const Exception&) {
    // The parser's own message quotes the text, which may hold anything; the reason alone is enough.
    reason = "it is no JSON";
    return false;
  }

  Json TakeValue() { return std::move(root); }
  const std::string& Reason() const { return reason; }

 private:
  // Where the next value goes: the top, the end of the open list, or the open object under the last key. A parent is
  // only added to once its open child is closed, so the pointers on the path stay valid.
  Json* Place(Json value) {
    if (path.empty()) {
      root = std::move(value);
      return &root;
    }
    Json& parent = *path.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    Json& member = parent[nextKey];
    member = std::move(value);
    return &member;
  }

  bool Add(Json value) {
    if (!Count()) return false;
    Place(std::move(value));
    return true;
  }

  bool Count() {
    if (++values <= maxValues) return true;
    reason = Format("it holds more than {} values", maxValues);
    return false;
  }

  bool Open(Json container) {
    if (!Count()) return false;
    if (static_cast<int>(path.size()) >= maxDepth) {
      reason = Format("it is nested more than {} levels deep", maxDepth);
      return false;
    }
    path.push_back(Place(std::move(container)));
    return true;
  }

  bool Close() {
    path.pop_back();
    return true;
  }

  const int maxDepth;
  const size_t maxValues;
  size_t values = 0;
  Json root;
  std::vector<Json*> path;
  typename Json::string_t nextKey;
  std::string reason;
};

}  // namespace detail

// Throws Refused.
template <class Json>
Json ParseAs(std::string_view text, const Limits& limits) {
  if (text.size() > limits.maxBytes) {
    throw Refused(Format("it has {} bytes, more than the {} allowed", text.size(), limits.maxBytes));
  }
  detail::Builder<Json> builder(limits);
  const bool isRead =
      Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true, limits.allowsComments);
  if (!isRead) throw Refused(builder.Reason().empty() ? "it is no JSON" : builder.Reason());
  return builder.TakeValue();
}

}  // namespace lf::BoundedJson
