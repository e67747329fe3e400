/*
 * Ties one button to a tab number and paints it as open, locked or selected. Init must run first,
 * because the click, the lock test and the hint all read the index it stores. The bar then calls
 * ApplyLook on its buttons and TweenToSelected on the current one.
 */
#include "screens/store_and_rewards/navigation/UI_NavBtn.h"

#include "engine/reflect/Type.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "progression/chapters/ChapterManager.h"
#include "screens/store_and_rewards/navigation/UI_NavigationBar.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_NavBtn> registered;

constexpr Color kLockedIconColor{0.2f, 0.2f, 0.2f, 0.4f};
// The icon's grey could not be read on the dark bar.
constexpr Color kLockedLabelColor{1.f, 1.f, 1.f, 0.45f};

}  // namespace

void UI_NavBtn::Describe(Type<UI_NavBtn>& t) {
  t.Field("Image", &UI_NavBtn::image)
      .Field("Text", &UI_NavBtn::text)
      .Field("Button", &UI_NavBtn::button)
      .Field("selectedScale", &UI_NavBtn::selectedScale);
}

void UI_NavBtn::Init(UI_NavigationBar& bar, int tab) {
  index = tab;
  button->onClick.Add(&bar, [this, &bar] {
    // The lock is tested at the press rather than at Init, so a tab that has opened since then
    // works without being wired again.
    if (IsUnlock())
      bar.GoToPage(index);
    else
      ShowUnlockHint();
  });
}

bool UI_NavBtn::IsUnlock() {
  // Only a true answer is kept. A locked tab asks again on each call and so notices its chapter
  // being passed, while an open tab never goes back to locked.
  if (!isUnlockCache) isUnlockCache = UI_NavigationBar::IsPageAvailable(index);
  return isUnlockCache;
}

void UI_NavBtn::ApplyLook() {
  image->SetColor(IsUnlock() ? Color::White() : kLockedIconColor);
  // Undoes TweenToSelected, which leaves the icon enlarged and the label at alpha 0; the colour
  // set below brings the label's alpha back.
  image->GetTransform().SetLocalScale(1.f);
  text->SetColor(IsUnlock() ? Color::White() : kLockedLabelColor);
}

Sequence UI_NavBtn::TweenToSelected(Color iconColor, float seconds) {
  return Sequence(this)
      .Append(TweenColor(image, iconColor, seconds))
      .Join(TweenAlpha(text, 0.f, seconds))
      .Join(TweenScale(image->GetTransform(), selectedScale, seconds).SetEase(Ease::OutBack));
}

void UI_NavBtn::ShowUnlockHint() {
  const auto chapter = ChapterManager::Instance().GetMainChapter(UI_NavigationBar::PageUnlockChapter(index));
  if (!chapter) return;
  // All chapters of an area share their index text, so the name is needed too.
  const std::string name = chapter->GetLocalizedIndexText() + " · " + chapter->GetLocalizedName();
  UI_MessageBubble::Show(Localization::Translate("Chapter/ChapterClearHint", {{"chapter", name}}), GetRect());
}

}  // namespace lf
