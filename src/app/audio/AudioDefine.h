// The ids by which code names sounds. Content names the same events by path.
#pragma once

#include "engine/audio/SoundId.h"

namespace lf::AudioDefine {

namespace Bank {
// An id is made from the whole path, and bank paths keep their "bank:/" prefix. As a constexpr it
// is worked out during compilation, and inline lets the source files that include this header
// share one definition.
inline constexpr SoundId Gameplay = SoundId::Of("bank:/Gameplay");
inline constexpr SoundId Master = SoundId::Of("bank:/Master");
}  // namespace Bank

namespace Bus {
// The bare prefix, to which the other bus paths add a name. AudioController does not mute through
// this one: it sets the flag on the named buses one by one, which keeps music and effects apart.
inline constexpr SoundId Master_Bus = SoundId::Of("bus:/");
// The same path as kMusicBus in AudioController.cpp, which spells it out as text. A renamed bus
// has to change in both places.
inline constexpr SoundId BGM = SoundId::Of("bus:/BGM");
// From here down, these six are the buses that kEffectBuses in AudioController.cpp lists, again as
// text. A bus added here is not muted by ApplySFXState until it is listed there too.
inline constexpr SoundId Delays = SoundId::Of("bus:/Delays");
inline constexpr SoundId Play = SoundId::Of("bus:/Play");
inline constexpr SoundId PlayMajor = SoundId::Of("bus:/PlayMajor");
inline constexpr SoundId Reverb = SoundId::Of("bus:/Reverb");
// The path holds a space, which an identifier cannot, so only the name has the underscore. The
// text must keep the space.
inline constexpr SoundId Reverbs_Small = SoundId::Of("bus:/Reverbs Small");
inline constexpr SoundId UI = SoundId::Of("bus:/UI");
}  // namespace Bus

namespace Events {
// Event paths have no prefix, unlike those of banks and buses. An identifier is its path with the
// slash turned into an underscore: "Action/Block" gives Action_Block. Content writes the path
// itself, so a renamed event must change there as well as here.
inline constexpr SoundId Action_Block = SoundId::Of("Action/Block");
inline constexpr SoundId Action_BossE004BodyShoot = SoundId::Of("Action/BossE004BodyShoot");
inline constexpr SoundId Action_BossMagicBall = SoundId::Of("Action/BossMagicBall");
inline constexpr SoundId Action_BossSpikeShoot = SoundId::Of("Action/BossSpikeShoot");
inline constexpr SoundId Action_Buff = SoundId::Of("Action/Buff");
inline constexpr SoundId Action_DeathHero = SoundId::Of("Action/DeathHero");
inline constexpr SoundId Action_DeathMob = SoundId::Of("Action/DeathMob");
inline constexpr SoundId Action_Dodge = SoundId::Of("Action/Dodge");
inline constexpr SoundId Action_GetHit = SoundId::Of("Action/GetHit");
inline constexpr SoundId Action_HealthIncrease = SoundId::Of("Action/HealthIncrease");
inline constexpr SoundId Action_HealthLowWarn = SoundId::Of("Action/HealthLowWarn");
inline constexpr SoundId Action_HealthPotion = SoundId::Of("Action/HealthPotion");
inline constexpr SoundId Action_HitChar = SoundId::Of("Action/HitChar");
inline constexpr SoundId Action_HitCritical = SoundId::Of("Action/HitCritical");
inline constexpr SoundId Action_HitDblCritical = SoundId::Of("Action/HitDblCritical");
inline constexpr SoundId Action_HitExplosion = SoundId::Of("Action/HitExplosion");
inline constexpr SoundId Action_HitFire = SoundId::Of("Action/HitFire");
inline constexpr SoundId Action_HitIce = SoundId::Of("Action/HitIce");
inline constexpr SoundId Action_HitMagicBall = SoundId::Of("Action/HitMagicBall");
// The Big form is an event of its own, so code that goes by size has to choose between two ids.
inline constexpr SoundId Action_HitMagicBallBig = SoundId::Of("Action/HitMagicBallBig");
inline constexpr SoundId Action_HitNormal = SoundId::Of("Action/HitNormal");
inline constexpr SoundId Action_HitPoison = SoundId::Of("Action/HitPoison");
inline constexpr SoundId Action_MobBossDeath = SoundId::Of("Action/MobBossDeath");
inline constexpr SoundId Action_MobSpinUp = SoundId::Of("Action/MobSpinUp");
inline constexpr SoundId Action_MobSpinUpBig = SoundId::Of("Action/MobSpinUpBig");
inline constexpr SoundId Action_MobSwoopDown = SoundId::Of("Action/MobSwoopDown");
inline constexpr SoundId Action_MobSwoopDownBig = SoundId::Of("Action/MobSwoopDownBig");
inline constexpr SoundId Action_ProActiveSkillCutIn = SoundId::Of("Action/ProActiveSkillCutIn");
// The underscore before C00 is in the path as well; only the slash was replaced. Turning each
// underscore of an identifier back into a slash would therefore give a wrong path.
inline constexpr SoundId Action_ProActiveSkill_C00 = SoundId::Of("Action/ProActiveSkill_C00");
inline constexpr SoundId Action_ProActiveSkill_C01 = SoundId::Of("Action/ProActiveSkill_C01");
inline constexpr SoundId Action_Resurrect = SoundId::Of("Action/Resurrect");
inline constexpr SoundId Action_ShootBat = SoundId::Of("Action/ShootBat");

// MusicFor in AudioController.cpp returns this for the Boss state, whatever the chapter is.
inline constexpr SoundId BGM_Music_Boss = SoundId::Of("BGM/Music_Boss");
// The spelling is part of the path, so correcting it here alone would name another event.
// Environment W11 selects this track.
inline constexpr SoundId BGM_Music_Cristmas = SoundId::Of("BGM/Music_Cristmas");
// The fallback for a fight, used when there is no chapter or when its environment has no row in
// the table of AudioController.cpp.
inline constexpr SoundId BGM_Music_Fight = SoundId::Of("BGM/Music_Fight");
// The numbered tracks are sorted as text, so 11_12 stands before 1_2 and 3_4. Which environment
// plays which is decided by the table in AudioController.cpp alone; W06 selects this one.
inline constexpr SoundId BGM_Music_Fight_11_12 = SoundId::Of("BGM/Music_Fight_11_12");
inline constexpr SoundId BGM_Music_Fight_13_14 = SoundId::Of("BGM/Music_Fight_13_14");
inline constexpr SoundId BGM_Music_Fight_15_16 = SoundId::Of("BGM/Music_Fight_15_16");
inline constexpr SoundId BGM_Music_Fight_17_18 = SoundId::Of("BGM/Music_Fight_17_18");
inline constexpr SoundId BGM_Music_Fight_19_20 = SoundId::Of("BGM/Music_Fight_19_20");
inline constexpr SoundId BGM_Music_Fight_1_2 = SoundId::Of("BGM/Music_Fight_1_2");
inline constexpr SoundId BGM_Music_Fight_3_4 = SoundId::Of("BGM/Music_Fight_3_4");
inline constexpr SoundId BGM_Music_Fight_5_6 = SoundId::Of("BGM/Music_Fight_5_6");
inline constexpr SoundId BGM_Music_Fight_7_8 = SoundId::Of("BGM/Music_Fight_7_8");
inline constexpr SoundId BGM_Music_Fight_9_10 = SoundId::Of("BGM/Music_Fight_9_10");
// The music of the states that are neither Boss nor Fight, so Main and Dead share it.
inline constexpr SoundId BGM_Music_Main = SoundId::Of("BGM/Music_Main");
inline constexpr SoundId BGM_Music_StoryOpening = SoundId::Of("BGM/Music_StoryOpening");

inline constexpr SoundId Level_ChapterTransition = SoundId::Of("Level/ChapterTransition");
inline constexpr SoundId Level_CommonTransition = SoundId::Of("Level/CommonTransition");
inline constexpr SoundId Level_MeditationEnter = SoundId::Of("Level/MeditationEnter");
inline constexpr SoundId Level_MeditationLeave = SoundId::Of("Level/MeditationLeave");
inline constexpr SoundId Level_MeditationSkill = SoundId::Of("Level/MeditationSkill");
inline constexpr SoundId Level_MeditationSkillSelect = SoundId::Of("Level/MeditationSkillSelect");
inline constexpr SoundId Level_MilestoneChest = SoundId::Of("Level/MilestoneChest");
inline constexpr SoundId Level_MilestoneChestSelect = SoundId::Of("Level/MilestoneChestSelect");
inline constexpr SoundId Level_MilestoneConvert = SoundId::Of("Level/MilestoneConvert");
inline constexpr SoundId Level_MilestoneEnter = SoundId::Of("Level/MilestoneEnter");
inline constexpr SoundId Level_MilestoneExplore = SoundId::Of("Level/MilestoneExplore");
inline constexpr SoundId Level_MilestoneLeave = SoundId::Of("Level/MilestoneLeave");
inline constexpr SoundId Level_MilestoneLeaveFlyDown = SoundId::Of("Level/MilestoneLeaveFlyDown");
inline constexpr SoundId Level_MonsterAlterEnter = SoundId::Of("Level/MonsterAlterEnter");
inline constexpr SoundId Level_MonsterAlterGetBuffLeave = SoundId::Of("Level/MonsterAlterGetBuffLeave");
inline constexpr SoundId Level_MonsterAlterLeave = SoundId::Of("Level/MonsterAlterLeave");
inline constexpr SoundId Level_PowerUpItemGet = SoundId::Of("Level/PowerUpItemGet");
inline constexpr SoundId Level_SceneTransition = SoundId::Of("Level/SceneTransition");
inline constexpr SoundId Level_StageClear = SoundId::Of("Level/StageClear");
inline constexpr SoundId Level_StoreAdChestOpen = SoundId::Of("Level/StoreAdChestOpen");
inline constexpr SoundId Level_StoreEnter = SoundId::Of("Level/StoreEnter");
inline constexpr SoundId Level_StoreLeave = SoundId::Of("Level/StoreLeave");
inline constexpr SoundId Level_StorePurchase = SoundId::Of("Level/StorePurchase");
inline constexpr SoundId Level_WindHighSpeed = SoundId::Of("Level/WindHighSpeed");
inline constexpr SoundId Level_Winning = SoundId::Of("Level/Winning");

// The splash plays this as the cover begins to appear and notes the time. Its ending waits until
// more than 0.8 seconds have passed since then.
inline constexpr SoundId Logo_Loading_GameLogo = SoundId::Of("Logo/Loading_GameLogo");
inline constexpr SoundId Logo_Loading_Logo = SoundId::Of("Logo/Loading_Logo");

inline constexpr SoundId UI_AdsRefresh = SoundId::Of("UI/AdsRefresh");
// Content reaches the same event by writing "UI/BtnGeneric" in a SimpleSFXPlayer module, which
// goes to the PlayOneShot overload that takes text.
inline constexpr SoundId UI_BtnGeneric = SoundId::Of("UI/BtnGeneric");
inline constexpr SoundId UI_CharLevelUp = SoundId::Of("UI/CharLevelUp");
inline constexpr SoundId UI_ChestDrop = SoundId::Of("UI/ChestDrop");
inline constexpr SoundId UI_ChestItemGain = SoundId::Of("UI/ChestItemGain");
inline constexpr SoundId UI_ChestOpen = SoundId::Of("UI/ChestOpen");
inline constexpr SoundId UI_ChestSelect = SoundId::Of("UI/ChestSelect");
inline constexpr SoundId UI_ClickStone = SoundId::Of("UI/ClickStone");
inline constexpr SoundId UI_CoinCollect = SoundId::Of("UI/CoinCollect");
inline constexpr SoundId UI_HeroRoadSwipeFog = SoundId::Of("UI/HeroRoadSwipeFog");
inline constexpr SoundId UI_MenuSwitch = SoundId::Of("UI/MenuSwitch");
inline constexpr SoundId UI_StoneEnchant = SoundId::Of("UI/StoneEnchant");
// The closing underscore belongs to the path too, here and in UI_StoneUnequip_. Dropping it from
// the text would name a different event.
inline constexpr SoundId UI_StoneEquip_ = SoundId::Of("UI/StoneEquip_");
inline constexpr SoundId UI_StoneGet = SoundId::Of("UI/StoneGet");
inline constexpr SoundId UI_StoneUnequip_ = SoundId::Of("UI/StoneUnequip_");
inline constexpr SoundId UI_StoneUpgrade = SoundId::Of("UI/StoneUpgrade");
}  // namespace Events

}  // namespace lf::AudioDefine
