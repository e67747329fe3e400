// A program's arguments, taken one at a time. Whatever is wrong with them is raised as one line for the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class CommandLine {
 public:
  explicit CommandLine(std::vector<std::string> arguments) : arguments(std::move(arguments)) {}

  // Both remove what they find.
  bool TakeFlag(std::string_view name);
  std::optional<std::string> TakeValue(std::string_view name);
  // A value that names a folder, which an empty one does not: taken as a path, it would be the file system's root.
  std::optional<std::string> TakeFolder(std::string_view name);
  // Fails on an option that nobody took, or when the number of other arguments is not `count`.
  std::vector<std::string> TakeRest(size_t count);

 private:
  std::vector<std::string> arguments;
};

}  // namespace lf
