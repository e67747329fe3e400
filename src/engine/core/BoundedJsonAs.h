// The bounded reader for any JSON type, for the few readers that need numbers or maps of their own (the save), and the
// checks that a number fits the type that reads it. Its header is the full JSON library's, so only the readers that
// look into values include it; the rest use BoundedJson.h.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/BoundedJson.h"
#include "engine/core/Format.h"

namespace lf::BoundedJson {

// Whether the value is a whole number that Int holds. A reader that takes another is as wrong as one given a text.
template <class Int, class Json>
bool FitsWhole(const Json& value) {
  return value.is_number_unsigned()
             ? std::in_range<Int>(value.template get<std::uint64_t>())
             : value.is_number_integer() && std::in_range<Int>(value.template get<std::int64_t>());
}

// Whether the value is a number that a 32-bit float holds.
template <class Json>
bool FitsFloat(const Json& value) {
  return value.is_number() && std::abs(value.template get<double>()) <= std::numeric_limits<float>::max();
}
namespace detail {

// A number too large for its type, in a copy of the text in which a `null` takes its place: which of the copy's nulls
// it is, counted from 0, and how it was written.
struct TooLargeNumber {
  size_t null;
  std::string text;
};

// Builds the value as the parser reads it and stops the parser at the first list or object that would be one level too
// deep. So the depth is counted by the same reading of comments, strings and escapes that builds the value, and the
// value never holds more levels than the limit allows.
template <class Json>
class Builder {
 public:
  // Reads the nulls that `tooLarge` names as the numbers that they replace.
  explicit Builder(const Limits& limits, const std::vector<TooLargeNumber>* tooLarge = nullptr)
      : maxDepth(limits.maxDepth), maxValues(limits.maxValues), tooLarge(tooLarge) {}

  bool null() {
    const size_t null = nulls++;
    if (tooLarge && nextTooLarge < tooLarge->size() && (*tooLarge)[nextTooLarge].null == null) {
      const std::string& text = (*tooLarge)[nextTooLarge++].text;
      return Add(Json::binary(typename Json::binary_t::container_type(text.begin(), text.end()), kTooLargeSubtype));
    }
    return Add(nullptr);
  }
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
  bool parse_error(size_t, const std::string&, const Exception& error) {
    // The parser's own message quotes the text, which may hold anything; the reason alone is enough.
    reason = "it is no JSON";
    isNumberTooLarge = error.id == kNumberTooLarge;
    return false;
  }

  Json TakeValue() { return std::move(root); }
  const std::string& Reason() const { return reason; }
  // Whether the parser stopped at a number too large for Json's type.
  bool IsNumberTooLarge() const { return isNumberTooLarge; }

  // The parser's error for a number that does not fit.
  static constexpr int kNumberTooLarge = 406;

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
  const std::vector<TooLargeNumber>* tooLarge;
  size_t nulls = 0;
  size_t nextTooLarge = 0;
  bool isNumberTooLarge = false;
  size_t values = 0;
  Json root;
  std::vector<Json*> path;
  typename Json::string_t nextKey;
  std::string reason;
};

// Reads a word alone, to tell whether the parser takes it for one number too large for Json's type.
template <class Json>
struct NumberReader {
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(typename Json::number_integer_t) { return true; }
  bool number_unsigned(typename Json::number_unsigned_t) { return true; }
  bool number_float(typename Json::number_float_t, const typename Json::string_t&) { return true; }
  bool string(typename Json::string_t&) { return true; }
  bool binary(typename Json::binary_t&) { return true; }
  bool start_object(size_t) { return true; }
  bool start_array(size_t) { return true; }
  bool end_object() { return true; }
  bool end_array() { return true; }
  bool key(typename Json::string_t&) { return true; }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
    isTooLarge = error.id == Builder<Json>::kNumberTooLarge;
    return false;
  }

  bool isTooLarge = false;
};

// Whether the word is one JSON number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
inline bool IsNumber(std::string_view word) {
  size_t at = 0;
  const auto digits = [&] {
    const size_t start = at;
    while (at < word.size() && std::isdigit(static_cast<unsigned char>(word[at]))) ++at;
    return at > start;
  };
  const auto skip = [&](std::string_view characters) {
    if (at >= word.size() || characters.find(word[at]) == std::string_view::npos) return false;
    ++at;
    return true;
  };
  skip("-");
  if (at < word.size() && word[at] == '0') {
    ++at;
  } else if (!digits()) {
    return false;
  }
  if (skip(".") && !digits()) return false;
  if (skip("eE")) {
    skip("+-");
    if (!digits()) return false;
  }
  return at == word.size();
}

// Whether the word is one number, and too large for Json's type as the parser reads it.
template <class Json>
bool IsTooLargeNumber(std::string_view word) {
  // Without an exponent, a 32-bit float holds every whole number of fewer than 39 digits.
  if (word.find_first_of("eE") == std::string_view::npos && word.size() < 39) return false;
  if (!IsNumber(word)) return false;
  NumberReader<Json> reader;
  Json::sax_parse(word, &reader, nlohmann::json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/false);
  return reader.isTooLarge;
}

// A copy of the text in which every number too large for Json's type is `null`, and those numbers. Strings and
// comments are passed over where the parser passes over them, so the copy's nulls are those that the parser reads in
// it. Only a word that the parser would take for one number is replaced, and a number stands where a null may, so the
// copy is JSON exactly when the text would be but for its numbers. Each number kept costs several times its bytes, and
// each is a value, so a text with more than `maxValues` of them is refused as soon as one too many is found.
template <class Json>
std::pair<std::string, std::vector<TooLargeNumber>> ReplaceTooLargeNumbers(std::string_view text, bool allowsComments,
                                                                           size_t maxValues) {
  const auto isWordCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  };
  std::string copy;
  copy.reserve(text.size());
  std::vector<TooLargeNumber> found;
  size_t nulls = 0;
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    size_t end = at + 1;
    if (c == '"') {
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, text.size());
    } else if (c == '/' && allowsComments && text.substr(at + 1, 1) == "/") {
      // The character that ends the comment is read after it.
      end = std::min(text.find_first_of(std::string_view("\n\r\0", 3), at + 2), text.size());
    } else if (c == '/' && allowsComments && text.substr(at + 1, 1) == "*") {
      const size_t close = text.find("*/", at + 2);
      end = close == std::string_view::npos ? text.size() : close + 2;
    } else if (isWordCharacter(c)) {
      while (end < text.size() && isWordCharacter(text[end])) ++end;
      const std::string_view word = text.substr(at, end - at);
      if (word == "null") {
        ++nulls;
      } else if ((c == '-' || std::isdigit(static_cast<unsigned char>(c))) && IsTooLargeNumber<Json>(word)) {
        if (found.size() >= maxValues) throw Refused(Format("it holds more than {} values", maxValues));
        found.push_back({nulls++, std::string(word)});
        copy += "null";
        at = end;
        continue;
      }
    }
    copy.append(text.substr(at, end - at));
    at = end;
  }
  return {std::move(copy), std::move(found)};
}

}  // namespace detail

// Throws Refused.
template <class Json>
Json ParseAs(std::string_view text, const Limits& limits) {
  if (text.size() > limits.maxBytes) {
    throw Refused(Format("it has {} bytes, more than the {} allowed", text.size(), limits.maxBytes));
  }
  const auto read = [&](std::string_view json, detail::Builder<Json>& builder) {
    return Json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                           limits.allowsComments);
  };
  const auto refuse = [](const detail::Builder<Json>& builder) {
    return Refused(builder.Reason().empty() ? "it is no JSON" : builder.Reason());
  };
  detail::Builder<Json> builder(limits);
  if (read(text, builder)) return builder.TakeValue();
  // Numbers too large are rare, so only a text that has one is read twice.
  if (!builder.IsNumberTooLarge()) throw refuse(builder);
  const auto [copy, tooLarge] = detail::ReplaceTooLargeNumbers<Json>(text, limits.allowsComments, limits.maxValues);
  detail::Builder<Json> again(limits, &tooLarge);
  if (tooLarge.empty() || !read(copy, again)) throw refuse(tooLarge.empty() ? builder : again);
  return again.TakeValue();
}

template <class Json>
void DumpTo(const Json& value, std::string& out) {
  if (IsTooLarge(value)) {
    out += TooLargeText(value);
  } else if (value.is_object()) {
    out += '{';
    for (auto member = value.begin(); member != value.end(); ++member) {
      if (member != value.begin()) out += ',';
      out += Json(member.key()).dump();
      out += ':';
      DumpTo(member.value(), out);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (auto item = value.begin(); item != value.end(); ++item) {
      if (item != value.begin()) out += ',';
      DumpTo(*item, out);
    }
    out += ']';
  } else {
    out += value.dump();
  }
}

template <class Json>
std::string Dump(const Json& value) {
  std::string out;
  DumpTo(value, out);
  return out;
}

}  // namespace lf::BoundedJson
