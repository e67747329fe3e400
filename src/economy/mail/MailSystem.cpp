#include "economy/mail/MailSystem.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<MailSystem> registered;

}  // namespace

// TODO: parse the list and write the mail file, once there is a mailbox to read it.
void MailSystem::Save(const std::string&, const std::string&) {}

}  // namespace lf
