#include "platform/local/BoundedLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace lf {

void AppendToBoundedLog(const std::string& path, std::string_view line, size_t maxBytes) {
  const std::string entry = Strings::Replace(line, "\n", "\\n").substr(0, maxBytes - 1) + '\n';

  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  } else if (size + entry.size() > maxBytes) {
    std::filesystem::rename(path, path + ".old", error);
  }

  const bool isWritten = !error && (std::ofstream(path, std::ios::app) << entry << std::flush);
  if (!isWritten) Log::Warning("Cannot write to {}", path);
}

}  // namespace lf
