#include "economy/remote/RemoteRecords.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/Strings.h"

namespace lf::RemoteRecords {
namespace {

using Json = nlohmann::ordered_json;

constexpr BoundedJson::Limits kMailListLimits{.maxBytes = kMaxMailListBytes};
constexpr BoundedJson::Limits kRecordLimits{.maxBytes = 64 * 1024};
// What a log line quotes of a bad value.
constexpr size_t kQuotedCharacters = 40;
// How many bad mails of one list are logged each with its reason.
constexpr size_t kReportedMails = 3;

std::string Quoted(std::string_view text) { return Strings::Cut(text, kQuotedCharacters); }

template <class Read>
auto Attempt(std::string_view what, Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const std::exception& error) {
    Log::Warning("Skipped a malformed {}: {}", what, error.what());
    return std::nullopt;
  }
}

// A member that is missing or null reads as an empty value of its type.
Json MemberOf(const Json& record, const char* name, Json::value_t type) {
  if (!record.is_object()) Throw("it is not an object");
  const auto found = record.find(name);
  if (found == record.end() || found->is_null()) return Json(type);
  if (found->type() != type) Throw("\"{}\" is not of the type {}", name, Json(type).type_name());
  return *found;
}

int ReadInt(const Json& value) {
  using Limits = std::numeric_limits<int>;
  if (!value.is_number_integer() || value.get<double>() < Limits::min() || value.get<double>() > Limits::max()) {
    Throw("{} is not a whole number that fits", Quoted(BoundedJson::Dump(value)));
  }
  return value.get<int>();
}

DateTime ReadDate(const Json& record, const char* name) {
  const std::string text = MemberOf(record, name, Json::value_t::string);
  const std::optional<DateTime> date = text.empty() ? DateTime::MinValue() : DateTime::Parse(text);
  if (!date) Throw("\"{}\" is not a date", Quoted(text));
  return *date;
}

LanguageTexts ReadTexts(const Json& record, const char* name) {
  const Json map = MemberOf(record, name, Json::value_t::object);
  LanguageTexts texts;
  for (const auto& entry : map.items()) texts.emplace_back(entry.key(), entry.value().get<std::string>());
  return texts;
}

std::optional<CurrencyType> FindKind(std::string_view name) {
  for (const EnumTable::Entry& entry : EnumTableOf<CurrencyType>().Entries()) {
    if (Strings::EqualsIgnoreCase(entry.name, name)) return static_cast<CurrencyType>(entry.value);
  }
  return std::nullopt;
}

// People write the map `byName`; the stored form lists the kinds by number.
std::vector<CurrencyUsageData> ReadPrizes(const Json& record, const char* byName) {
  std::vector<CurrencyUsageData> prizes;
  const Json named = MemberOf(record, byName, Json::value_t::object);
  // Names differ in case only would give a prize each: thousands of them in one record, each shown on its own.
  for (const auto& entry : named.items()) {
    const auto kind = FindKind(entry.key());
    if (!kind) continue;
    const int amount = ReadInt(entry.value());
    const auto same = std::ranges::find(prizes, *kind, &CurrencyUsageData::type);
    if (same == prizes.end()) {
      prizes.push_back({*kind, amount});
    } else if (__builtin_add_overflow(same->amount, amount, &same->amount)) {
      Throw("the prizes of {} add up to more than a whole number holds", entry.key());
    }
  }
  if (!named.empty()) return prizes;
  for (const Json& prize : MemberOf(record, "normalizePrizes", Json::value_t::array)) {
    prizes.push_back({static_cast<CurrencyType>(ReadInt(prize.at("type"))), ReadInt(prize.at("amount"))});
  }
  return prizes;
}

Mails ReadMail(const Json& record) {
  Mails mail;
  mail.id = MemberOf(record, "id", Json::value_t::string);
  // The save could not remember such a mail as opened, so it would pay again at every start.
  if (mail.id.empty() || Strings::Contains(mail.id, ";")) Throw("\"{}\" cannot be a mail's id", Quoted(mail.id));
  if (IsGameMailId(mail.id)) Throw("\"{}\" is the id of one of the game's own mails", Quoted(mail.id));
  mail.avaliableDate = ReadDate(record, "avaliableDate");
  mail.title = ReadTexts(record, "title");
  mail.des = ReadTexts(record, "des");
  mail.btnText = ReadTexts(record, "btnText");
  mail.shareText = ReadTexts(record, "shareText");
  mail.normalizePrizes = ReadPrizes(record, "prizes");
  return mail;
}

Json WriteTexts(const LanguageTexts& texts) {
  Json map;
  for (const auto& [code, text] : texts) map[code] = text;
  return map;
}

Json WriteMail(const Mails& mail) {
  Json prizes = Json::array();
  for (const auto& [kind, amount] : mail.normalizePrizes) {
    prizes.push_back({{"type", static_cast<int>(kind)}, {"amount", amount}});
  }
  return {{"id", mail.id},
          {"avaliableDate", mail.avaliableDate.ToString()},
          {"title", WriteTexts(mail.title)},
          {"des", WriteTexts(mail.des)},
          {"btnText", WriteTexts(mail.btnText)},
          {"shareText", WriteTexts(mail.shareText)},
          {"normalizePrizes", prizes},
          {"OnClickMessageButton", nullptr}};
}

}  // namespace

// The secret coupon's mail and the rate card's id are not among them: the remote list may give a mail of its own
// under either, which then stands in for the game's.
bool IsGameMailId(std::string_view id) {
  return id.starts_with(kDailyChestKeyMailPrefix) || id == kConvertCrystalMailId;
}

std::optional<MailObject> ReadMailList(std::string_view json) {
  if (json.empty()) return std::nullopt;
  return Attempt("mail list", [&] {
    MailObject list;
    // A list may hold hundreds of thousands of bad mails: the first few say why, and one line how many there were.
    size_t skipped = 0;
    size_t dropped = 0;
    for (const Json& record :
         MemberOf(BoundedJson::ParseOrdered(json, kMailListLimits), "mail", Json::value_t::array)) {
      try {
        Mails mail = ReadMail(record);
        if (list.mail.size() < kMaxMails)
          list.mail.push_back(std::move(mail));
        else
          ++dropped;
      } catch (const std::exception& error) {
        if (++skipped <= kReportedMails) Log::Warning("Skipped a malformed mail: {}", error.what());
      }
    }
    if (skipped > kReportedMails) Log::Warning("Skipped {} malformed mails in all", skipped);
    if (dropped > 0)
      Log::Warning("Kept the first {} mails of the list and dropped the {} after them", kMaxMails, dropped);
    return list;
  });
}

std::string WriteMailList(const MailObject& list) {
  Json mails = Json::array();
  for (const Mails& mail : list.mail) mails.push_back(WriteMail(mail));
  return Json{{"mail", mails}}.dump();
}

std::optional<Coupon> ReadCoupon(std::string_view json) {
  return Attempt("coupon", [&] {
    const Json record = BoundedJson::ParseOrdered(json, kRecordLimits);
    return Coupon{ReadDate(record, "avaliableDate"), ReadDate(record, "dueDate"), ReadPrizes(record, "prize")};
  });
}

std::vector<std::string> ReadIdList(std::string_view json, std::string_view what) {
  using Ids = std::vector<std::string>;
  if (json.empty()) return {};
  return Attempt(what, [&] { return BoundedJson::ParseOrdered(json, kRecordLimits).get<Ids>(); }).value_or(Ids());
}

}  // namespace lf::RemoteRecords
