/*
 * Returns constants fixed at build time as strings, one per function.
 */
#include "engine/app/EngineOptions.h"

namespace lf {

std::string SourceFolder() { return SOURCE_FOLDER; }
std::string BuildFolder() { return BUILD_FOLDER; }
std::string GameVersion() { return GAME_VERSION; }

}  // namespace lf
