// Components that keep a cut-out figure in step with its surroundings.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class CanvasGroup;
class Figure;

// For a figure with lettering in its pictures: it needs a skin for each language's name.
class LocalizeSkeletonSkin : public Component {
 public:
  Ref<Figure> skeleton;

  static void Describe(Type<LocalizeSkeletonSkin>& t);

  // Also plays the current clip again, once.
  void LocalizeSkin();

 protected:
  void OnEnabled() override { LocalizeSkin(); }
  void OnStarted() override;
};

// Gives the figure on its object the alpha of the nearest canvas group above it. A canvas already fades its figures
// with their groups, so there this only makes one fade sooner than its page.
class UI_SkeletonAlphaWithPreviousCanvasGroup : public Component {
 public:
  // Each looks while it has found nothing, and gives up for good after a few tries.
  CanvasGroup* GetCanvasGroup();
  Figure* SkeletonGraphic();

 private:
  void OnFrame() override;

  int tryTimeCanvas = 0;
  Ref<CanvasGroup> canvasGroup;
  int tryTimeSkeletonGraphic = 0;
  Ref<Figure> skeletonGraphic;
  float lastAlpha = 1.f;
};

}  // namespace lf
