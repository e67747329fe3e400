/*
 * Raises onClick for a pointer click or a call of Click, in both cases only while the button is
 * usable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<Button> registered;

}  // namespace

void Button::Describe(Type<Button>& t) {
  t.Base<Selectable>().Field("onClick", &Button::onClick).Method("Click", &Button::Click).Shorthand("onClick");
}

void Button::Click() {
  if (IsUsable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace lf
