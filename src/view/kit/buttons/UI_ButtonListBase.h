// A fixed number of buttons, copied from one template, for a list of offers to fill.
#pragma once

#include <vector>

#include "engine/ui/controls/Selectable.h"

namespace lf {

class UI_ButtonListBase : public Component {
 public:
  static constexpr int maxButtonCount = 8;

  Ref<SceneObject> btnTemplate;
  std::vector<Ref<Selectable>> itemSelectables;
  bool isInit = false;

  virtual void Init();

  // Null when that button is no T. Throws for an index outside the list.
  template <class T>
  T* GetSelectableByIndex(int index) const {
    return dynamic_cast<T*>(itemSelectables.at(index).Get());
  }

  static void Describe(Type<UI_ButtonListBase>& t);

 protected:
  void OnCreated() override;
};

}  // namespace lf
