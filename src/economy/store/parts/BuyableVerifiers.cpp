/*
 * Decides whether a store item can be bought right now and pushes the answer to its view. Each
 * rule answers through IsItemAvailable, and the base's UpdateView asks it and passes the result to
 * the view control and the notify dot. No answer is kept between calls: the rules read the store's
 * records or sibling components on the same object, so a view stays as it was until UpdateView
 * runs again.
 */
#include "economy/store/parts/BuyableVerifiers.h"

#include "economy/store/StoreSystem.h"
#include "economy/store/parts/BuyablePayments.h"
#include "economy/store/parts/BuyablePlugins.h"
#include "economy/store/parts/BuyableViewControl.h"
#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<BuyableVerifierFeature, BuyableVerifierNonComsume, BuyableVerifierTimeBased,
                    BuyableVerifierMutilTimes, BuyableVerifierLimit, BuyableVerifierToken, BuyableVerifierLimitOffer,
                    BuyableVerifierLimitWithTimeBased, BuyableVerifierSeason>
    registered;

StoreSystem& Store() { return StoreSystem::Instance(); }

}  // namespace

void BuyableVerifierBase::Describe(Type<BuyableVerifierBase>& t) {
  t.Field("dependencyBuyable", &BuyableVerifierBase::dependencyBuyable)
      .Field("notifyDot", &BuyableVerifierBase::notifyDot);
}

void BuyableVerifierBase::UpdateView() {
  const bool isAvailable = IsItemAvailable();
  if (auto* view = GetBuyable().ViewControl()) view->SetVerifierView(isAvailable, MsgTextTerm + EnumName(msgType));
  if (notifyDot) notifyDot->SetActive(isAvailable);
}

// Goes one level deep: a listed item gets UpdateView but not its own UpdateDependencyView, so the
// items that depend on it are not reached from here. Items without a verifier are skipped.
void BuyableVerifierBase::UpdateDependencyView() {
  for (const std::string& id : dependencyBuyable) {
    const Buyable* item = Store().GetBuyable(id);
    if (item && item->GetVerifier()) item->GetVerifier()->UpdateView();
  }
}

// While the store is being built the other item may not exist yet, which is no error.
bool BuyableVerifierBase::CheckRelativeBuyableIsAvailable() const {
  // Only the first id is a condition. With {"a", "b"}, b's view is refreshed but its availability
  // is not asked here. An empty list or an item not found counts as available.
  const Buyable* item = dependencyBuyable.empty() ? nullptr : Store().FindBuyable(dependencyBuyable.front());
  return !item || item->IsAvailable();
}

bool BuyableVerifierBase::IsBought() const { return Store().CheckProductIsBaught(ItemId()); }

void BuyableVerifierFeature::Describe(Type<BuyableVerifierFeature>& t) {
  t.Base<BuyableVerifierBase>().Field("functionToVerify", &BuyableVerifierFeature::functionToVerify);
}

bool BuyableVerifierTimeBased::IsItemAvailable() { return Store().GetTimeBasedItem(ItemId()).VerifyItemCanBaught(); }

bool BuyableVerifierMutilTimes::IsItemAvailable() {
  return Object().RequireComponent<BuyableImplAdWithMutilTimes>().GetStoreStatus().VerifyItemCanBaught();
}

bool BuyableVerifierLimit::IsItemAvailable() { return Store().GetLimitItem(ItemId()).VerifyItemCanBaught(); }

bool BuyableVerifierToken::IsItemAvailable() { return Store().GetTokenItem(ItemId()).VerifyItemCanBaught(); }

bool BuyableVerifierLimitOffer::IsItemAvailable() {
  // The tests run from left to right, so the plugin is required only once the first two have
  // passed.
  return CheckRelativeBuyableIsAvailable() && !IsBought() &&
         Object().RequireComponent<BuyableLimitOfferPackPlugin>().IsPackAvailable();
}

bool BuyableVerifierLimitWithTimeBased::IsItemAvailable() {
  // IsBought is not asked, because one past purchase would then block every later cycle. The
  // time-based record decides instead.
  return CheckRelativeBuyableIsAvailable() &&
         Object().RequireComponent<BuyableLimitOfferPackPlugin>().IsPackAvailable() &&
         Store().GetTimeBasedItem(ItemId()).VerifyItemCanBaught();
}

bool BuyableVerifierSeason::IsItemAvailable() {
  return CheckRelativeBuyableIsAvailable() && !IsBought() &&
         Object().RequireComponent<BuyableSeasonPackPlugin>().IsPackAvailable();
}

}  // namespace lf
