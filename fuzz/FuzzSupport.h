// What the fuzz targets share.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Engine.h"

namespace lf {

// An engine on a throw-away data folder.
class FuzzGame {
 public:
  FuzzGame() : engine({.dataFolder = folder.path}) {}

 private:
  struct Folder {
    Folder() {
      if (!mkdtemp(path.data())) std::abort();
    }
    ~Folder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "lanternfall-fuzz-XXXXXX";
  };

  Folder folder;
  Engine engine;
};

inline std::string InputText(const uint8_t* data, size_t size) { return {data, data + size}; }

inline void Check(bool condition) {
  if (!condition) std::abort();
}

// Refusing bad input with an exception is correct; only crashes and failed checks are findings.
bool Accepts(auto&& call) {
  try {
    call();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace lf
