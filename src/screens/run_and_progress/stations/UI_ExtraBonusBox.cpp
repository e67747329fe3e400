/*
 * Registers the extra bonus box and describes its three references by name; the box has no
 * behaviour of its own here.
 */
#include "screens/run_and_progress/stations/UI_ExtraBonusBox.h"

#include "engine/reflect/Type.h"
#include "engine/ui/graphics/Image.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "view/kit/decorations/TextDecorations.h"

namespace lf {
namespace {
const RegisterTypes<UI_ExtraBonusBox> registered;
}

void UI_ExtraBonusBox::Describe(Type<UI_ExtraBonusBox>& t) {
  // The base's description comes first, and the box's own fields are added to it.
  t.Base<ViewElementLifeCycle>()
      .Field("effectIcon", &UI_ExtraBonusBox::effectIcon)
      .Field("boxTextBinder", &UI_ExtraBonusBox::boxTextBinder)
      .Field("characterInfoValueList", &UI_ExtraBonusBox::characterInfoValueList);
}

}  // namespace lf
