// A text that the player types. A tap starts the typing; Enter or a tap elsewhere ends it. The caret stays at the end.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/Selectable.h"

namespace lf {

class Text;

class TextField : public Selectable, public IClickHandler {
 public:
  int characterLimit = 200;  // of what is typed; 0 is none
  bool multiline = false;    // Enter breaks the line
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  TextField() { transition = ControlTransition::None; }

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  bool IsFocused() const { return isTyping; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  static void Describe(Type<TextField>& t);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnFrame() override;
  void TakeKeys(std::string_view keys);
  void ShowText();
  void ShowCaret();

  std::string text;
  Ref<Text> label;
  Ref<SceneObject> placeholder;  // shown while the text is empty
  Ref<Graphic> caret;
  bool isTyping = false;
  float blinkTime = 0.f;
};

}  // namespace lf
