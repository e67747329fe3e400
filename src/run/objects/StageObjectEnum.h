// Every kind of thing that a wave can place in a run. Stage data may store a kind by number, so the numbers are fixed.
// A letter after a monster's number marks a stronger variant. StageObjectTypeData says which kinds have a template.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

LF_ENUM(StageObjectEnum, E001 = 0, E002 = 1, E000 = 3, E007 = 4, E003 = 5, E002A = 6, Item_Chest = 15, Item_Coin = 20,
        E001A = 22, E003A = 23, E001B = 24, E002B = 25, E003B = 26, E000B = 27, E007A = 29, E007B = 30, E005 = 31,
        E000A = 32, E000C = 33, E001C = 34, E002C = 35, E003C = 36, E007C = 37, E005A = 38, E005B = 39, E005C = 40,
        E006 = 41, E006A = 42, E006B = 43, E006C = 44, E001D = 45, E002D = 46, E003D = 47, E007D = 48, E005D = 49,
        E006D = 50, E000D = 51, E002E = 52, E001E = 53, E000E = 54, E003E = 55, E007E = 56, E005E = 57, E006E = 58,
        E000Elite = 59, E001Elite = 60, E002Elite = 61, E003Elite = 62, E004Elite = 63, E005Elite = 64, E007Elite = 65,
        E006Elite = 66, E000Boss = 76, E000BossC = 77, E001BossA = 78, E001BossMix = 79, E002Boss = 80, E002BossD = 81,
        E003Boss = 82, E003Boss1 = 83, E003Boss2 = 84, E003BossB = 85, E003BossB1 = 86, E003BossB2 = 87,
        E004BossPhantom = 88, E004BossPhantom1 = 89, E004BossPhantom1Fake = 90, E004BossPhantom2 = 91,
        E004BossPhantom2Fake = 92, E004BossPhantom3 = 93, E004BossPhantom3Fake = 94, E005Boss = 95, E005Boss1 = 96,
        E005Boss2 = 97, E006BossE = 98, E006BossE1 = 99, E006BossE2 = 100, E007Boss = 101, E007Boss1 = 102,
        E007Boss2 = 103, E007BossA1 = 104, E007BossA2 = 105, E007BossB1 = 106, E007BossB2 = 107, E007BossC1 = 108,
        E007BossC2 = 109, E007BossMix = 110, E000F = 111, R000 = 112, E001F = 113, E002BossForAd = 114, E002F = 115,
        E003F = 116, E005F = 117, E006F = 118, E007F = 119, E000G = 120, E001G = 121, E002G = 122, E003G = 123,
        E004G = 124, E005G = 125, E006G = 126, E007G = 127, E002BossGiant = 128, R000A = 129, R001 = 130, R002 = 131,
        R002A = 132, R001A = 133, E000BossAmmo = 134, E005MiniBoss = 135, E005MiniBoss1 = 136, E004 = 137,
        E001BossHedgehog = 138, E002BossMeteorite = 139, E004BossAssault = 140, E000_Christmas = 141,
        E001_Christmas = 142, E002Boss_ChristmasBoss = 143, E003_Christmas = 144, E000BossMother = 145,
        E003BossSplit = 146, E004BossAssault_CH01 = 147, E001BossHedgehog_CH00 = 148);

}  // namespace lf
