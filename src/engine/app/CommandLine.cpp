/*
 * Each Take call removes what it matched from the one list of arguments, so TakeRest must come
 * last: an option still there counts as unknown.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"

namespace lf {

bool CommandLine::TakeFlag(std::string_view name) { return std::erase(arguments, name) > 0; }

std::optional<std::string> CommandLine::TakeValue(std::string_view name) {
  std::optional<std::string> value;
  // Given more than once, the last one holds.
  for (auto option = arguments.begin(); (option = std::find(option, arguments.end(), name)) != arguments.end();) {
    // Whatever follows the name is its value, even if it starts with a dash.
    if (option + 1 == arguments.end()) Throw("{} needs a value", name);
    value = option[1];
    // erase returns the element after the pair, where the next search starts; the old iterator is
    // invalid.
    option = arguments.erase(option, option + 2);
  }
  return value;
}

std::optional<std::string> CommandLine::TakeFolder(std::string_view name) {
  std::optional<std::string> folder = TakeValue(name);
  if (folder && folder->empty()) Throw("{} needs the name of a folder, and an empty one names none", name);
  return folder;
}

std::vector<std::string> CommandLine::TakeRest(size_t count) {
  for (const std::string& argument : arguments) {
    if (argument.starts_with('-') && argument != "-") Throw("unknown option {} (try --help)", argument);
  }
  // With a count of 2 and three arguments left, arguments[2] is the first surplus one.
  if (arguments.size() > count) Throw("unexpected argument {} (try --help)", arguments[count]);
  if (arguments.size() < count) Throw("an argument is missing (try --help)");
  return std::exchange(arguments, {});
}

}  // namespace lf
