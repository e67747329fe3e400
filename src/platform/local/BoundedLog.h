// A text file that gains a line at a time and cannot fill the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lf {

// A file that would outgrow `maxBytes` first replaces `path` + ".old". Line breaks inside the line are escaped, and a
// line that cannot be written is dropped with a warning.
void AppendToBoundedLog(const std::string& path, std::string_view line, size_t maxBytes);

}  // namespace lf
