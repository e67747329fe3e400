// The player's mailbox: the mails of the remote configuration, one that gives away a coupon code, and two that are made
// on request. The date and the remote list are those of the start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/remote/RemoteRecords.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class MailSystem : public SceneSingleton<MailSystem> {
 public:
  using Mails = lf::Mails;
  using MailObject = lf::MailObject;

  static constexpr const char* rateMailId = "rateUSPlease!";
  static constexpr const char* SecretCouponMailId = "Mail_SecretCoupon";

  static void Describe(Type<MailSystem>& t);
  void Init();
  bool IsInit() const { return isInit; }
  void RefreshMail();

  // The visible mails, opened or not.
  const std::vector<Mails>& mailDatas();
  std::vector<Mails> GetUnReadMail();
  std::vector<Mails> GetOpenedMail();
  int GetMailCount();
  bool IsNewMail() { return GetMailCount() > 0 || IsDailyChestKeyMailDue(); }
  bool RateMailHasShown() const { return IsOpened(rateMailId); }

  std::optional<Mails> TryGetDailyChestKeyMail() const;
  // While the player holds crystals, and no record is held back. Its button's action takes them, and opening it pays
  // for them.
  std::optional<Mails> TryGetConvertCrystalMail();

  // A mail pays once for good: one that is opened already pays nothing and is logged. Only the crystal mail pays
  // each time, for the crystals that its button has just taken. An id that is not visible does nothing.
  void OpenMail(const std::string& mailId);
  void OpenMail(const Mails& mail);

  static std::string TryGetLocalizedMailString(const LanguageTexts& texts);

  // Stores the remote mail list in the folder `path`. A text that is no mail list changes nothing.
  static void Save(const std::string& path, const std::string& json);
  // Empty when the file is missing or unreadable.
  static MailObject Load(const std::string& path);

 private:
  bool IsOpened(const std::string& mailId) const;
  std::string DailyChestKeyMailId() const;
  bool IsDailyChestKeyMailDue() const;

  bool isInit = false;
  std::vector<std::string> openedMail;
  DateTime today;
  std::vector<Mails> visibleMails;
};

}  // namespace lf
