#include "economy/currency/Currency.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"

namespace lf {
namespace {
const RegisterTypes<Currency> registered;
}

void Currency::Describe(lf::Type<Currency>& t) {
  // In content "type" names an asset's class, so the kind is written as "kind". It also picks the kind's picture.
  t.Preset<CurrencyType>("kind",
                         [](Currency& row, CurrencyType kind) {
                           row.type = kind;
                           row.Icon = row.BigIcon = Sprite::Load("currency/" + EnumName(kind));
                         })
      .Field("Icon", &Currency::Icon)
      .Field("BigIcon", &Currency::BigIcon)
      .Field("textSpriteIndex", &Currency::textSpriteIndex)
      .Field("showInGlobalWindow", &Currency::showInGlobalWindow);
}

std::string Currency::GetID() const { return "C_" + EnumName(type); }

std::string Currency::DisplayName() const { return Localization::Translate("Currency/" + EnumName(type)); }

}  // namespace lf
