/*
 * Registers the design assets, describes their fields by name, and hands out sprites with a bounds
 * check.
 */
#include "foundation/helpers/DesignValues.h"

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"

namespace lf {
namespace {
const RegisterTypes<FloatVariable, IntVariable, StringVariable, SpriteList, ParameterData> registered;
}

// The name has a capital here, unlike the two below; the strings are separate from the members and
// must be kept in step by hand.
void FloatVariable::Describe(Type<FloatVariable>& t) { t.Field("Value", &FloatVariable::Value); }
void IntVariable::Describe(Type<IntVariable>& t) { t.Field("value", &IntVariable::value); }
void StringVariable::Describe(Type<StringVariable>& t) { t.Field("value", &StringVariable::value); }
void SpriteList::Describe(Type<SpriteList>& t) { t.Field("spriteList", &SpriteList::spriteList); }

std::shared_ptr<Sprite> SpriteList::Get(int index) const {
  return index >= 0 && index < Count() ? spriteList[index] : nullptr;
}

// Going through Get makes an empty list give null, whatever number is drawn.
std::shared_ptr<Sprite> SpriteList::GetRandom() const { return Get(Random::Range(0, Count())); }

}  // namespace lf
