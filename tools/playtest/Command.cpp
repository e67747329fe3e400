/*
 * Splits a script line into a command and its arguments and runs it. RegisterCommands objects fill
 * one shared list, which RunLine searches by name; the handler then reads on from where the name
 * ended.
 */
#include "playtest/Command.h"

#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace lf {
namespace {

// Built at the first call, so registering works whichever file's static objects are initialised
// first.
std::vector<Command>& AllCommands() {
  static std::vector<Command> commands;
  return commands;
}

}  // namespace

// `"Go now" 5` gives `Go now` and leaves ` 5`: the extra character removed is the closing quote or
// blank. The minimum covers a word that ends the line.
std::string Arguments::Word() {
  if (IsEmpty()) Throw("an argument is missing");
  rest.remove_prefix(rest.find_first_not_of(' '));
  const bool isQuoted = rest.starts_with('"');
  if (isQuoted) rest.remove_prefix(1);
  const std::string_view word = rest.substr(0, rest.find(isQuoted ? '"' : ' '));
  rest.remove_prefix(std::min(word.size() + 1, rest.size()));
  return std::string(word);
}

float Arguments::Number() {
  const std::string word = Word();
  const std::optional<float> number = Strings::ParseFloat(word);
  if (!number) Throw("\"{}\" is not a number", word);
  return *number;
}

Vec2 Arguments::Point() {
  const float x = Number();
  return {x, Number()};
}

std::string Arguments::Text() {
  if (IsEmpty()) Throw("a text is missing");
  return Strings::Trim(std::exchange(rest, {}));
}

RegisterCommands::RegisterCommands(std::initializer_list<Command> commands) {
  AllCommands().insert(AllCommands().end(), commands);
}

void RunLine(Playtest& game, std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return;
  const std::string name = arguments.Word();
  if (name.starts_with('#')) return;

  const auto command = std::ranges::find(AllCommands(), name, &Command::name);
  if (command == AllCommands().end()) Throw("unknown command \"{}\"", name);
  command->run(game, arguments);
  // Checked after the command has run, so its effects remain.
  if (!arguments.IsEmpty()) Throw("\"{}\" is left over", arguments.Text());
}

}  // namespace lf
