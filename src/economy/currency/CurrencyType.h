// The kinds of currency. Design data and saves hold these numbers, so they never change.
// The Min and Max markers frame a band and are never held.
#pragma once

#include "engine/core/Enum.h"

namespace lf {

// clang-format off
LF_ENUM(CurrencyType,
        IAP = 0, StarDust, StoreToken, HeroMedal, Moon, Gear, ChestKey, UniversalPiece, Coin, Candy,
        CrystalMin = 900, CrystalRed, CrystalBlue, CrystalGreen, CrystalYellow, CrystalPurple, CrystalMax,
        StoneMin = 1000,
        Stone01, Stone02, Stone03, Stone04, Stone05, Stone06, Stone07, Stone08, Stone09, Stone10, Stone11, Stone12,
        Stone13, Stone14, Stone15, Stone16, Stone17, Stone18, Stone19, Stone20, Stone21, Stone22, Stone23, Stone24,
        StoneMax,
        FunctionMin = 2000, Function_CoinElf, Function_ExtraBonus, Function_Redeeme, Function_BattlePass, FunctionMax,
        ViewCurrencyMin = 3000, RandomPiece, ViewCurrencyMax,
        CharacterMin = 4000, C01, CharacterMax);
// clang-format on

}  // namespace lf
