// Lists all that the player owns, as it stood when the window opened.
#pragma once

#include <vector>

#include "economy/currency/CurrencyType.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class CurrencyStatus;
class Text;

class UI_CurrencyListWindow : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_CurrencyListWindow>& t);
  void OnBeforeShow() override;

 private:
  struct CurrencyListItem {
    CurrencyType kind;
    Ref<Text> text;
  };

  void AddRow(const CurrencyStatus& currency);

  Ref<SceneObject> source;  // links "Icon", "Button" and "Text"
  Ref<SceneObject> root;
  std::vector<CurrencyListItem> cl;
};

}  // namespace lf
