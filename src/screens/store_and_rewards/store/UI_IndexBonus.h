// The offer buttons of the home page. The remote configuration chooses among them.
#pragma once

#include <string>
#include <vector>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Buyable;

class UI_IndexBonus : public ViewElementLifeCycle {
 public:
  struct ItemDate {
    std::string buyableIdOrViewPageName;
    Ref<Button> buyBtn;  // with a ViewElement, and stored switched off
    Ref<Buyable> buyable;

    static void Describe(Type<ItemDate>& t);
  };

  static constexpr int kMaxShown = 3;

  std::vector<std::string> defaultShowItems = {"welcome_ad", "pack_coinelf_sale", "pack_limittest_00", ""};
  std::vector<ItemDate> indexItems;

  static void Describe(Type<UI_IndexBonus>& t);
  std::vector<std::string> AvailableItems() const;
  void RefreshView();
  void OnStartShow() override;

 private:
  void Bind(ItemDate& item);

  bool isInit = false;
};

}  // namespace lf
