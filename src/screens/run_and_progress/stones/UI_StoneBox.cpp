#include "screens/run_and_progress/stones/UI_StoneBox.h"

#include "engine/reflect/Type.h"
#include "engine/ui/graphics/Image.h"
#include "progression/stones/StoneStatus.h"
#include "view/kit/buttons/HapticButton.h"

namespace lf {
namespace {
const RegisterTypes<UI_StoneBox> registered;
}

void UI_StoneBox::Describe(Type<UI_StoneBox>& t) {
  t.Field("piece", &UI_StoneBox::piece).Field("hapticButton", &UI_StoneBox::hapticButton);
}

void UI_StoneBox::SetStone(std::shared_ptr<StoneStatus> stone) {
  piece->SetSprite(stone->stoneDetail->Icon);
  hapticButton->onClick.RemoveAllListeners();
  hapticButton->onClick.Add(overrideClickAction);
}

}  // namespace lf
