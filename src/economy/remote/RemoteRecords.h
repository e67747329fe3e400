// The mails, coupons and id lists that reach the game as JSON from the outside services. Their readers never throw:
// what is malformed is logged and left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/currency/CurrencyUsageData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace lf {

// Language codes with their texts. The first stands in for a language that is missing.
using LanguageTexts = std::vector<std::pair<std::string, std::string>>;

struct Mails {
  std::string id;
  DateTime avaliableDate;  // visible from the day after
  LanguageTexts title;
  LanguageTexts des;
  LanguageTexts btnText;
  LanguageTexts shareText;
  std::vector<CurrencyUsageData> normalizePrizes;
  Callback<> OnClickMessageButton;  // only built-in mails have one
};

struct MailObject {
  std::vector<Mails> mail;
};

struct Coupon {
  DateTime avaliableDate;
  DateTime dueDate;
  std::vector<CurrencyUsageData> normalizePrizes;

  bool IsValidOn(DateTime day) const { return avaliableDate < day && day < dueDate; }
};

namespace RemoteRecords {

// The ids of the mails that the game makes itself, which an outside mail may not take: the save could not tell its
// opening from theirs. A key mail dated years ahead would hold back the daily one until that day.
constexpr const char* kDailyChestKeyMailPrefix = "DailyChestKey_";
constexpr const char* kConvertCrystalMailId = "ConvertCrystalMail";
bool IsGameMailId(std::string_view id);

// Larger texts are refused unread, as are the texts of coupons and id lists beyond 64 KiB, and any nested more than
// 32 levels deep.
constexpr size_t kMaxMailListBytes = 1024 * 1024;
// Each mail is a card in the mailbox, and thousands of cards would stall it for a minute. A list keeps its first mails
// that can be read, which is far more than a mailbox holds at once.
constexpr size_t kMaxMails = 100;

// A malformed mail, or one that takes an id of the game's own, costs only itself. An empty text is no list, and no
// fault either.
std::optional<MailObject> ReadMailList(std::string_view json);
std::string WriteMailList(const MailObject& list);

std::optional<Coupon> ReadCoupon(std::string_view json);

// Empty unless the text is an array of texts. `what` names the list in the log.
std::vector<std::string> ReadIdList(std::string_view json, std::string_view what);

}  // namespace RemoteRecords
}  // namespace lf
