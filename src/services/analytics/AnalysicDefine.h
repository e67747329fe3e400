// The names under which analytics events, their parameters and user properties are reported.
// Dashboards depend on them, so the misspelt ones stay.
#pragma once

namespace lf::AnalysicDefine {

// Custom events.
namespace Event {
// Each constant is a pointer to text fixed at compile time, and inline gives the program one copy
// however many sources include the header. LogCustomEvent takes a std::string, so passing one of
// these builds a new string for the call.
inline constexpr const char* HeroRoad = "HeroRoad";
inline constexpr const char* MultiTimesSoldOut = "MultiTimesSoldOut";
inline constexpr const char* GameCoin = "GameCoin";
inline constexpr const char* ExtraBonus = "ExtraBonus";
// The identifier and the text differ: code says RewardVideoClick, while the services receive
// RewardViedoClick. A search of the reported data has to use the second spelling.
inline constexpr const char* RewardVideoClick = "RewardViedoClick";
inline constexpr const char* MileStone = "MileStone";
// EventParameters has a Continue with the same text. The nested namespaces keep them apart in C++,
// and one goes out as an event's name while the other is a parameter's key, so the equal texts do
// not clash.
inline constexpr const char* Continue = "Continue";
inline constexpr const char* ActiveSkill = "ActiveSkill";
// The leading n is part of the reported text, here as in nInGameShop, nInGameShopChest and nStore.
// Renaming the identifier is free, but the text has to keep the letter.
inline constexpr const char* nChestOpen = "nChestOpen";
inline constexpr const char* EnterChapter = "EnterChapter";
inline constexpr const char* nInGameShop = "nInGameShop";
inline constexpr const char* nInGameShopChest = "nInGameShopChest";
inline constexpr const char* GameOver = "GameOver";
// The text begins with the whole of GameOver, so a filter by prefix catches both events and only
// an exact match tells them apart. GamePlayTime and GamePlayTimeRange are such a pair too.
inline constexpr const char* GameOverWithoutContinue = "GameOverWithoutContinue";
inline constexpr const char* GamePlayTime = "GamePlayTime";
inline constexpr const char* GamePlayTimeRange = "GamePlayTimeRange";
inline constexpr const char* RedeemeChest = "RedeemeChest";
inline constexpr const char* Meditation = "Meditation";
inline constexpr const char* nStore = "nStore";
inline constexpr const char* FaildTips = "FaildTips";
inline constexpr const char* StarDust = "StarDust";
inline constexpr const char* ChapterPrize = "ChapterPrize";
inline constexpr const char* Achievement = "Achievement";
inline constexpr const char* Mail = "Mail";
inline constexpr const char* CharacterLevelUp = "CharacterLevelUp";
inline constexpr const char* StoneLevelUp = "StoneLevelUp";
inline constexpr const char* BattlePass = "BattlePass";
inline constexpr const char* CouponSystem = "CouponSystem";
inline constexpr const char* InAppPurchase = "InAppPurchase";
inline constexpr const char* AutoFight = "AutoFight";
inline constexpr const char* RewardView = "RewardView";
inline constexpr const char* RefreshLimitStore = "RefreshLimitStore";
inline constexpr const char* ChestDoubleable = "ChestDoubleable";
}  // namespace Event

// Parameters of custom events.
namespace EventParameters {
// These are keys of AnalyticsParameters. LogCustomEvent converts the value beside a key for the
// backend, but passes the key on as it stands.
inline constexpr const char* Times = "Times";
inline constexpr const char* Continue = "Continue";
inline constexpr const char* IsWatchAd = "IsWatchAd";
// LogEarnCurrency sends this key to the backend as well, next to the backend's own names for value
// and currency, so a change here alters a standard event too.
inline constexpr const char* CurrencySource = "CurrencySource";
inline constexpr const char* ChapterId = "ChapterId";
inline constexpr const char* StageId = "StageId";
inline constexpr const char* IsCanDouble = "IsCanDouble";
inline constexpr const char* RewardVideoAnalysicData = "RewardVideoAnalysicData";
inline constexpr const char* ContinueMethod = "ContinueMethod";
inline constexpr const char* Level = "Level";
// LogLevelUp sends this key to the engine's analytics, while the backend gets the same character
// under its own parameter name.
inline constexpr const char* CharacterId = "CharacterId";
inline constexpr const char* BattlePassId = "BattlePassId";
inline constexpr const char* Index = "Index";
inline constexpr const char* CouponCode = "CouponCode";
inline constexpr const char* ChestId = "ChestId";
inline constexpr const char* StoneId = "StoneId";
inline constexpr const char* IsReward = "IsReward";
inline constexpr const char* MailId = "MailId";
inline constexpr const char* AchievementId = "AchievementId";
inline constexpr const char* GroupProgress = "GroupProgress";
inline constexpr const char* ProgressValue = "ProgressValue";
inline constexpr const char* TotalTime = "TotalTime";
inline constexpr const char* IsFull = "IsFull";
inline constexpr const char* IsDouble = "IsDouble";
inline constexpr const char* BuyableId = "BuyableId";
inline constexpr const char* ProductId = "ProductId";
inline constexpr const char* StoreBuy = "StoreBuy";
inline constexpr const char* MileStoneResult = "MileStoneResult";
inline constexpr const char* MileStoneChestId = "MileStoneChestId";
inline constexpr const char* MileStoneChapterId = "MileStoneChapterId";
inline constexpr const char* MileStonePatternId = "MileStonePatternId";
inline constexpr const char* MileStoneStageId = "MileStoneStageId";
inline constexpr const char* MeditationAdRefresh = "MeditationAdRefresh";
inline constexpr const char* MeditationChapterId = "MeditationChapterId";
inline constexpr const char* MeditationSelectItems = "MeditationSelectItems";
// From here to LeaveMoney the text carries an InGameShop prefix that the identifier leaves out:
// AdRefresh is reported as InGameShopAdRefresh, which sets it apart from MeditationAdRefresh.
inline constexpr const char* BoughtItem = "InGameShopBoughtItem";
inline constexpr const char* AdRefresh = "InGameShopAdRefresh";
inline constexpr const char* EnterMoney = "InGameShopEnterMoney";
inline constexpr const char* LeaveMoney = "InGameShopLeaveMoney";
inline constexpr const char* PlayerLevel = "PlayerLevel";
inline constexpr const char* PlayTime = "PlayTime";
inline constexpr const char* EndStage = "EndStage";
inline constexpr const char* PlayerDied = "PlayerDied";
inline constexpr const char* GamePlayMeditations = "GamePlayMeditations";
inline constexpr const char* GamePlayShopItems = "GamePlayShopItems";
inline constexpr const char* GamePlayUserStoneId = "GamePlayUserStoneId";
inline constexpr const char* TotalIngameCoin = "TotalIngameCoin";
inline constexpr const char* GamePlayPatternFightingTime = "GamePlayPatternFightingTime";
inline constexpr const char* GamePlayPatternFightingTimeRange = "GamePlayPatternFightingTimeRange";
inline constexpr const char* RedeemeChestId = "RedeemeChestId";
inline constexpr const char* ClickRedeeme = "ClickRedeeme";
inline constexpr const char* AdType = "AdType";
// Reported as TipDialog, without the Result that the identifier ends in.
inline constexpr const char* TipDialogResult = "TipDialog";
}  // namespace EventParameters

// User properties.
namespace Property {
// LogUserProperties tells the backend alone of a property and takes its value as text, so a number
// or a flag has to be turned into text by the caller.
inline constexpr const char* MainChapterId = "MainChapterId";
inline constexpr const char* IsAdUser = "IsAdUser";
inline constexpr const char* BigSpender = "BigSpender";
inline constexpr const char* Region = "Region";
inline constexpr const char* Tropy = "Tropy";
// Shares its text with the event HeroRoad. The two go through different calls, SetUserProperty and
// LogEvent, so neither replaces the other.
inline constexpr const char* HeroRoad = "HeroRoad";
}  // namespace Property

// Tags of rewarded-video requests.
namespace RewardVideoData {
inline constexpr const char* EventChapter = "EventChapter";
}  // namespace RewardVideoData

}  // namespace lf::AnalysicDefine
