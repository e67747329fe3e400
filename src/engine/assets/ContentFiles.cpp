/*
 * Finds, reads and lists content files, and keeps each parsed JSON file for the rest of the game.
 * Texts put in with Add() are looked up before the disk, and the content folders are searched in
 * the order of the options, so an earlier folder hides the same path in a later one.
 */
#include "engine/assets/ContentFiles.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// `added` is keyed by path, with the extension, and `parsed` by address, without it.
struct Files {
  std::map<std::string, std::string, std::less<>> added;
  std::map<std::string, ContentNode, std::less<>> parsed;
};

std::optional<fs::path> FindOnDisk(std::string_view path) {
  for (const std::string& folder : Engine::Options().contentFolders) {
    if (fs::path file = fs::path(folder) / path; fs::is_regular_file(file)) return file;
  }
  return std::nullopt;
}

}  // namespace

bool ContentFiles::Exists(std::string_view path) { return PerGame<Files>().added.contains(path) || FindOnDisk(path); }

std::string ContentFiles::Read(std::string_view path) {
  const auto& added = PerGame<Files>().added;
  if (const auto file = added.find(path); file != added.end()) return file->second;

  const std::optional<fs::path> file = FindOnDisk(path);
  if (!file) Throw<ContentError>("{}: there is no such content file", path);
  std::ostringstream text;
  text << std::ifstream(*file, std::ios::binary).rdbuf();
  return std::move(text).str();
}

// The reference holds until Add() replaces that file, as a map's entries do not move. If parsing
// throws, nothing is kept.
const ContentNode& ContentFiles::Json(std::string_view address) {
  auto& parsed = PerGame<Files>().parsed;
  if (const auto file = parsed.find(address); file != parsed.end()) return file->second;
  return parsed.emplace(address, ContentNode::Parse(Read(Format("{}.json", address)), std::string(address)))
      .first->second;
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) {
  // The set sorts the addresses and merges a file that is found in several places.
  std::set<std::string> addresses;
  const auto offer = [&](const std::string& path) {
    if (path.ends_with(extension)) addresses.insert(path.substr(0, path.size() - extension.size()));
  };

  for (const auto& [path, text] : PerGame<Files>().added) {
    // The slash keeps "pages" from taking in "pages2/a.json".
    if (path.starts_with(Format("{}/", folder))) offer(path);
  }
  for (const fs::path root : Engine::Options().contentFolders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      // Taken relative to the content folder, not to the listed one, so that the result is an
      // address that Json() accepts, with forward slashes on every platform.
      if (entry.is_regular_file()) offer(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {addresses.begin(), addresses.end()};
}

void ContentFiles::Add(std::string path, std::string text) {
  Files& files = PerGame<Files>();
  // The old parse is dropped so that Json() reads the new text. This comes before `path` is moved
  // from.
  if (path.ends_with(".json")) files.parsed.erase(fs::path(path).replace_extension().generic_string());
  files.added[std::move(path)] = std::move(text);
}

}  // namespace lf
