// One row of the currency table (content/design/CurrencyDatas.json): how a kind of currency is shown.
#pragma once

#include <memory>
#include <string>

#include "data/QueryableData.h"
#include "economy/currency/CurrencyType.h"

namespace lf {

// Declared only by name, since the shared_ptr members need no more than that here. Code that uses
// a picture includes engine/render/Sprite.h.
class Sprite;

class Currency : public QueryableData {
 public:
  using Type = CurrencyType;

  Type type = Type::IAP;
  std::shared_ptr<Sprite> Icon;
  std::shared_ptr<Sprite> BigIcon;
  int textSpriteIndex = 0;  // for "<sprite=N>"
  bool showInGlobalWindow = true;

  static void Describe(lf::Type<Currency>& t);

  // Both ends are excluded, so a marker belongs to no band: Stone01 (1001) is a stone, StoneMin
  // (1000) and StoneMax (1025) are not.
  static constexpr bool IsStone(Type kind) { return kind > Type::StoneMin && kind < Type::StoneMax; }
  static constexpr bool IsCrystal(Type kind) { return kind > Type::CrystalMin && kind < Type::CrystalMax; }
  static constexpr bool IsFunction(Type kind) { return kind > Type::FunctionMin && kind < Type::FunctionMax; }
  static constexpr bool IsCharacter(Type kind) { return kind > Type::CharacterMin && kind < Type::CharacterMax; }

  // CurrencyStatus::Id returns this text ("C_Coin" for Coin), so a changed form would no longer
  // match the saved holdings.
  std::string GetID() const override;
  std::string DisplayName() const;
};

}  // namespace lf
