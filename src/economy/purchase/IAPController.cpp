#include "economy/purchase/IAPController.h"

#include "persistence/PrefsProvider.h"
#include "platform/AnalyticsSinks.h"
#include "platform/Platform.h"
#include "platform/StoreProduct.h"
#include "services/ServiceIds.h"
#include "services/analytics/AnalyticsManager.h"

namespace lf {
namespace {

constexpr const char* kFirstPurchaseKey = "Key_FirstPU";

}  // namespace

void IAPController::ReportFirstPurchaseAndRevenue(const StoreProduct& purchase) {
  try {
    if (PrefsProvider::GetInt(kFirstPurchaseKey, 0) != 0) return;
    PrefsProvider::SetInt(kFirstPurchaseKey, 1);
    AnalyticsManager::Instance().LogUnique_PU();
  } catch (const std::exception& error) {
    Log::Error("Cannot report {} as the first purchase: {}", purchase.id, error.what());
  }
}

void IAPController::ReportPurchaseRevenue(const StoreProduct& purchase) {
  try {
    Platform::Get<Attribution>().ReportTransaction(ServiceIds::AttributionKey(),
                                                   {purchase.id, purchase.isoCurrencyCode, 1, purchase.localizedPrice});
  } catch (const std::exception& error) {
    Log::Error("Cannot report the revenue of {}: {}", purchase.id, error.what());
  }
}

}  // namespace lf
