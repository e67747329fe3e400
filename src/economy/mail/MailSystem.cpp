/*
 * Builds the list of visible mails, pays their prizes and remembers which were opened. RefreshMail
 * reads the stored remote list, adds the coupon mail and drops what is not live; the getters then
 * split that list by openedMail. The chest key mail and the crystal mail stay outside it and are
 * made when asked for. All of them are paid by OpenMail, which marks and saves the mail after its
 * prizes. Init has to run first, since it sets the day and the opened ids that the rest relies on.
 */
#include "economy/mail/MailSystem.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "economy/coupons/CouponSystem.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/remote/RemotePrizes.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "persistence/GameDataManager.h"
#include "persistence/PrefsMapper.h"
#include "persistence/StoredDates.h"
#include "services/ServiceAPI.h"
#include "services/analytics/AnalyticsManager.h"

namespace lf {
namespace {

const RegisterTypes<MailSystem> registered;

constexpr int kDailyChestKeys = 5;
constexpr const char* kDailyChestKeyPrefix = RemoteRecords::kDailyChestKeyMailPrefix;
constexpr std::string_view kDailyChestKeyDay = "yyyy_MM_dd";
constexpr CurrencyType kCrystals[] = {CurrencyType::CrystalRed, CurrencyType::CrystalBlue, CurrencyType::CrystalGreen,
                                      CurrencyType::CrystalYellow, CurrencyType::CrystalPurple};

std::string MailFileIn(const std::string& folder) { return folder + "/maildata.bin"; }

// The coupon mail is made by the game and named by no remote list, so its id is put in here;
// without it RefreshMail would drop the mail it has just added.
std::set<std::string> LiveMailIds() {
  std::set<std::string> ids = {MailSystem::SecretCouponMailId};
  for (const std::string& list :
       {GameDataManager::MailSystem_Available_Main(), GameDataManager::MailSystem_Available_Sub()}) {
    for (std::string& id : RemoteRecords::ReadIdList(list, "list of live mails")) ids.insert(std::move(id));
  }
  return ids;
}

Mails GetSecretCouponMail() {
  // -1 means that no code was drawn yet. The draw is stored, so later refreshes name the same
  // code.
  if (GameDataManager::SecretCouponCode() == -1) {
    GameDataManager::SetSecretCouponCode(Random::Range(0, CouponSystem::kBuiltInCount));
  }
  const std::string code = CouponSystem::GetSecretCoupon();
  Mails mail;
  mail.id = MailSystem::SecretCouponMailId;
  // The texts are made in every language of kLanguages, like those of a remote mail, and
  // TryGetLocalizedMailString picks one when the mail is shown.
  for (const LanguageInfo& info : kLanguages) {
    const auto translate = [&](const char* term) {
      return Strings::Replace(Localization::Translate(term, info.language), "{String}", code);
    };
    mail.title.emplace_back(info.code, translate("Mail/Mail003_Title"));
    mail.des.emplace_back(info.code, translate("Mail/Mail003_Des"));
    mail.shareText.emplace_back(info.code, translate("Mail/Mail003_Share"));
    mail.btnText.emplace_back(info.code, "OK!");
  }
  return mail;
}

// Whether there were prizes.
bool GetPrize(const Mails& mail) {
  const std::vector<CurrencyUsageData> prizes = RemotePrizes::Holdable(mail.normalizePrizes);
  if (prizes.empty()) return false;
  CurrencyManager::Instance().BatchAddCurrency(prizes, "mail:" + mail.id);
  RemotePrizes::Present(prizes);
  return true;
}

// The day of a key mail's id, for an id of exactly that form with a real date.
std::optional<DateTime> KeyMailDay(std::string_view id) {
  if (!id.starts_with(kDailyChestKeyPrefix)) return std::nullopt;
  return DateTime::ParseExact(id.substr(std::strlen(kDailyChestKeyPrefix)), kDailyChestKeyDay);
}

// A key mail opened while the clock ran ahead counts as today's, so that tomorrow's comes as usual. Whether any did.
bool KeepKeyMailsUntil(DateTime today, std::vector<std::string>& opened) {
  bool isChanged = false;
  for (std::string& id : opened) {
    const std::optional<DateTime> day = KeyMailDay(id);
    if (!day) continue;
    const DateTime kept = StoredDates::WithinClock(*day, today, "The opened mail " + id);
    if (kept == *day) continue;
    // Two mails from days ahead can end up with the same id. That changes nothing, since
    // openedMail is only searched for a match and not counted.
    id = kDailyChestKeyPrefix + kept.ToString(kDailyChestKeyDay);
    isChanged = true;
  }
  return isChanged;
}

// Only for kinds that have a row in the currency table, and after CurrencyManager::Init:
// GetCurrency gives null otherwise.
int Held(CurrencyType kind) { return CurrencyManager::Instance().GetCurrency(kind)->amount; }

void ConsumeAllCrystals() {
  for (const CurrencyType kind : kCrystals) {
    CurrencyManager::Instance().ConsumeCurrency(kind, Held(kind), "ConvertToStarDust");
  }
}

}  // namespace

void MailSystem::Describe(Type<MailSystem>& t) { t.Stored("openedMail", &MailSystem::openedMail); }

void MailSystem::Init() {
  // The day is taken before the opened mails are loaded, because KeepKeyMailsUntil measures them
  // against it. It then stays for the whole run, so a mail's id does not change at midnight.
  today = Clock::Today();
  PrefsMapper::Load(*this);
  if (KeepKeyMailsUntil(today, openedMail)) PrefsMapper::Save(*this);
  // RefreshMail returns at once while this is false, so it is set before the call.
  isInit = true;
  RefreshMail();
}

void MailSystem::RefreshMail() {
  if (!isInit) return;
  std::vector<Mails> mails = Load(ServiceAPI::PersistentDataPath()).mail;
  if (std::ranges::count(mails, SecretCouponMailId, &Mails::id) == 0)
    mails.insert(mails.begin(), GetSecretCouponMail());
  const std::set<std::string> liveIds = LiveMailIds();
  std::erase_if(mails, [&](const Mails& mail) { return !liveIds.contains(mail.id) || mail.avaliableDate >= today; });
  visibleMails = std::move(mails);
}

// The reference is to visibleMails itself, which the next RefreshMail replaces. GetUnReadMail and
// GetOpenedMail therefore copy it before they erase anything.
const std::vector<Mails>& MailSystem::mailDatas() {
  if (visibleMails.empty()) RefreshMail();
  return visibleMails;
}

std::vector<Mails> MailSystem::GetUnReadMail() {
  std::vector<Mails> mails = mailDatas();
  std::erase_if(mails, [this](const Mails& mail) { return IsOpened(mail.id); });
  return mails;
}

std::vector<Mails> MailSystem::GetOpenedMail() {
  std::vector<Mails> mails = mailDatas();
  std::erase_if(mails, [this](const Mails& mail) { return !IsOpened(mail.id); });
  return mails;
}

int MailSystem::GetMailCount() {
  return static_cast<int>(std::ranges::count_if(mailDatas(), [this](const Mails& mail) { return !IsOpened(mail.id); }));
}

bool MailSystem::IsOpened(const std::string& mailId) const {
  return std::ranges::find(openedMail, mailId) != openedMail.end();
}

std::string MailSystem::DailyChestKeyMailId() const { return kDailyChestKeyPrefix + today.ToString(kDailyChestKeyDay); }

// A day before the last one paid is not paid either, or setting the clock back and forth would pay every earlier day
// that the player had skipped. Only ids of exactly the key mail's form count as days paid: outside mails could once
// take others that begin alike, such as "DailyChestKey_gift", and an opened one of those stands only for itself.
bool MailSystem::IsDailyChestKeyMailDue() const {
  return std::ranges::none_of(openedMail, [this](const std::string& opened) {
    const std::optional<DateTime> day = KeyMailDay(opened);
    return day && *day >= today;
  });
}

// The mail is not added to mailDatas, so it is opened by handing over the mail itself. Its id
// carries the day, and once OpenMail has stored that id, IsDailyChestKeyMailDue answers false for
// the rest of the day.
std::optional<Mails> MailSystem::TryGetDailyChestKeyMail() const {
  if (!IsDailyChestKeyMailDue()) return std::nullopt;
  Mails mail;
  mail.id = DailyChestKeyMailId();
  mail.normalizePrizes = {{CurrencyType::ChestKey, kDailyChestKeys}};
  return mail;
}

std::optional<Mails> MailSystem::TryGetConvertCrystalMail() {
  // Its button takes the crystals before the mail pays, and a game that holds back records pays no mail.
  if (PrefsMapper::IsAnyHeldBack()) return std::nullopt;
  if (std::ranges::none_of(kCrystals, [](CurrencyType kind) { return Held(kind) > 0; })) return std::nullopt;
  Mails mail;
  mail.id = RemoteRecords::kConvertCrystalMailId;
  // The sum is fixed now, while the crystals are still held: 3 blue ones make 198 coins. After
  // ConsumeAllCrystals the same call would give 0.
  mail.normalizePrizes = {{CurrencyType::Coin, CurrencyManager::ConvertAllCrystal()}};
  mail.OnClickMessageButton = {this, ConsumeAllCrystals};
  return mail;
}

void MailSystem::OpenMail(const std::string& mailId) {
  const std::vector<Mails>& mails = mailDatas();
  if (const auto found = std::ranges::find(mails, mailId, &Mails::id); found != mails.end()) OpenMail(*found);
}

void MailSystem::OpenMail(const Mails& mail) {
  // Nothing is paid or marked in this case, so the mail stays unread and can be opened later.
  if (PrefsMapper::IsAnyHeldBack()) return;
  const bool wasOpened = IsOpened(mail.id);
  if (wasOpened && mail.id != RemoteRecords::kConvertCrystalMailId) {
    return Log::Warning("The mail {} was opened before, and pays nothing more", mail.id);
  }
  namespace Parameter = AnalysicDefine::EventParameters;
  const bool isReward = GetPrize(mail);
  AnalyticsManager::Instance().LogCustomEvent(
      AnalysicDefine::Event::Mail, {{Parameter::MailId, mail.id}, {Parameter::IsReward, isReward ? "True" : "False"}});
  // The crystal mail comes here again and again under one id, which is stored only the first time.
  if (!wasOpened) openedMail.push_back(mail.id);
  PrefsMapper::Save(*this);
}

// Falls back to the first text when the player's language is missing: a mail with English and
// Japanese texts, in that order, shows the English one to a Korean player. A mail without texts
// gives an empty string, as front() needs at least one entry.
std::string MailSystem::TryGetLocalizedMailString(const LanguageTexts& texts) {
  if (texts.empty()) return {};
  const auto found = std::ranges::find(texts, Localization::LanguageCode(), &LanguageTexts::value_type::first);
  return (found != texts.end() ? *found : texts.front()).second;
}

void MailSystem::Save(const std::string& path, const std::string& json) try {
  const auto list = RemoteRecords::ReadMailList(json);
  if (!list) return;
  // Its stored form is longer, and must still be read at the next start.
  const std::string stored = RemoteRecords::WriteMailList(*list);
  if (stored.size() > RemoteRecords::kMaxMailListBytes) {
    return Log::Warning("Ignored the new mails: they would take {} bytes, more than the {} allowed", stored.size(),
                        RemoteRecords::kMaxMailListBytes);
  }
  // Only the file changes here. The visible mails stay as they are until RefreshMail reads it
  // again.
  Files::WriteAtomic(MailFileIn(path), stored);
} catch (const FileError& error) {
  Log::Warning("The new mails were not stored, and the last ones stay: {}", error.what());
}

// Every failure here ends in an empty list and not in an exception, so RefreshMail can go on and
// still offer the coupon mail.
MailObject MailSystem::Load(const std::string& path) try {
  return RemoteRecords::ReadMailList(Files::Read(MailFileIn(path), RemoteRecords::kMaxMailListBytes).value_or(""))
      .value_or(MailObject());
} catch (const FileError& error) {
  Log::Warning("The mails were not read: {}", error.what());
  return {};
}

}  // namespace lf
