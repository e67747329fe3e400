// Names and types for the small player values that are stored under plain keys rather than in records. Setting one does
// not save: it reaches the file with the next write.
#pragma once

#include <string>

namespace lf {

struct CharacterRecordData;

class GameDataManager {
 public:
  // The characters' records, which are saved at once (progression/characters/CharacterRecordData.cpp).
  // A character that was never saved is at level 1.
  static CharacterRecordData GetCharacterRecord(const std::string& id);
  static void SetCharacterRecord(const CharacterRecordData& record);
  static void ForceSetCharacterLevel(const std::string& id, int level);
  static bool IsCharacterCanLevelUp(const std::string& id);
  static bool IsAnyCharacterCanLevelUp();
  // Pays for the next level. False when that is too dear or there is none.
  static bool CharacterLevelUp(const std::string& id);

  // Which of the built-in coupon codes the secret mail offers; -1 until it is drawn.
  static int SecretCouponCode();
  static void SetSecretCouponCode(int index);

  // Describes this device, so it is kept outside the save file and a cloud download leaves it alone.
  static bool HaveAutoBenchmark();
  static void SetHaveAutoBenchmark(bool hasRun);

  // An empty condition always holds.
  static bool IsGiftPackConditionAvaliable(const std::string& condition);
  static void SetGiftPackConditionAvaliable(const std::string& condition, bool value);

  // Copies of remote configuration texts.
  static std::string MAIL_REMOTE_DATA();
  static void SetMAIL_REMOTE_DATA(const std::string& text);
  static std::string MailSystem_Available_Main();
  static void SetMailSystem_Available_Main(const std::string& text);
  static std::string MailSystem_Available_Sub();
  static void SetMailSystem_Available_Sub(const std::string& text);
  static std::string IndexBonus();
  static void SetIndexBonus(const std::string& text);
  static std::string BuyablePromote();
  static void SetBuyablePromote(const std::string& text);

  static bool WillChurn();
  static void SetWillChurn(bool value);
  static bool WillSpend();
  static void SetWillSpend(bool value);

  // Remote switches, on at 1: snow on the home page, and steering the hero vertically too.
  static int WelcomeSnow();
  static void SetWelcomeSnow(int value);
  static int YControl();
  static void SetYControl(int value);

  // The push-messaging token.
  static std::string FCM_Token();
  static void SetFCM_Token(const std::string& token);
};

}  // namespace lf
