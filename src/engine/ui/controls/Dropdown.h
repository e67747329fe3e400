// Shows one of a few texts, and on a tap a list to choose from. The list lies over everything, and a tap beside it
// closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"

namespace lf {

class Text;

class Dropdown : public Selectable, public IClickHandler {
 public:
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);
  // The index of the chosen option.
  int Value() const { return value; }
  void SetValue(int index);
  // Empty while there are no options.
  std::string ChosenText() const;
  bool IsOpen() const { return !shownObjects.empty(); }

  void OnPointerClick(const PointerEvent& event) override;
  static void Describe(Type<Dropdown>& t);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Open();
  void Close();
  void AddBlocker();
  void AddRow(int index);
  void ShowValue();

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> label;
  Ref<SceneObject> list;  // stored switched off
  Ref<Button> row;        // inside the list, switched off, with a text; copied for each option
  std::vector<Ref<SceneObject>> shownObjects;
};

}  // namespace lf
