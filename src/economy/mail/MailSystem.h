// The player's mailbox.
#pragma once

#include <string>

namespace lf {

class MailSystem {
 public:
  // Stores the remote mail list in the folder `path`. A text that is no mail list changes nothing.
  static void Save(const std::string& path, const std::string& json);
};

}  // namespace lf
