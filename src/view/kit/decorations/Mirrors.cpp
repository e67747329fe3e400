/*
 * Three components share one template: on start, each watches a getter of the text or image on its
 * own object and hands new values to the matching setter of `shadowTarget`. They differ only in
 * the component type and that pair of methods.
 */
#include "view/kit/decorations/Mirrors.h"

#include "engine/reflect/Type.h"
#include "engine/tasks/Watch.h"
#include "engine/text/Text.h"
#include "engine/text/WorldText.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {

const RegisterTypes<UI_TextShadow, TextShadow, UI_ImageShadow> registered;

// `target` is a member of `mirror`, which owns the watch.
template <class T, class Get, class Set>
void StartMirroring(const Component& mirror, const Ref<T>& target, Get get, Set set) {
  // Captured by value below, since this local is gone when the watch reads it.
  const Ref<T> source = &mirror.Object().RequireComponent<T>();
  // `target` is captured by reference, so a `shadowTarget` assigned later receives the next
  // change.
  Watch(
      &mirror, [source, get]() -> decltype(auto) { return std::invoke(get, *source); },
      [&target, set](const auto& value) { std::invoke(set, *target, value); });
}

}  // namespace

void UI_TextShadow::Describe(Type<UI_TextShadow>& t) { t.Field("shadowTarget", &UI_TextShadow::shadowTarget); }
void UI_TextShadow::OnStarted() { StartMirroring(*this, shadowTarget, &Text::GetText, &Text::SetText); }

void TextShadow::Describe(Type<TextShadow>& t) { t.Field("shadowTarget", &TextShadow::shadowTarget); }
void TextShadow::OnStarted() { StartMirroring(*this, shadowTarget, &WorldText::GetText, &WorldText::SetText); }

void UI_ImageShadow::Describe(Type<UI_ImageShadow>& t) { t.Field("shadowTarget", &UI_ImageShadow::shadowTarget); }
void UI_ImageShadow::OnStarted() { StartMirroring(*this, shadowTarget, &Image::GetSprite, &Image::SetSprite); }

}  // namespace lf
