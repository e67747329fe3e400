// The red dots that depend on the stone which their screen shows.
#include "engine/reflect/Type.h"
#include "progression/stones/StoneSystem.h"
#include "screens/run_and_progress/stones/UI_StoneInfo.h"
#include "view/kit/NotifyLooks.h"

namespace lf {

// On a tile: its stone can be levelled.
class UI_NotifyStone : public UI_NotifySceneObject {
 public:
  bool CheckNotify(NotifyType) override {
    const UI_StoneBox* stoneBox = GetComponent<UI_StoneBox>();
    return stoneBox && stoneBox->stone && stoneBox->stone->IsLevelUpAvaliable();
  }
};

// On the detail overlay: its stone could go into a free slot.
class UI_NotifyStoneInstall : public UI_NotifyTextLabel {
 public:
  bool CheckNotify(NotifyType) override {
    const UI_StoneInfo* stoneInfo = GetComponentInParent<UI_StoneInfo>();
    if (!stoneInfo || !stoneInfo->stone || StoneSystem::Instance().IsStoneInstalled(stoneInfo->stone->id)) return false;
    return UI_NotifyTextLabel::CheckNotify(NotifyType::StoneInstall);
  }
};

namespace {
const RegisterTypes<UI_NotifyStone, UI_NotifyStoneInstall> registered;
}

}  // namespace lf
