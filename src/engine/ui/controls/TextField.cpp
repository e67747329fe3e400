/*
 * Edits a UTF-8 string with the keys typed in each frame while the field is selected. Selecting
 * starts the typing and deselecting ends it, so Enter and locking both end it by clearing the
 * selection in UiInput. TakeKeys applies a frame's keys to a copy and hands that to SetText, which
 * updates the label and raises the event.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/UiInput.h"

namespace lf {
namespace {

const RegisterTypes<TextField> registered;

constexpr float kBlinkSeconds = 1.f;
constexpr float kCaretWidth = 4.f;

// In UTF-8, every byte of a character after its first has the form 10xxxxxx. Counting the other
// bytes counts characters: "é" has two bytes and counts once.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void EraseLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

Graphic* FindOrMakeCaret(const Text& label) {
  SceneObject* object = label.Object().Find("Caret");
  if (!object) object = SceneObject::CreateWithRect("Caret", &label.Object());
  object->GetRect().SetPivot({0.f, 0.15f});
  Image* image = object->GetOrAddComponent<Image>();
  image->SetColor(label.GetColor());
  // Keeps the caret from catching pointer events meant for the field.
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

void TextField::Describe(Type<TextField>& t) {
  t.Base<Selectable>()
      .Field("text", &TextField::text, &TextField::ShowText)
      .Field("label", &TextField::label)
      .Field("placeholder", &TextField::placeholder)
      .Field("characterLimit", &TextField::characterLimit)
      .Field("multiline", &TextField::multiline)
      .Field("onValueChanged", &TextField::onValueChanged)
      .Field("onEndEdit", &TextField::onEndEdit);
}

void TextField::SetText(std::string value) {
  if (text == value) return;
  text = value;
  ShowText();
  // Passes the local copy, so a listener that sets the text again does not change the string that
  // the others receive.
  onValueChanged.Invoke(value);
}

void TextField::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) Select();
}

void TextField::OnSelect() {
  Selectable::OnSelect();
  isTyping = true;
  blinkTime = 0.f;
}

void TextField::OnDeselect() {
  Selectable::OnDeselect();
  // Cleared before the caret is updated, which hides it, and before the event, so listeners find
  // the field no longer focused.
  isTyping = false;
  ShowCaret();
  onEndEdit.Invoke(text);
}

void TextField::OnEnabled() {
  Selectable::OnEnabled();
  ShowText();
}

void TextField::OnDisabled() {
  Selectable::OnDisabled();
  isTyping = false;
  ShowCaret();
}

void TextField::OnFrame() {
  if (!isTyping) return;
  // A canvas group can lock the field without a call to SetInteractable, so this is checked in
  // each frame.
  if (!IsInteractable()) return UiInput::Select(nullptr);
  blinkTime += Time::UnscaledDelta();
  if (!Input::TypedText().empty()) TakeKeys(Input::TypedText());
  ShowCaret();
}

void TextField::TakeKeys(std::string_view keys) {
  std::string edited = text;
  bool isDone = false;
  for (size_t offset = 0; offset < keys.size() && !isDone;) {
    const size_t start = offset;
    const char32_t key = NextCharacter(keys, offset);
    // Counted anew for each key, as a backspace in the same batch makes room: with a limit of 3,
    // "abc" followed by backspace and "d" gives "abd".
    const bool hasRoom = characterLimit <= 0 || std::ranges::count_if(edited, StartsCharacter) < characterLimit;
    if (key == U'\b') {
      EraseLastCharacter(edited);
    } else if (key == U'\n' && !multiline) {
      // Ends the loop, so keys after Enter in the same batch are dropped.
      isDone = true;
    } else if (hasRoom && key != kReplacementCharacter && (key == U'\n' || !IsInvisible(key))) {
      edited += keys.substr(start, offset - start);
    }
  }
  blinkTime = 0.f;
  SetText(std::move(edited));
  // Comes after SetText so that onEndEdit carries the final text. A listener there may already
  // have ended the typing, hence the second test.
  if (isDone && isTyping) UiInput::Select(nullptr);
}

void TextField::ShowText() {
  if (placeholder) placeholder->SetActive(text.empty());
  if (!label) return;
  // Typed markup is to appear as plain characters.
  label->SetRich(false);
  label->SetText(text);
}

void TextField::ShowCaret() {
  if (!caret && isTyping && label) caret = FindOrMakeCaret(*label);
  if (!caret) return;
  // Visible for the first half of each period. TakeKeys sets blinkTime back to 0, so the caret
  // stays visible during steady typing.
  caret->SetEnabled(isTyping && Repeat(blinkTime, kBlinkSeconds) < kBlinkSeconds * 0.5f);
  caret->GetRect().SetSize({kCaretWidth, label->FontSize() * label->Arranged().Scale()});
  caret->GetRect().SetLocalPosition({label->EndPen(), 0.f});
}

}  // namespace lf
