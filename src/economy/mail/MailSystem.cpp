#include "economy/mail/MailSystem.h"

namespace lf {

// TODO: parse the list and write the mail file, once there is a mailbox to read it.
void MailSystem::Save(const std::string&, const std::string&) {}

}  // namespace lf
