/*
 * Sets a figure's skin by the name of the current language, and passes the alpha of a canvas group
 * above a figure on to it, frame by frame. Both components find their figure on first use and keep
 * it. The alpha component counts its search steps, so a fruitless search ends.
 */
#include "view/kit/decorations/FigureDecorations.h"

#include "engine/animation/Figure.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"

namespace lf {
namespace {

constexpr int kMaxAncestorSteps = 10;
constexpr int kTryTimesMax = 3;

const RegisterTypes<LocalizeSkeletonSkin, UI_SkeletonAlphaWithPreviousCanvasGroup> registered;

}  // namespace

void LocalizeSkeletonSkin::Describe(Type<LocalizeSkeletonSkin>& t) {
  t.Field("skeleton", &LocalizeSkeletonSkin::skeleton);
}

void LocalizeSkeletonSkin::OnStarted() {
  Localization::LanguageChanged().Add(this, [this] { LocalizeSkin(); });
}

void LocalizeSkeletonSkin::LocalizeSkin() {
  // A language change is ignored while the object is inactive; OnEnabled calls this method again
  // and catches up.
  if (!Object().IsActive()) return;
  if (!skeleton) skeleton = &Object().RequireComponent<Figure>();
  skeleton->SetSkin(Localization::LanguageName());
  if (const std::string clip = skeleton->CurrentClip(); !clip.empty()) skeleton->Play(clip);
}

CanvasGroup* UI_SkeletonAlphaWithPreviousCanvasGroup::GetCanvasGroup() {
  const SceneObject* above = Object().Parent();
  // The counter carries over between calls, while each call starts again at the parent. With four
  // ancestors and no group, three calls take 4, 4 and 2 steps, and later ones none.
  for (; !canvasGroup && above && tryTimeCanvas < kMaxAncestorSteps; ++tryTimeCanvas, above = above->Parent()) {
    canvasGroup = above->GetComponent<CanvasGroup>();
  }
  return canvasGroup.Get();
}

Figure* UI_SkeletonAlphaWithPreviousCanvasGroup::SkeletonGraphic() {
  if (!skeletonGraphic && tryTimeSkeletonGraphic < kTryTimesMax) {
    ++tryTimeSkeletonGraphic;
    skeletonGraphic = GetComponent<Figure>();
  }
  return skeletonGraphic.Get();
}

void UI_SkeletonAlphaWithPreviousCanvasGroup::OnFrame() {
  const CanvasGroup* group = GetCanvasGroup();
  Figure* figure = SkeletonGraphic();
  if (!group || !figure || group->alpha == lastAlpha) return;
  lastAlpha = group->alpha;
  figure->SetAlpha(lastAlpha);
}

}  // namespace lf
