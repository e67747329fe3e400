// How each type of record member is held in the preference store. Integers and floats use its typed entries; all else
// is text, mostly behind a prefix:
//
//   __bool.True   __dt.638000000000000000   __v2.1.5;-2   __v3.1;2;3   __li.1;2   __ls.a;b   StepRewared
//
// An item of a stored list must therefore never contain ";".
#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeinfo>

namespace lf {

// What joins the items of a stored list, which none of them may hold.
inline constexpr char kStoredListSeparator = ';';

class EnumTable;

class PrefsFieldHandler {
 public:
  virtual ~PrefsFieldHandler() = default;

  // Throws when the stored text does not parse, except for a boolean.
  virtual std::any GetValue(const std::string& fieldKey) const = 0;
  virtual void SetValue(const std::string& fieldKey, const std::any& value) const = 0;
};

// Stores a member by name. Values pass through it as int.
class EnumFieldHandler : public PrefsFieldHandler {
 public:
  explicit EnumFieldHandler(const EnumTable& enumType) : enumType(enumType) {}

  std::any GetValue(const std::string& fieldKey) const override;
  void SetValue(const std::string& fieldKey, const std::any& value) const override;

 private:
  const EnumTable& enumType;
};

// Why a stored text behind one of the prefixes above (a date, a vector, a boolean, a list of integers or booleans)
// cannot be read as that, or nothing when it can. Texts without a prefix are not looked at.
std::optional<std::string> ProblemWithStoredText(const std::string& text);

// The factory never chooses this one.
const PrefsFieldHandler& ListOfBoolsHandler();

class PrefsFieldFactory {
 public:
  // Takes std::string, bool, int, float, DateTime, Vec2, Vec3, std::vector<int> and std::vector<std::string>, and
  // throws for any other type.
  static const PrefsFieldHandler& Get(const std::type_info& fieldType);
  static const PrefsFieldHandler& Get(const EnumTable& enumType);
};

}  // namespace lf
