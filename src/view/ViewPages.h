// The names by which code asks for the pages in content/pages and the view states in content/states.
#pragma once

namespace lf {
namespace ViewPages {

// Inline constants let many sources include this header and still share one object for each name.
// As char arrays they convert to the string_view that the controller's requests take, without a
// copy on the heap.
inline constexpr char Welcome[] = "Welcome";
// Also the name of a view state below. ChangePage takes the page name, and the state then comes
// from the page's own viewState, not from a matching name.
inline constexpr char Play[] = "Play";
inline constexpr char PlayPause[] = "PlayPause";
inline constexpr char Loading[] = "Loading";
inline constexpr char StagePickBonus[] = "StagePickBonus";
inline constexpr char GameShop[] = "GameShop";
inline constexpr char Meditation[] = "Meditation";
inline constexpr char MonsterAltar[] = "MonsterAltar";
inline constexpr char ResultFinal[] = "ResultFinal";
inline constexpr char PlayEmpty[] = "PlayEmpty";
inline constexpr char NodeInfo[] = "NodeInfo";
inline constexpr char NodeMap[] = "NodeMap";
// The text, not the identifier, is what gets looked up. A changed text has to be changed in the
// page's own name too, or FindPage gives null for it.
inline constexpr char CharacterCard[] = "CharacterCard";
inline constexpr char CharacterInfoStory[] = "CharacterInfoStory";
inline constexpr char CharacterTalent[] = "CharacterTalent";
inline constexpr char Setting[] = "Setting";
inline constexpr char Language[] = "Language";
inline constexpr char Store[] = "Store";
inline constexpr char Cabin[] = "Cabin";
inline constexpr char Achievement[] = "Achievement";
inline constexpr char ChooseDirection[] = "ChooseDirection";
inline constexpr char CharacterInfoPower[] = "CharacterInfoPower";
inline constexpr char GetReward[] = "GetReward";
// A name of its own, not a variant of GetReward: IsOverPageLive compares whole names, so a shared
// beginning counts for nothing.
inline constexpr char GetReward_Result[] = "GetReward_Result";
inline constexpr char Mission[] = "Mission";
inline constexpr char PurchaseConfirm[] = "PurchaseConfirm";
inline constexpr char PurchaseChestUnlockPack[] = "PurchaseChestUnlockPack";
inline constexpr char StoneInfo[] = "StoneInfo";
inline constexpr char StoneScrollView[] = "StoneScrollView";
inline constexpr char StoneNotOwned[] = "StoneNotOwned";
inline constexpr char StoneAD[] = "StoneAD";
inline constexpr char StarDustAD2[] = "StarDustAD2";
inline constexpr char StarDustAD[] = "StarDustAD";
inline constexpr char StarDustLevelUp[] = "StarDustLevelUp";
// A name doesn't tell how its page is shown, since ChangePage and ShowOverlayViewPage both take a
// page name.
inline constexpr char ConfirmBox[] = "ConfirmBox";
inline constexpr char PlayInfo[] = "PlayInfo";
inline constexpr char Event_vertical[] = "Event_vertical";
inline constexpr char Event_horizon[] = "Event_horizon";
inline constexpr char Chapter_Select[] = "Chapter_Select";
inline constexpr char StoneAlreadyLevelUp[] = "StoneAlreadyLevelUp";
// As an overlay without a view state this page has the key "vp_MessageBox". The questions of
// ViewControllerBase that take a key need that form, while those of ViewController by page name
// take this constant as it is.
inline constexpr char MessageBox[] = "MessageBox";
inline constexpr char ChooseChest[] = "ChooseChest";
inline constexpr char GetStone_Level[] = "GetStone_Level";
inline constexpr char GetStone_Rank[] = "GetStone_Rank";
inline constexpr char StarDustAD3[] = "StarDustAD3";
inline constexpr char PopupButton[] = "PopupButton";
inline constexpr char Goddess[] = "Goddess";
inline constexpr char ChestOpenDialog[] = "ChestOpenDialog";
inline constexpr char StarDust[] = "StarDust";
inline constexpr char MessageBubble[] = "MessageBubble";
inline constexpr char CloudSave[] = "CloudSave";
inline constexpr char Credit[] = "Credit";
inline constexpr char CurrencyList[] = "CurrencyList";
inline constexpr char MaditationEX[] = "MaditationEX";
inline constexpr char CharacterTalentLevelUpConfirm[] = "CharacterTalentLevelUpConfirm";
inline constexpr char CharacterTalenSPReset[] = "CharacterTalenSPReset";
inline constexpr char ConfirmFight[] = "ConfirmFight";
inline constexpr char PauseMenu[] = "PauseMenu";
inline constexpr char CurrencyBar[] = "CurrencyBar";
inline constexpr char DoubleReward[] = "DoubleReward";
inline constexpr char StoneRankUp[] = "StoneRankUp";
inline constexpr char Continue[] = "Continue";
inline constexpr char CharacterScrollView[] = "CharacterScrollView";
inline constexpr char Welcome_Tutorial[] = "Welcome_Tutorial";
inline constexpr char PlayVacuum[] = "PlayVacuum";
inline constexpr char CollectorDialog[] = "CollectorDialog";
inline constexpr char ChestOpenDialog_NoKeyBar[] = "ChestOpenDialog_NoKeyBar";
inline constexpr char Mail[] = "Mail";
inline constexpr char ExchangeStonePiece[] = "ExchangeStonePiece";
// When no page has the text, IsOverPageLive by page name logs an error and returns false, so the
// answer alone doesn't tell a missing page from one that is not up.
inline constexpr char GetDailyReward[] = "GetDailyReward";
inline constexpr char DailyRewardDialog[] = "DailyRewardDialog";
inline constexpr char BlessInfo[] = "BlessInfo";
inline constexpr char BattlePass[] = "BattlePass";
inline constexpr char BattlePassTicketConfirm[] = "BattlePassTicketConfirm";
// An ordinary page name. The blank page that is current before the first change is a separate
// object, held by the controller itself.
inline constexpr char Empty[] = "Empty";
inline constexpr char SkipOpening[] = "SkipOpening";
inline constexpr char TipsBox[] = "TipsBox";
inline constexpr char CouponDialog[] = "CouponDialog";
inline constexpr char EventInfoDialog[] = "EventInfoDialog";
inline constexpr char EmptyWelcome[] = "EmptyWelcome";
inline constexpr char TalentInfoDialog[] = "TalentInfoDialog";
inline constexpr char StoneRankInfo[] = "StoneRankInfo";
inline constexpr char ConvertScore[] = "ConvertScore";
inline constexpr char Purchase_ExtraBonus[] = "Purchase_ExtraBonus";
inline constexpr char Purchase_Redeem[] = "Purchase_Redeem";
inline constexpr char Purchase_CoinElf[] = "Purchase_CoinElf";
inline constexpr char PurchaseDailyPackBox[] = "PurchaseDailyPackBox";
inline constexpr char PurchaseConfirm_Simple[] = "PurchaseConfirm_Simple";
inline constexpr char PurchaseConfirm_Gift[] = "PurchaseConfirm_Gift";
inline constexpr char RedeemChest[] = "RedeemChest";
inline constexpr char Purchase_CoinElf_Sale[] = "Purchase_CoinElf_Sale";
inline constexpr char PurchaseDiamondPackBox[] = "PurchaseDiamondPackBox";
inline constexpr char ExitAppDialog[] = "ExitAppDialog";
inline constexpr char HeroRoad[] = "HeroRoad";
inline constexpr char ReportingDialog[] = "ReportingDialog";
inline constexpr char MonthlyPassRewardDialog[] = "MonthlyPassRewardDialog";
inline constexpr char ChromaticShardWindow[] = "ChromaticShardWindow";
inline constexpr char ChromaticShardConfirm[] = "ChromaticShardConfirm";
inline constexpr char PurchaseMonthyPrize[] = "PurchaseMonthyPrize";
inline constexpr char TrophyCabinet[] = "TrophyCabinet";
inline constexpr char TrophyWindow[] = "TrophyWindow";
// Nothing counts or indexes these constants, so a new one may stand anywhere. Two with the same
// text would compile and ask for the same page.
inline constexpr char BlackBG[] = "BlackBG";

}  // namespace ViewPages

namespace ViewStates {

// The namespace lets a state share its identifier with a page. Both kinds convert to string_view,
// so the compiler accepts a state name where a page name is wanted, and the qualifier is the thing
// to check.
inline constexpr char Welcome[] = "Welcome";
inline constexpr char Play[] = "Play";
// No page constant above has this name; it belongs in calls that take a state name, such as
// IsOverPageStateLive.
inline constexpr char Result[] = "Result";
inline constexpr char Character[] = "Character";
// An overlay in this state has the key "Store", while a stateless overlay page named Store has
// "vp_Store", so the two can be up together. Two overlay pages that both name this state share one
// key, and the later replaces the earlier.
inline constexpr char Store[] = "Store";
inline constexpr char Cabin[] = "Cabin";
inline constexpr char NoticeBoard[] = "NoticeBoard";
inline constexpr char GetReward[] = "GetReward";
inline constexpr char Stone[] = "Stone";
inline constexpr char StarDust[] = "StarDust";
inline constexpr char Setting[] = "Setting";
inline constexpr char GetStone[] = "GetStone";
inline constexpr char Chest[] = "Chest";
inline constexpr char Goddess[] = "Goddess";
// A full page that names no known state keeps the current one, so a state's elements leave in a
// page change only when the new page names a different state.
inline constexpr char Empty[] = "Empty";
inline constexpr char PurchaseConfirm[] = "PurchaseConfirm";

}  // namespace ViewStates
}  // namespace lf
