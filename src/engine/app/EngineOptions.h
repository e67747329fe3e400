// How one game is started: by the player, by the test driver or by a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lf {

enum class Drawing {
  None,       // lays out and hit-tests as usual, but makes no pixels
  OffScreen,  // real GL frames without a display
  Window,
};

// The checkout that this program was built from, and the folder that it was built in.
std::string SourceFolder();
std::string BuildFolder();
std::string GameVersion();

struct EngineOptions {
  // Where the player's files go. The engine creates it.
  std::string dataFolder;
  // Searched in order, so a test's folder can stand in front of the game's.
  std::vector<std::string> contentFolders = {SourceFolder() + "/content"};
  std::string settingsFile = SourceFolder() + "/config/settings.json";
  std::string audioFolder = BuildFolder() + "/audio";
  Drawing drawing = Drawing::None;
  bool sound = false;
  // In pixels. A window takes its size from the desktop instead.
  int screenWidth = 1080;
  int screenHeight = 1920;
  // Stands in for the system's language, such as "ja". Empty asks the system.
  std::string systemLanguage;
  uint64_t seed = 1;
  // The frames follow the machine's clock, as in the player's game. Tests, benchmarks and the test driver step the
  // frames themselves, and then nothing that the game does may depend on how long the machine takes.
  bool isRealTime = false;
};

}  // namespace lf
