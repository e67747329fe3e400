// The stand-in of the store: a labelled test purchase that charges nothing. What is paid but not yet confirmed is kept
// in services/pending_purchases.txt, a purchase a line (its product and its transaction), and delivered again at the
// next start.
//
// Besides the usual settings, "unavailable" fails its initialisation, and "hold" keeps a paid purchase until that
// start.
#include <algorithm>
#include <map>
#include <optional>
#include <random>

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
      for (const Pending& purchase : ReadPending()) Deliver(purchase);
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
  void ConfirmPendingPurchase(const StoreProduct& purchase) override {
    Record("confirm " + purchase.id);
    std::vector<Pending> pending = ReadPending();
    const auto found = std::ranges::find_if(pending, [&](const Pending& held) {
      return held.id == purchase.id && (purchase.transactionID.empty() || held.transaction == purchase.transactionID);
    });
    if (found != pending.end()) pending.erase(found);
    WritePending(pending);
  }

  bool RestoreTransactions(Callback<bool>) override { return false; }

 private:
  struct Offer {
    StoreProduct product;
    std::string titleTerm;
  };

  struct Pending {
    std::string id;
    std::string transaction;  // empty in a list from before transactions had marks
  };

  // Far more than the few lines that these files hold; the data folder is anyone's to write.
  static constexpr size_t kMaxFileBytes = 64 * 1024;

  static std::string PendingPath() { return FilePath("pending_purchases.txt"); }

  // An unreadable list delivers nothing, and is left as it is.
  static std::vector<Pending> ReadPending() try {
    std::vector<Pending> pending;
    for (const std::string& line : Strings::Split(Files::Read(PendingPath(), kMaxFileBytes).value_or(""), '\n')) {
      if (line.empty()) continue;
      const size_t space = line.find(' ');
      pending.push_back(space == std::string::npos ? Pending{line, ""}
                                                   : Pending{line.substr(0, space), line.substr(space + 1)});
    }
    return pending;
  } catch (const FileError& error) {
    Log::Warning("[Purchases] Cannot read the pending purchases: {}", error.what());
    return {};
  }

  static bool WritePending(const std::vector<Pending>& pending) try {
    std::vector<std::string> lines;
    for (const Pending& purchase : pending) {
      lines.push_back(purchase.transaction.empty() ? purchase.id : purchase.id + " " + purchase.transaction);
    }
    Files::WriteAtomic(PendingPath(), Strings::Join(lines, "\n"));
    return true;
  } catch (const FileError& error) {
    Log::Warning("[Purchases] Cannot write the pending purchases: {}", error.what());
    return false;
  }

  // A mark that no other purchase has, anywhere and ever, as a real store's: a save that moves to another folder, or
  // that a cloud copy brings, keeps the marks of the purchases that it granted, and a mark counted in each folder would
  // come again there for a purchase never granted.
  static std::string NewTransaction() {
    std::random_device device;
    const auto draw = [&device] { return (uint64_t{device()} << 32) | device(); };
    return Format("test-{:016x}{:016x}", draw(), draw());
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
    std::vector<Pending> pending = ReadPending();
    const Pending purchase{id, NewTransaction()};
    pending.push_back(purchase);
    if (!WritePending(pending)) {
      return listener->OnPurchaseFailed(id, PurchaseFailureReason::PurchasingUnavailable);
    }
    if (Settings::GetBool(SettingKey("hold"))) return listener->OnDeferred(*FindProduct(id));
    Deliver(purchase);
  }

  void Deliver(const Pending& purchase) {
    const StoreProduct* offered = FindProduct(purchase.id);
    StoreProduct product = offered ? *offered : StoreProduct{purchase.id, "USD"};
    product.transactionID = purchase.transaction;
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
  }

  Ref<IPurchaseListener> listener;
  std::map<std::string, Offer> shelf;
};

}  // namespace

std::unique_ptr<PurchaseService> PurchaseService::Create() { return std::make_unique<LocalPurchaseService>(); }

}  // namespace lf
