// "Shadows": each copies the text or the picture of its own object to a second one whenever it changes.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Image;
class Text;
class WorldText;

class UI_TextShadow : public Component {
 public:
  Ref<Text> shadowTarget;
  static void Describe(Type<UI_TextShadow>& t);

 protected:
  void OnStarted() override;
};

class TextShadow : public Component {
 public:
  Ref<WorldText> shadowTarget;
  static void Describe(Type<TextShadow>& t);

 protected:
  void OnStarted() override;
};

class UI_ImageShadow : public Component {
 public:
  Ref<Image> shadowTarget;
  static void Describe(Type<UI_ImageShadow>& t);

 protected:
  void OnStarted() override;
};

}  // namespace lf
