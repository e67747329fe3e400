/*
 * Runs a script of commands against the game and turns the outcome into an exit code. Options are
 * gathered into a Setup from the script's first line and the command line, the data folder is
 * filled from a copy if one is asked for, and only then is the game made. The lines run in order
 * until one throws, which prints the place, the screen and the end of the log. A script that gets
 * through must still pass the proofreading and the check for errors after quitting.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "engine/app/CommandLine.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/text/Language.h"
#include "playtest/Command.h"
#include "playtest/Kills.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/Texts.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(usage: playtest [options] SCRIPT|-      (the commands are in docs/playtest.md)
  --data-dir DIR    keep the player's files there (default: a temporary folder)
  --from DIR        start from a copy of that data folder
  --seed N
  --time 2027-01-04T09:00:00
  --language en
  --screen 1080x1920
  --scene NAME      start in another scene
  --content DIR     look for content there first
  --kill-before-save N   kill the game before the Nth write of the save after the command flow-begins
  --proofread       each shot reads the typesetting of the screen's texts in every language instead
  --window          show each frame in a window on the display, as the game does (--screen is then the window's)
A script's first line can give options too: "#! --language ja". Its folders are relative to the checkout.
)";

constexpr size_t kLogLinesShown = 15;

// Owns a folder for the length of a run: made in the constructor, removed with all it holds in the
// destructor.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the chosen name over the X's in place, so path names the real folder from
    // here on.
    if (!mkdtemp(path.data())) Throw("cannot make {}", path);
  }
  ~TemporaryFolder() {
    // With an error code remove_all reports failure there, where an exception leaving a destructor
    // would end the program.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }

  std::string path = fs::temp_directory_path() / "lanternfall-playtest-XXXXXX";
};

std::vector<std::string> ReadScript(const std::string& name) {
  // A dash reads the standard input to its end, so the whole script is there before its first line
  // runs.
  const std::optional<std::string> text =
      name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Files::Read(name);
  if (!text) Throw("there is no script {}", name);
  return Strings::Split(*text, '\n');
}

template <class T>
T Require(std::optional<T> value, std::string_view option) {
  if (!value) Throw("the value of {} is not valid (try --help)", option);
  return *value;
}

void ReadScreenSize(const std::string& text, EngineOptions& options) {
  const std::vector<std::string> sides = Strings::Split(text, 'x');
  // A side that is not a number becomes 0 and is refused below. The count of sides matters too:
  // "1080" alone would otherwise pass as both width and height.
  options.screenWidth = Strings::ParseInt(sides.front()).value_or(0);
  options.screenHeight = Strings::ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || options.screenWidth <= 0 || options.screenHeight <= 0) Throw("--screen takes WIDTHxHEIGHT");
}

// Read can be called several times on one Setup: an option that is absent leaves the earlier
// value, and one that is present replaces it.
struct Setup {
  PlaytestOptions playtest;
  std::optional<fs::path> startingData;

  // Folders are taken as relative to `base`.
  void Read(CommandLine& arguments, const fs::path& base) {
    EngineOptions& engine = playtest.engine;
    if (const auto v = arguments.TakeFolder("--data-dir")) engine.dataFolder = base / *v;
    if (const auto v = arguments.TakeFolder("--from")) startingData = base / *v;
    if (const auto v = arguments.TakeValue("--seed")) engine.seed = Require(Strings::ParseInt64(*v), "--seed");
    if (const auto v = arguments.TakeValue("--time")) {
      playtest.startTime = Require(DateTime::Parse(*v), "--time").WithKind(DateTimeKind::Utc);
    }
    if (const auto v = arguments.TakeValue("--language")) {
      engine.systemLanguage = InfoOf(Require(FindLanguage(*v), "--language")).code;
    }
    if (const auto v = arguments.TakeValue("--screen")) ReadScreenSize(*v, engine);
    if (const auto v = arguments.TakeValue("--scene")) playtest.scene = *v;
    // This goes to a global, not into the Setup, so even a Setup that is thrown away sets it.
    if (const auto v = arguments.TakeValue("--kill-before-save")) {
      SetKillBeforeSave(Require(Strings::ParseInt(*v), "--kill-before-save"));
    }
    if (arguments.TakeFlag("--proofread")) SetProofreading(true);
    if (arguments.TakeFlag("--window")) engine.drawing = Drawing::Window;
    // Each folder goes to the front, so the one read last is searched before those read earlier.
    if (const auto v = arguments.TakeFolder("--content"))
      engine.contentFolders.insert(engine.contentFolders.begin(), base / *v);
  }
};

void ReportFailure(const Playtest& game, const std::string& place, const std::exception& error) {
  std::printf("FAILED at %s\n  %s\n\n%s\nThe log ends:\n", place.c_str(), error.what(), DescribeScreen().c_str());
  const auto& log = game.RecentLog();
  // Taking the smaller number keeps the unsigned subtraction from wrapping: 40 lines start at
  // index 25, and 6 lines start at 0.
  for (size_t i = log.size() - std::min(log.size(), kLogLinesShown); i < log.size(); ++i)
    std::printf("  %s\n", log[i].c_str());
}

bool RunScript(Playtest& game, const std::string& name, const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    try {
      RunLine(game, lines[i]);
    } catch (const std::exception& error) {
      ReportFailure(game, Format("{}:{}: {}", name, i + 1, lines[i]), error);
      return false;
    }
  }
  // These faults gather over the whole script, so they are reported together at its end and not at
  // the line that found them.
  if (const std::vector<std::string> faults = TakeProofreadingFaults(); !faults.empty()) {
    std::printf("FAILED: %zu texts are badly set\n", faults.size());
    for (const std::string& fault : faults) std::printf("  %s\n", fault.c_str());
    return false;
  }
  game.Quit();
  // Checked after quitting, so that errors logged on the way out count as well.
  game.FailOnErrors();
  return true;
}

bool Run(CommandLine arguments) {
  if (arguments.TakeFlag("--help")) return std::fputs(kUsage, stdout) >= 0;

  // Declared before the game, and so destroyed after it: the folder outlasts everything that may
  // write into it.
  const TemporaryFolder temporary;
  Setup setup;
  setup.playtest.engine = {.dataFolder = temporary.path, .drawing = Drawing::OffScreen, .systemLanguage = "en"};

  // The command line holds over the script's first line, but has to be read first to find the script.
  CommandLine again = arguments;
  // A trial reading into a Setup that is thrown away. It takes the options out of the arguments,
  // so that the script's name is what remains.
  Setup().Read(arguments, {});
  const std::string name = arguments.TakeRest(1).front();
  const std::vector<std::string> lines = ReadScript(name);
  // From "#! --language ja" the first three characters are dropped, and "--language ja" is read
  // like a command line.
  if (lines.front().starts_with("#! ")) {
    CommandLine firstLine(Strings::Split(Strings::Trim(lines.front().substr(3)), ' '));
    setup.Read(firstLine, SourceFolder());
    firstLine.TakeRest(0);
  }
  // Read last, so that it wins: with ja in the script and en on the command line, the game runs in
  // en. The empty base leaves relative folders to the working directory.
  setup.Read(again, {});

  // The copy must be finished before the game is made. A file already present in the target makes
  // it throw, as no option to overwrite is given.
  if (setup.startingData) fs::copy(*setup.startingData, setup.playtest.engine.dataFolder, fs::copy_options::recursive);
  Playtest game(setup.playtest);
  return RunScript(game, name, lines);
}

}  // namespace
}  // namespace lf

int main(int argc, char** argv) {
  try {
    // The program's own name is skipped. What is thrown outside a script's lines, such as a bad
    // option, ends in the handler below.
    return lf::Run(lf::CommandLine({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
