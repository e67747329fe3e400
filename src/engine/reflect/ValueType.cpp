/*
 * Boxes values through a ValueType's function pointers, converts enumerations to and from int, and
 * holds the parts of the content codecs that do not depend on the value's C++ type.
 */
#include "engine/reflect/ValueType.h"

#include <cstring>

#include "engine/core/TypeName.h"

namespace lf {

std::any ValueType::Parse(const ContentNode& node) const {
  std::any box = make();
  read(unbox(box), node);
  return box;
}

int ValueType::EnumToInt(std::any box) const {
  // Null for an empty box or one of another type, so the bytes copied below come only from a value
  // of this enumeration.
  const void* stored = unbox(box);
  if (!enumTable || !stored) Throw<std::logic_error>("The value is no member of an enumeration {}", TypeName(id));
  int value = 0;
  std::memcpy(&value, stored, sizeof value);
  return value;
}

std::any ValueType::EnumFromInt(int value) const {
  if (!enumTable) Throw<std::logic_error>("{} is not an enumeration", TypeName(id));
  std::any box = make();
  std::memcpy(unbox(box), &value, sizeof value);
  return box;
}

void detail::FailNoNotation(const ContentNode& node, const std::type_info& type) {
  node.Fail(Format("a {} cannot be written in content", TypeName(type)));
}

void detail::FailWrongAsset(const ContentNode& node, const Asset& found, const std::type_info& wanted) {
  node.Fail(Format("expected a {}, found {}", TypeName(wanted), found.DebugName()));
}

int detail::ReadEnum(const ContentNode& node, const EnumTable& table) {
  if (node.IsNumber()) return node.AsInt();
  // Flags are joined bit by bit: names worth 1 and 4 give 5, and an empty list gives 0.
  if (node.IsList()) {
    int flags = 0;
    for (const ContentNode& item : node.Items()) flags |= ReadEnum(item, table);
    return flags;
  }
  if (const std::optional<int> value = table.ValueOf(node.AsString())) return *value;

  std::string names;
  for (const EnumTable::Entry& entry : table.Entries()) names += " " + entry.name;
  node.Fail(Format("\"{}\" is not one of:{}", node.AsString(), names));
}

std::vector<ContentNode> detail::ReadFixedList(const ContentNode& node, size_t size) {
  // The codecs index the items without a check of their own, so the size must match exactly: a
  // pair asks for 2.
  std::vector<ContentNode> items = node.Items();
  if (items.size() != size) node.Fail(Format("expected {} items", size));
  return items;
}

}  // namespace lf
