// The offer on the extra bonus's page. ExtraBonusController fills it.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Image;
class UI_CharacterInfoValueList;
class UI_TitleContentTextBinder;

class UI_ExtraBonusBox : public ViewElementLifeCycle {
 public:
  Ref<Image> effectIcon;
  Ref<UI_TitleContentTextBinder> boxTextBinder;
  Ref<UI_CharacterInfoValueList> characterInfoValueList;  // the hero's stats as they would be with the blessing

  static void Describe(Type<UI_ExtraBonusBox>& t);
};

}  // namespace lf
