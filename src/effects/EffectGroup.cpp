/*
 * Registers the group type for reflection and ties its title, texts and effects to their content
 * keys.
 */
#include "effects/EffectGroup.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {
const RegisterTypes<EffectGroup> registered;
}

void EffectGroup::Describe(Type<EffectGroup>& t) {
  t.Field("title", &EffectGroup::title)
      .Field("description", &EffectGroup::description)
      .Field("effects", &EffectGroup::effects);
}

}  // namespace lf
