/*
 * Fills the list once, on the first show that finds currencies marked for it, and from then on
 * rewrites the amounts in the rows kept in cl.
 */
#include "screens/store_and_rewards/navigation/UI_CurrencyListWindow.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_CurrencyListWindow> registered;

}  // namespace

void UI_CurrencyListWindow::Describe(Type<UI_CurrencyListWindow>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("source", &UI_CurrencyListWindow::source)
      .Field("root", &UI_CurrencyListWindow::root);
}

void UI_CurrencyListWindow::OnBeforeShow() {
  CurrencyManager& ledger = CurrencyManager::Instance();
  // The choice of rows is made while cl is empty, so a currency whose ShowInGlobalWindow() turns
  // true after that gets no row.
  if (cl.empty()) {
    for (const CurrencyStatus& currency : ledger.GetAllCurrency()) {
      if (currency.ShowInGlobalWindow()) AddRow(currency);
    }
  }
  // Runs on the first show too, since AddRow sets the icon but no amount.
  for (const CurrencyListItem& row : cl) row.text->SetText(std::to_string(ledger.GetCurrency(row.kind)->amount));
}

void UI_CurrencyListWindow::AddRow(const CurrencyStatus& currency) {
  ReferenceLinker& row = Instantiate(*source, root.Get())->RequireComponent<ReferenceLinker>();
  Image& icon = row.Require<Image>("Icon");
  icon.SetSprite(currency.Icon());
  // The handler outlives this call, so it keeps its own copy of currencyData rather than a
  // reference to the currency parameter.
  row.Require<Button>("Button").onClick.Add(
      &icon, [&icon, data = currency.currencyData] { UI_MessageBubble::Show(data->DisplayName(), icon.GetRect()); });
  cl.push_back({currency.currencyData->type, &row.Require<Text>("Text")});
}

}  // namespace lf
