// Plays the maker's logo, frame by frame.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace lf {

class Image;
class SpriteList;

class IconAnimation : public Component {
 public:
  // The frames are shown in the order of their names.
  std::shared_ptr<SpriteList> atlas;
  Ref<Image> logo;

  static void Describe(Type<IconAnimation>& t);

  RoutineHandle PlayLogoAnimation();

 private:
  Routine PlaySheet(float totalTime);
};

}  // namespace lf
