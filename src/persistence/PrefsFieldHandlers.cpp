/*
 * Converts record members between `std::any` and what `PrefsProvider` holds under their keys.
 * `PrefsMapper` asks the factory for a handler, by C++ type or by enumeration table, then calls
 * `GetValue` or `SetValue` on it. The typed handlers are stateless and shared, while those for
 * enumerations are made on first use and kept per game. The text formats put reading into a static
 * `Parse`, which `ProblemWithStoredText` runs too, so that checking a text and loading it follow
 * the same rules.
 */
#include "persistence/PrefsFieldHandlers.h"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/PerGame.h"
#include "engine/core/TypeName.h"
#include "persistence/PrefsProvider.h"
#include "persistence/StoredText.h"

namespace lf {
namespace {

// Text without the prefix passes through whole, so a bare boolean or date is read as well as a
// prefixed one.
std::string WithoutPrefix(const std::string& text, std::string_view prefix) {
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

// Vectors and lists skip their prefix without looking at it.
std::string AfterPrefix(const std::string& text, std::string_view prefix) {
  // `PrefsMapper::LoadMembers` catches `std::out_of_range` and `std::invalid_argument`, so a text
  // that is too short costs one member its stored value and the rest still load.
  if (text.size() < prefix.size()) Throw<std::out_of_range>("\"{}\" is too short to follow {}", text, prefix);
  return text.substr(prefix.size());
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Bridges the untyped interface to a typed `Read` and `Write`. `Value` is what `HandlerAmong`
// compares with the type asked for. The `any` must hold exactly `T`: a `long` given to the `int`
// handler throws `std::bad_any_cast`.
template <class T>
class TypedHandler : public PrefsFieldHandler {
 public:
  using Value = T;

  std::any GetValue(const std::string& fieldKey) const final { return Read(fieldKey); }
  void SetValue(const std::string& fieldKey, const std::any& value) const final {
    Write(fieldKey, std::any_cast<const T&>(value));
  }

 private:
  virtual T Read(const std::string& key) const = 0;
  virtual void Write(const std::string& key, const T& value) const = 0;
};

class StringFieldHandler : public TypedHandler<std::string> {
  std::string Read(const std::string& key) const override { return PrefsProvider::GetString(key); }
  void Write(const std::string& key, const std::string& value) const override { PrefsProvider::SetString(key, value); }
};

class IntFieldHandler : public TypedHandler<int> {
  int Read(const std::string& key) const override { return PrefsProvider::GetInt(key, 0); }
  void Write(const std::string& key, const int& value) const override { PrefsProvider::SetInt(key, value); }
};

class FloatFieldHandler : public TypedHandler<float> {
  float Read(const std::string& key) const override { return PrefsProvider::GetFloat(key, 0.f); }
  void Write(const std::string& key, const float& value) const override { PrefsProvider::SetFloat(key, value); }
};

class BoolFieldHandler : public TypedHandler<bool> {
 public:
  static constexpr const char* ValuePrefix = "__bool.";
  static std::optional<bool> Parse(const std::string& text) {
    return Strings::ParseBool(WithoutPrefix(text, ValuePrefix));
  }

 private:
  // Tries the text form first, then the store's own boolean entry, and ends at false. Unparsable
  // text therefore does not throw here.
  bool Read(const std::string& key) const override {
    const auto parsed = Parse(PrefsProvider::GetString(key));
    return parsed ? *parsed : PrefsProvider::GetBool(key, false);
  }
  void Write(const std::string& key, const bool& value) const override {
    PrefsProvider::SetString(key, ValuePrefix + BoolText(value));
  }
};

// Packs the ticks into the low 62 bits and the kind into the top two. A local time is stored as its UTC instant.
class DateTimeFieldHandler : public TypedHandler<DateTime> {
 public:
  static constexpr const char* ValuePrefix = "__dt.";

  static DateTime Parse(const std::string& stored) {
    const std::string text = WithoutPrefix(stored, ValuePrefix);
    // Empty text, or the prefix alone, gives a default date instead of a parse failure.
    if (text.empty()) return {};
    const int64_t packed = StoredText::ToInt64(text);
    const int64_t ticks = packed & kTickMask;
    // The top bit is the sign, so kinds 2 and 3 make the number negative. This must be tested
    // before the shift below, which would carry the sign along and give -2 or -1 instead of a
    // kind.
    if (packed < 0) return Clock::ToLocal(DateTime::FromTicks(ticks, DateTimeKind::Utc));
    return DateTime::FromTicks(ticks, static_cast<DateTimeKind>(packed >> kTickBits));
  }

 private:
  static constexpr int kTickBits = 62;
  static constexpr int64_t kTickMask = (int64_t{1} << kTickBits) - 1;

  DateTime Read(const std::string& key) const override { return Parse(PrefsProvider::GetString(key)); }
  void Write(const std::string& key, const DateTime& value) const override {
    const DateTime stored = value.Kind() == DateTimeKind::Local ? Clock::ToUtc(value) : value;
    // The kind is that of the value as given, while the ticks are those of the UTC copy; `Parse`
    // relies on this pairing to turn a local time back. Ticks must stay within 0 to 2^62 - 1 or
    // they would run into the kind. With 638000000000000000 ticks, kind 0 stores that same number
    // and kind 1 stores 5249686018427387904.
    const int64_t packed = (static_cast<int64_t>(value.Kind()) << kTickBits) | stored.Ticks();
    PrefsProvider::SetString(key, ValuePrefix + std::to_string(packed));
  }
};

template <class Vector>
class VectorFieldHandler : public TypedHandler<Vector> {
 public:
  static constexpr const char* ValuePrefix = Vector::length() == 2 ? "__v2." : "__v3.";

  static Vector Parse(const std::string& text) {
    const auto parts = Strings::Split(AfterPrefix(text, ValuePrefix), ';');
    Vector value;
    // `at` makes a text with too few components throw instead of reading past the end.
    // "__v2.1.5;-2" loses five characters, splits into "1.5" and "-2", and fills the two
    // components in order.
    for (int i = 0; i < Vector::length(); ++i) value[i] = StoredText::ToFloat(parts.at(i));
    return value;
  }

 private:
  Vector Read(const std::string& key) const override { return Parse(PrefsProvider::GetString(key)); }
  void Write(const std::string& key, const Vector& value) const override {
    std::vector<std::string> parts;
    for (int i = 0; i < Vector::length(); ++i) parts.push_back(Strings::FormatNumber(value[i]));
    PrefsProvider::SetString(key, ValuePrefix + Strings::Join(parts, ";"));
  }
};

struct IntItems {
  using Item = int;
  static constexpr const char* ValuePrefix = "__li.";
  static int Parse(const std::string& text) { return StoredText::ToInt(text); }
  static std::string Text(int item) { return std::to_string(item); }
};

struct StringItems {
  using Item = std::string;
  static constexpr const char* ValuePrefix = "__ls.";
  static std::string Parse(const std::string& text) { return text; }
  static std::string Text(const std::string& item) { return item; }
};

struct BoolItems {
  using Item = bool;
  static constexpr const char* ValuePrefix = "__lb.";
  static bool Parse(const std::string& text) { return StoredText::ToBool(text); }
  static std::string Text(bool item) { return BoolText(item); }
};

// An empty list deletes its key.
template <class Items, class List = std::vector<typename Items::Item>>
class ListHandler : public TypedHandler<List> {
 public:
  static List Parse(const std::string& stored) {
    const std::string text = AfterPrefix(stored, Items::ValuePrefix);
    List list;
    if (text.empty()) return list;
    for (const std::string& part : Strings::Split(text, kStoredListSeparator)) list.push_back(Items::Parse(part));
    return list;
  }

 private:
  // An absent key reads as the bare prefix, which `Parse` turns into an empty list. An empty
  // default would be shorter than the prefix and throw.
  List Read(const std::string& key) const override { return Parse(PrefsProvider::GetString(key, Items::ValuePrefix)); }
  void Write(const std::string& key, const List& list) const override {
    if (list.empty()) return PrefsProvider::DeleteKey(key);
    std::vector<std::string> parts;
    for (const auto& item : list) parts.push_back(Items::Text(item));
    PrefsProvider::SetString(key, Items::ValuePrefix + Strings::Join(parts, std::string(1, kStoredListSeparator)));
  }
};

using Vector2FieldHandler = VectorFieldHandler<Vec2>;
using Vector3FieldHandler = VectorFieldHandler<Vec3>;
using ListOfIntsHandler = ListHandler<IntItems>;
using ListOfStringsHandler = ListHandler<StringItems>;

// One instance for each handler type. Handlers hold no data, so sharing them is harmless and the
// references given out stay valid.
template <class Handler>
const Handler kShared;

// Compares the type with the `Value` of each handler in turn and gives null when none matches.
template <class... Handlers>
const PrefsFieldHandler* HandlerAmong(const std::type_info& type) {
  const PrefsFieldHandler* found = nullptr;
  ((found = type == typeid(typename Handlers::Value) ? &kShared<Handlers> : found), ...);
  return found;
}

// Flags are told by their values: single bits only, and more of them than counting 0, 1, 2 gives.
bool IsFlagSet(const EnumTable& type) {
  const auto isBitOrNone = [](const auto& entry) { return std::popcount(static_cast<unsigned>(entry.value)) <= 1; };
  // Members 0, 1, 2, 4 make a flag set. Members 0 to 4 do not, as 3 has two bits, and neither do
  // 0, 1, 2, which lack 4.
  return type.HasValue(4) && std::ranges::all_of(type.Entries(), isBitOrNone);
}

// With flags A = 1, B = 2 and C = 4, the value 5 becomes "A, C". The value 9 leaves bit 8 without
// a name, so the whole is written as "9", which `GetValue` reads back as a number.
std::string EnumText(const EnumTable& type, int value) {
  // Zero shares no bit with any flag, so the loop below would give it an empty text; it goes by
  // its own name instead.
  if (value == 0 || !IsFlagSet(type)) return type.NameOf(value);
  std::vector<std::string> names;
  int unnamed = value;
  for (const EnumTable::Entry& flag : type.Entries()) {
    if (unnamed & flag.value) names.push_back(flag.name);
    unnamed &= ~flag.value;
  }
  return unnamed == 0 ? Strings::Join(names, ", ") : std::to_string(value);
}

// Keyed by the table's address. A `std::map` never moves its elements, so a handler reference
// stays valid while others are added.
struct EnumFieldHandlers {
  std::map<const EnumTable*, EnumFieldHandler> byType;
};

// Whether `text` parses as what Handler reads, given that it starts with `prefix`.
template <class Handler>
std::optional<std::string> ProblemAfter(const std::string& text, std::string_view prefix) {
  // Needed because the vector and list parsers check only the length of the prefix and would take
  // another type's text as their own.
  if (!text.starts_with(prefix)) return std::nullopt;
  try {
    Handler::Parse(text);
    return std::nullopt;
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

}  // namespace

std::optional<std::string> ProblemWithStoredText(const std::string& text) {
  if (!text.starts_with("__")) return std::nullopt;
  // Booleans are handled apart because their `Parse` reports failure by an empty optional, not by
  // throwing.
  if (text.starts_with(BoolFieldHandler::ValuePrefix)) {
    if (BoolFieldHandler::Parse(text)) return std::nullopt;
    return Format("\"{}\" is not true or false", text);
  }
  // The prefixes differ, so at most one of these finds a problem. Lists of strings are left out,
  // since their items are taken as they stand and cannot fail to parse.
  for (const auto& problem : {ProblemAfter<DateTimeFieldHandler>(text, DateTimeFieldHandler::ValuePrefix),
                              ProblemAfter<Vector2FieldHandler>(text, Vector2FieldHandler::ValuePrefix),
                              ProblemAfter<Vector3FieldHandler>(text, Vector3FieldHandler::ValuePrefix),
                              ProblemAfter<ListOfIntsHandler>(text, IntItems::ValuePrefix),
                              ProblemAfter<ListHandler<BoolItems>>(text, BoolItems::ValuePrefix)}) {
    if (problem) return problem;
  }
  return std::nullopt;
}

std::any EnumFieldHandler::GetValue(const std::string& fieldKey) const {
  const std::string text = PrefsProvider::GetString(fieldKey);
  // Numbers come first, as `EnumText` writes one when bits have no name. Otherwise the names are
  // combined bit by bit: "A, C" with values 1 and 4 gives 5, the space after the comma being
  // trimmed.
  if (const auto number = Strings::ParseInt(text)) return *number;
  int value = 0;
  for (const std::string& name : Strings::Split(text, ',')) {
    value |= StoredText::Required(enumType.ValueOf(Strings::Trim(name)), name, "a member of its enumeration");
  }
  return value;
}

// The value must already be an `int`; `PrefsMapper` converts the enumeration before it calls this.
void EnumFieldHandler::SetValue(const std::string& fieldKey, const std::any& value) const {
  PrefsProvider::SetString(fieldKey, EnumText(enumType, std::any_cast<int>(value)));
}

const PrefsFieldHandler& ListOfBoolsHandler() { return kShared<ListHandler<BoolItems>>; }

const PrefsFieldHandler& PrefsFieldFactory::Get(const std::type_info& fieldType) {
  const PrefsFieldHandler* handler =
      HandlerAmong<StringFieldHandler, BoolFieldHandler, IntFieldHandler, FloatFieldHandler, DateTimeFieldHandler,
                   Vector2FieldHandler, Vector3FieldHandler, ListOfIntsHandler, ListOfStringsHandler>(fieldType);
  // A plain `std::logic_error` is not among the exceptions that `LoadMembers` catches, so an
  // unsupported member type stops the load instead of passing for damaged data.
  if (!handler) Throw<std::logic_error>("Not supported field type: {}", TypeName(fieldType));
  return *handler;
}

const PrefsFieldHandler& PrefsFieldFactory::Get(const EnumTable& enumType) {
  // Builds the handler only when the table is new. The handler refers to the table without copying
  // it, so the table must outlive the entry.
  return PerGame<EnumFieldHandlers>().byType.try_emplace(&enumType, enumType).first->second;
}

}  // namespace lf
