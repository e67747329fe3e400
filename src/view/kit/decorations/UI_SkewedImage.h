// A picture that leans. Its lower left corner stays where it is.
#pragma once

#include "engine/ui/graphics/Image.h"

namespace lf {

class UI_SkewedImage : public Image {
 public:
  // Degrees. Call SetVerticesDirty after a change.
  float skewX = 0.f;
  float skewY = 0.f;

  static void Describe(Type<UI_SkewedImage>& t);

 protected:
  void BuildMesh(UiMesh& mesh) override;
};

}  // namespace lf
