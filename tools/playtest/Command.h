// The words of a playtest script. A file of commands adds its own with a RegisterCommands.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace lf {

class Playtest;

// What follows the command on its line. Each call takes from the front, and fails when what it needs is not there.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest(text) {}

  // Up to the next blank, or in double quotes.
  std::string Word();
  float Number();
  float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
  Vec2 Point();
  // The rest of the line.
  std::string Text();
  bool IsEmpty() const { return rest.find_first_not_of(' ') == std::string_view::npos; }

 private:
  std::string_view rest;
};

struct Command {
  std::string_view name;
  void (*run)(Playtest& game, Arguments& arguments);
};

struct RegisterCommands {
  RegisterCommands(std::initializer_list<Command> commands);
};

// Raises an error when the command does not hold. Blank lines and those that start with # do nothing.
void RunLine(Playtest& game, std::string_view line);

}  // namespace lf
