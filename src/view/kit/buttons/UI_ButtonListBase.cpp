/*
 * Fills itemSelectables with copies of btnTemplate placed under this object, once, at creation or
 * at an earlier call of Init.
 */
#include "view/kit/buttons/UI_ButtonListBase.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {

const RegisterTypes<UI_ButtonListBase> registered;

}  // namespace

void UI_ButtonListBase::Describe(Type<UI_ButtonListBase>& t) {
  t.Field("btnTemplate", &UI_ButtonListBase::btnTemplate);
}

void UI_ButtonListBase::OnCreated() {
  // Init appends, so a second run would leave sixteen entries.
  if (!isInit) Init();
}

void UI_ButtonListBase::Init() {
  for (int i = 0; i < maxButtonCount; ++i) {
    itemSelectables.emplace_back(Instantiate(*btnTemplate, &Object())->GetComponent<Selectable>());
  }
  isInit = true;
}

}  // namespace lf
