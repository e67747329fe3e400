// The files below the content folders. A path is relative to them; an address is a path without its extension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentNode.h"

namespace lf::ContentFiles {

bool Exists(std::string_view path);
// These two raise a ContentError for a missing file.
std::string Read(std::string_view path);
const ContentNode& Json(std::string_view address);

// The addresses of all files with that extension anywhere below the folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// Puts a file in front of those on disk, for this game only.
void Add(std::string path, std::string text);

}  // namespace lf::ContentFiles
