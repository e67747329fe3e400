// The stand-in of the store: a labelled test purchase that charges nothing. What is paid but not yet confirmed is kept
// in services/pending_purchases.txt, a product a line, and delivered again at the next start.
//
// Besides the usual settings, "unavailable" fails its initialisation, and "hold" keeps a paid purchase until that
// start.
#include <algorithm>
#include <map>

#include "engine/app/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "platform/PurchaseService.h"
#include "platform/local/StandIn.h"
#include "platform/local/StandInScreen.h"

namespace lf {
namespace {

// The back key presses it, as on a phone's payment sheet.
constexpr int kCancelButton = 1;

class LocalPurchaseService : public PurchaseService, StandIn {
 public:
  LocalPurchaseService() : StandIn("purchases") {}

  void Initialize(std::vector<ProductDefinition> products, Ref<IPurchaseListener> newListener) override {
    listener = newListener;
    Later([this, products] {
      if (Settings::GetBool(SettingKey("unavailable"))) {
        return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
      }
      for (const ProductDefinition& product : products) {
        const std::string price = "$" + Strings::FormatNumber(product.priceInDollars, "F2");
        shelf[product.id] = {{product.id, "USD", product.priceInDollars, price}, product.titleTerm};
      }
      listener->OnInitialized();
      for (const std::string& id : ReadPending()) Deliver(id);
    });
  }

  const StoreProduct* FindProduct(const std::string& id) const override {
    const auto found = shelf.find(id);
    return found == shelf.end() ? nullptr : &found->second.product;
  }

  void InitiatePurchase(const std::string& id) override {
    Record("purchase " + id);
    Later([this, id] {
      if (IsOffline()) return listener->OnPurchaseFailed(id, PurchaseFailureReason::PurchasingUnavailable);
      if (!shelf.contains(id)) return listener->OnPurchaseFailed(id, PurchaseFailureReason::ProductUnavailable);
      Ask(shelf.at(id));
    });
  }

  // A purchase whose confirmation cannot be written down stays pending, and comes again at the next start.
  void ConfirmPendingPurchase(const std::string& id) override {
    Record("confirm " + id);
    std::vector<std::string> pending = ReadPending();
    if (const auto found = std::ranges::find(pending, id); found != pending.end()) pending.erase(found);
    WritePending(pending);
  }

  bool RestoreTransactions(Callback<bool>) override { return false; }

 private:
  struct Offer {
    StoreProduct product;
    std::string titleTerm;
  };

  static std::string PendingPath() { return FilePath("pending_purchases.txt"); }

  // An unreadable list delivers nothing, and is left as it is.
  static std::vector<std::string> ReadPending() try {
    std::vector<std::string> ids = Strings::Split(Files::Read(PendingPath()).value_or(""), '\n');
    std::erase(ids, "");
    return ids;
  } catch (const FileError& error) {
    Log::Warning("[Purchases] Cannot read the pending purchases: {}", error.what());
    return {};
  }

  static bool WritePending(const std::vector<std::string>& ids) try {
    Files::WriteAtomic(PendingPath(), Strings::Join(ids, "\n"));
    return true;
  } catch (const FileError& error) {
    Log::Warning("[Purchases] Cannot write the pending purchases: {}", error.what());
    return false;
  }

  void Ask(const Offer& offer) {
    using Localization::Translate;
    const TextParameters parameters{{"name", offer.titleTerm}, {"price", offer.product.localizedPriceString}};
    StandInScreen::Get().ShowDialog(
        {.title = Translate("StandIn/Purchase"),
         .message = Translate("StandIn/PurchaseMessage", parameters),
         .buttons = {Translate("StandIn/PurchasePay"), Translate("StandIn/PurchaseCancel")},
         .onAnswer = {this, [this, id = offer.product.id](int button) { Answer(id, button == 0); }},
         .backButton = kCancelButton});
  }

  void Answer(const std::string& id, bool wantsToPay) {
    if (!wantsToPay) return listener->OnPurchaseFailed(id, PurchaseFailureReason::UserCancelled);
    if (IsFailing()) return listener->OnPurchaseFailed(id, PurchaseFailureReason::PaymentDeclined);
    // A store that cannot keep the purchase until it is confirmed takes no money for it.
    std::vector<std::string> pending = ReadPending();
    pending.push_back(id);
    if (!WritePending(pending)) return listener->OnPurchaseFailed(id, PurchaseFailureReason::PurchasingUnavailable);
    if (Settings::GetBool(SettingKey("hold"))) return listener->OnDeferred(*FindProduct(id));
    Deliver(id);
  }

  void Deliver(const std::string& id) {
    const StoreProduct* product = FindProduct(id);
    if (listener->ProcessPurchase(product ? *product : StoreProduct{id, "USD"}) == PurchaseProcessingResult::Complete) {
      ConfirmPendingPurchase(id);
    }
  }

  Ref<IPurchaseListener> listener;
  std::map<std::string, Offer> shelf;
};

}  // namespace

std::unique_ptr<PurchaseService> PurchaseService::Create() { return std::make_unique<LocalPurchaseService>(); }

}  // namespace lf
