// Prizes as design data describes them, and what they turn out to be once PrizeManager has drawn them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/CurrencyUsageData.h"
#include "engine/core/Math.h"

namespace lf {

class Sprite;
class StoneStatus;
struct TrophyData;

// Design data holds these numbers.
// clang-format off
LF_ENUM(PrizeType,
        IAP = 0, StarDust, RandomStone, Crystal,
        HeroMedal = 5, Token, RandomOwnedStoneShard, GachaStone, RandomWholeNewStone, Moon, DefaultStone, ChestKey,
        MoonGacha, UniversalPiece, RandomOwnedStoneShardSeperate, RandomStone_White, RandomStone_Green,
        RandomStone_Blue, GachaStone_Rank, RandomStone_Purple, Coin, IAP_CH_Coin, IAP_CH_StarDust, IAP_CH_HeroMedal,
        Candy, Christmas_Stone_Gold,
        CrystalRed = 901, CrystalBlue, CrystalGreen, CrystalYellow, CrystalPurple,
        Trophy_GroupA = 1001, Trophy_GroupB, Trophy_GroupC,
        C01 = 1502, Stone09 = 1609);
// clang-format on

// How the reward page shows a result.
LF_ENUM(RewardViewType, None = 0, Currency, Stone, Trophy, Stone_BreakDown, Stone_Override);

struct Prize {
  PrizeType prizeType = PrizeType::IAP;
  Vec2 range;  // least and most; content may write one number for a fixed amount

  static void Describe(Type<Prize>& t);
};

// The keys and values of PrizeResult::rewardViewInfo.
namespace RewardViewInfoDefine {
namespace _ViewInfoState {
inline constexpr const char* _State = "State";
inline constexpr const char* _Stone_Override = "StoneOverride";
inline constexpr const char* _Stone_BreakDown = "StoneBreakDown";
}  // namespace _ViewInfoState
namespace _Stone_Override {
inline constexpr const char* _StoneDetailedId = "StoneDetailId";
inline constexpr const char* _OriginStoneLevel = "StoneLevel";
inline constexpr const char* _OverrideStoneLevel = "OverrideStoneLevel";
}  // namespace _Stone_Override
namespace _Stone_BreakDown {
inline constexpr const char* _StoneDetailedId = "StoneDetailId";
inline constexpr const char* _StoneLevel = "StoneLevel";
}  // namespace _Stone_BreakDown
}  // namespace RewardViewInfoDefine

struct PrizeResult {
  LF_NESTED_ENUM(Type, Currency = 1, Stone, Trophy);

  CurrencyUsageData currency;
  std::shared_ptr<StoneStatus> stone;
  const TrophyData* trophy = nullptr;  // a row of the trophy table, which lasts as long as the game
  Type type = Type::Currency;
  RewardViewType rewardViewType = RewardViewType::Currency;
  std::map<std::string, std::string> rewardViewInfo;

  PrizeResult(Type type, RewardViewType viewType, CurrencyUsageData currency, std::shared_ptr<StoneStatus> stone,
              const TrophyData* trophy);
  explicit PrizeResult(CurrencyUsageData pair) : currency(pair) {}
  PrizeResult(CurrencyType kind, int amount) : currency{kind, amount} {}
  explicit PrizeResult(std::shared_ptr<StoneStatus> stone);
  explicit PrizeResult(const TrophyData& trophy);

  bool isCurrency() const { return type == Type::Currency; }
  bool isStone() const { return type == Type::Stone; }
  bool isTrophy() const { return type == Type::Trophy; }
  std::string ToString() const;
};

struct ChestPrize {
  std::string chestSettingId;  // empty: no chest

  static void Describe(Type<ChestPrize>& t);
};

// Either kind of prize: { "normalPrize": { "prizeType": "Coin", "range": 100 } } or { "chestPrize": "Stone_S" }.
struct MixedPrize {
  Prize normalPrize;  // ignored when there is a chest
  ChestPrize chestPrize;

  static void Describe(Type<MixedPrize>& t);

  bool IsChest() const { return !chestPrize.chestSettingId.empty(); }

  // Both draw the prize, and throw for a chest, which ChestSystem opens.
  std::vector<PrizeResult> GetPrize() const;
  PrizeResult GetSinglePrize() const;

  std::shared_ptr<Sprite> GetViewIcon() const;
  std::shared_ptr<Sprite> GetSmallViewIcon() const;
  // The formats take the least amount as {0} and the most as {1}. Empty for a chest.
  std::string GetAmountString(const std::string& singleFormat, const std::string& rangeFormat) const;
  // Throws for a prize type that has no name.
  std::string GetDisplayName() const;
};

}  // namespace lf
