// The player's mailbox.
#pragma once

#include <string>

#include "foundation/SceneSingleton.h"

namespace lf {

class MailSystem : public SceneSingleton<MailSystem> {
 public:
  // TODO: load the mails and which of them have been read.
  void Init() {}
  bool IsNewMail() const { return false; }

  // Stores the remote mail list in the folder `path`. A text that is no mail list changes nothing.
  static void Save(const std::string& path, const std::string& json);
};

}  // namespace lf
