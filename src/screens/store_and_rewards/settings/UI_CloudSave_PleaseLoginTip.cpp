/*
 * Registers the tip's type and names its two button references as fields; the close callback is
 * not among them, since `SetOnCloseCallback` supplies it at run time.
 */
#include "screens/store_and_rewards/settings/UI_CloudSave_PleaseLoginTip.h"

#include "engine/reflect/Type.h"
#include "engine/ui/controls/Button.h"

namespace lf {
namespace {

const RegisterTypes<UI_CloudSave_PleaseLoginTip> registered;

}  // namespace

void UI_CloudSave_PleaseLoginTip::Describe(Type<UI_CloudSave_PleaseLoginTip>& t) {
  t.Field("closeBtn", &UI_CloudSave_PleaseLoginTip::closeBtn).Field("button", &UI_CloudSave_PleaseLoginTip::button);
}

}  // namespace lf
