/*
 * Binds each small player value to a fixed key, a type and a default, and passes reads and writes
 * straight on. Nothing is cached here, so a getter returns what the store holds at that moment.
 * The values go to the installed store through PrefsProvider, apart from the benchmark flag, which
 * goes to the platform's own preferences.
 */
#include "persistence/GameDataManager.h"

#include "persistence/PlatformPrefsProvider.h"
#include "persistence/PrefsProvider.h"

namespace lf {
namespace {

// Existing saves hold these spellings.
constexpr const char* kSecretCouponCode = "SecretCouponCode";
constexpr const char* kAutoBenchmark = "AutoBenchmark";
constexpr const char* kMailRemote = "Key_MailSystem_Remote";
constexpr const char* kMailMain = "MailSystem_Available_Main";
constexpr const char* kMailSub = "MailSystem_Available_Sub";
constexpr const char* kIndexBonus = "IndexBonus";
constexpr const char* kBuyablePromote = "BuyablePromote";
// Part of the stored data as it is spelled: under any other spelling WillChurn would miss the
// saved flag and return false.
constexpr const char* kWillChurn = "Key_willChrun";
constexpr const char* kWillSpend = "Key_willSpend";
constexpr const char* kWelcomeSnow = "keyWelcomeSnow";
constexpr const char* kYControl = "keyRemoteYContro";
constexpr const char* kPushToken = "FCM_Token";

}  // namespace

int GameDataManager::SecretCouponCode() { return PrefsProvider::GetInt(kSecretCouponCode, -1); }
void GameDataManager::SetSecretCouponCode(int index) { PrefsProvider::SetInt(kSecretCouponCode, index); }

bool GameDataManager::HaveAutoBenchmark() { return PlatformPrefsProvider().GetBool(kAutoBenchmark, false); }
// Does not pass through GameDataBridge, so it does not add the key to the bridge's snapshots; the
// bridge's DeleteAll empties the same preferences, though, and so resets the flag to false.
void GameDataManager::SetHaveAutoBenchmark(bool hasRun) { PlatformPrefsProvider().SetBool(kAutoBenchmark, hasRun); }

bool GameDataManager::IsGiftPackConditionAvaliable(const std::string& condition) {
  // The condition text is itself the key, among the same keys as the constants above:
  // "Key_willSpend" reads the flag that SetWillSpend writes. An empty text returns before the
  // store is asked.
  return condition.empty() || PrefsProvider::GetBool(condition, false);
}
void GameDataManager::SetGiftPackConditionAvaliable(const std::string& condition, bool value) {
  PrefsProvider::SetBool(condition, value);
}

std::string GameDataManager::MAIL_REMOTE_DATA() { return PrefsProvider::GetString(kMailRemote); }
void GameDataManager::SetMAIL_REMOTE_DATA(const std::string& text) { PrefsProvider::SetString(kMailRemote, text); }

std::string GameDataManager::MailSystem_Available_Main() { return PrefsProvider::GetString(kMailMain); }
void GameDataManager::SetMailSystem_Available_Main(const std::string& text) {
  PrefsProvider::SetString(kMailMain, text);
}

std::string GameDataManager::MailSystem_Available_Sub() { return PrefsProvider::GetString(kMailSub); }
void GameDataManager::SetMailSystem_Available_Sub(const std::string& text) { PrefsProvider::SetString(kMailSub, text); }

std::string GameDataManager::IndexBonus() { return PrefsProvider::GetString(kIndexBonus); }
void GameDataManager::SetIndexBonus(const std::string& text) { PrefsProvider::SetString(kIndexBonus, text); }

std::string GameDataManager::BuyablePromote() { return PrefsProvider::GetString(kBuyablePromote); }
void GameDataManager::SetBuyablePromote(const std::string& text) { PrefsProvider::SetString(kBuyablePromote, text); }

// False stands both for a flag set to false and for one never set.
bool GameDataManager::WillChurn() { return PrefsProvider::GetBool(kWillChurn, false); }
void GameDataManager::SetWillChurn(bool value) { PrefsProvider::SetBool(kWillChurn, value); }

bool GameDataManager::WillSpend() { return PrefsProvider::GetBool(kWillSpend, false); }
void GameDataManager::SetWillSpend(bool value) { PrefsProvider::SetBool(kWillSpend, value); }

// An unset switch reads as 0, and so not as the 1 that means on.
int GameDataManager::WelcomeSnow() { return PrefsProvider::GetInt(kWelcomeSnow, 0); }
void GameDataManager::SetWelcomeSnow(int value) { PrefsProvider::SetInt(kWelcomeSnow, value); }

int GameDataManager::YControl() { return PrefsProvider::GetInt(kYControl, 0); }
void GameDataManager::SetYControl(int value) { PrefsProvider::SetInt(kYControl, value); }

// Goes through PrefsProvider, unlike HaveAutoBenchmark, and so is stored with the player's values.
std::string GameDataManager::FCM_Token() { return PrefsProvider::GetString(kPushToken); }
void GameDataManager::SetFCM_Token(const std::string& token) { PrefsProvider::SetString(kPushToken, token); }

}  // namespace lf
