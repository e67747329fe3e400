// Invites a player who is not signed in to the cloud-save page.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class Button;

class UI_CloudSave_PleaseLoginTip : public Component {
 public:
  Ref<Button> closeBtn;
  Ref<Button> button;

  static void Describe(Type<UI_CloudSave_PleaseLoginTip>& t);
  void SetOnCloseCallback(Callback<> action) { OnCloseClick = std::move(action); }

 private:
  // TODO: close the tip, and lead to the cloud-save page.
  Callback<> OnCloseClick;
};

}  // namespace lf
