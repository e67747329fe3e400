// The player's actions that missions count. Design data holds these numbers.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(AchievementType, MainChapterEnvironmentClear = 1, EventChpaterClear, ClaimGeneratorCollect = 4, BuyByToken,
        StoreBuyAny, StoneLevelUp, StoneRankUp, CharacterLevelUp, ChapterPlay_Main, ChapterPlay_Event, GetChest,
        ChestOpen_Any = 16, MonsterKill = 18, CompleteDailyMission, LinkSocialAccount, MainChpaterLevelClear,
        StoneCollect_White, StoneCollect_Green, StoneCollect_Blue, StoneCollect_Purple, WatchAdvertisement, FullChest,
        BlessingLevel, CrashShopCeiling, ReceiveBlessing);

// How a reported value changes the progress.
LF_ENUM(AchievementProgressUpdateType, Addtive, OverrideIfGreater, OverrideForce);

}  // namespace lf
