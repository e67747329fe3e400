// Which list the missions board or the mail page shows.
#pragma once

namespace lf {

enum class NoticeBoardType { Daily, Achievement, Mail, MailOpened };

}  // namespace lf
