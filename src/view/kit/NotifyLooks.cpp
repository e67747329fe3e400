/*
 * Turns the yes or no that a notifier works out into something visible: active objects, a button
 * palette, a material, a nested element or a glyph after a text. The UI_Notify classes receive the
 * answer through ApplyNotify, while UI_RedotChecker is told by SetReddot. The two text looks just
 * keep a flag; the glyph is written in the callback that Localize runs on its text, so it survives
 * a change of language or term.
 */
#include "view/kit/NotifyLooks.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/Localize.h"
#include "engine/ui/graphics/Image.h"
#include "view/elements/ViewElement.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"

namespace lf {
namespace {

const RegisterTypes<UI_NotifySceneObject, UI_NotifyBtnVisualize, UI_NotifyMaterial, UI_NotifyViewElement,
                    UI_NotifyTextLabel, UI_RedotChecker>
    registered;

constexpr char kDotGlyph[] = "<sprite=15>";

}  // namespace

void UI_NotifySceneObject::Describe(Type<UI_NotifySceneObject>& t) {
  t.Base<UI_Notify>()
      .Field("notifyDot", &UI_NotifySceneObject::notifyDot)
      .Field("notifySceneObjects", &UI_NotifySceneObject::notifySceneObjects);
}

// Empty entries are skipped. The dot may also stand in the list, as convertToArray puts it there,
// since setting the same state twice does no harm.
void UI_NotifySceneObject::ApplyNotify(bool showNotify) {
  for (const Ref<SceneObject>& object : notifySceneObjects) {
    if (object) object->SetActive(showNotify);
  }
  if (notifyDot) notifyDot->SetActive(showNotify);
}

void UI_NotifyBtnVisualize::Describe(Type<UI_NotifyBtnVisualize>& t) {
  t.Base<UI_Notify>()
      .Field("notifyTarget", &UI_NotifyBtnVisualize::notifyTarget)
      .Field("orignalPalette", &UI_NotifyBtnVisualize::orignalPalette)
      .Field("notifylPalette", &UI_NotifyBtnVisualize::notifylPalette);
}

void UI_NotifyBtnVisualize::ApplyNotify(bool showNotify) {
  notifyTarget->SetPalette(showNotify ? notifylPalette : orignalPalette);
}

void UI_NotifyMaterial::Describe(Type<UI_NotifyMaterial>& t) {
  t.Base<UI_Notify>()
      .Field("target", &UI_NotifyMaterial::target)
      .Field("notifyMaterial", &UI_NotifyMaterial::notifyMaterial);
}

// Without a notification the picture gets an empty Material, not the one it had before.
void UI_NotifyMaterial::ApplyNotify(bool showNotify) { target->material = showNotify ? notifyMaterial : Material{}; }

void UI_NotifyViewElement::Describe(Type<UI_NotifyViewElement>& t) {
  t.Base<UI_Notify>().Field("notifyDot", &UI_NotifyViewElement::notifyDot);
}

void UI_NotifyViewElement::ApplyNotify(bool showNotify) {
  if (showNotify)
    notifyDot->OnShow(true);
  else
    notifyDot->OnLeave(false, true);
}

void UI_NotifyTextLabel::Describe(Type<UI_NotifyTextLabel>& t) {
  t.Base<UI_Notify>().Field("localize", &UI_NotifyTextLabel::localize);
}

void UI_NotifyTextLabel::OnCreated() {
  UI_Notify::OnCreated();
  // A label named by content wins; otherwise the object must have a Localize of its own.
  if (!localize) localize = &Object().RequireComponent<Localize>();
  // The callback reads showDot when the text is localised, so one registration serves both states.
  localize->localized.Add(this, [this](std::string& text) {
    if (showDot) text += kDotGlyph;
  });
}

void UI_NotifyTextLabel::ApplyNotify(bool showNotify) {
  // The flag has to change before the refresh, because the callback reads it while the text is
  // being rebuilt.
  showDot = showNotify;
  if (localize) localize->Refresh();
}

void UI_RedotChecker::OnCreated() {
  Object().RequireComponent<Localize>().localized.Add(this, [this](std::string& text) {
    const bool isWanted = showDot && !Strings::Contains(text, kDotGlyph);
    text = isWanted ? text + kDotGlyph : Strings::Replace(text, kDotGlyph, "");
  });
}

}  // namespace lf
