// Where the player types a coupon code. It is locked while the coupon system cools down.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Button;
class LocalizeParams;
class TextField;

class UI_CouponDialog : public Component {
 public:
  static void Describe(Type<UI_CouponDialog>& t);

 private:
  void OnCreated() override;
  void OnEnabled() override { Refresh(); }
  void OnFrame() override { Refresh(); }
  void Refresh();

  Ref<Button> exchangeBtn;
  Ref<Button> cancelBtn;
  Ref<TextField> inputField;
  Ref<LocalizeParams> waitHintParams;
};

}  // namespace lf
