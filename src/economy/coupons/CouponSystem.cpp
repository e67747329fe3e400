/*
 * Checks a typed coupon code, looks it up and pays its prizes once. RedeemCoupon starts a single
 * Redeem routine, which asks Refusal for a reason to stop, lets Find search the built-in codes and
 * then the database, and calls Grant on success. Find reports through a Finding that lives in
 * Redeem's frame, which is sound because Redeem waits for it. Whatever the result, the routine
 * ends with a message and a new cooldown.
 */
#include "economy/coupons/CouponSystem.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "economy/currency/CurrencyManager.h"
#include "economy/remote/RemotePrizes.h"
#include "engine/app/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "foundation/time/GlobalTimer.h"
#include "persistence/GameDataManager.h"
#include "persistence/PrefsFieldHandlers.h"
#include "persistence/PrefsMapper.h"
#include "platform/CouponDatabase.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/native/QV_APIController.h"
#include "view/Overlays.h"
#include "view/ViewController.h"

namespace lf {
namespace {

const RegisterTypes<CouponSystem> registered;

using enum CouponSystem::CouponResult;

// Find turns away codes that contain the list separator; the build stops here if the database's
// constant and that separator ever differ.
static_assert(CouponDatabase::kNoCodeHolds == kStoredListSeparator);

constexpr size_t kMinCodeLength = 6;
constexpr float kColdDownSeconds = 60.f;
constexpr CurrencyUsageData kBuiltInPrize = {CurrencyType::IAP, 150};

// A code may be typed on any keyboard, and a small letter of any script fails the check, not only a to z. Where the
// system has no table of the letters of every script, only those of a to z are known.
bool HasSmallLetter(const std::string& code) {
  // Created on the first call and kept from then on. newlocale returns null when it fails, and the
  // lambda chooses its test by that.
  static const locale_t letters = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return std::ranges::any_of(Strings::ToUtf32(code), [](char32_t c) {
    return letters ? iswlower_l(static_cast<wint_t>(c), letters) != 0 : c >= U'a' && c <= U'z';
  });
}

std::vector<std::string> BuiltInCoupon() { return Strings::Split(Settings::GetString("coupons.builtIn"), ','); }

std::string ResultText(CouponSystem::CouponResult result) {
  switch (result) {
    case Success: return Localization::Translate("Coupon/ExchangeSuccess");
    case AlreadyGet: return Localization::Translate("Coupon/CouponMsg_AlreadyGet");
    case NotLogin: return Localization::Translate("Coupon/CouponMsg_NotLogin");
    case NetworkError: return Localization::Translate("Coupon/NetworkError");
    case TimeOut: return Localization::Translate("Coupon/TimeOut");
    // The remaining results share one text followed by the number of the enumerator, so reordering
    // CouponResult changes the numbers that players see.
    default: return Localization::Translate("Coupon/CouponMsg_General") + std::to_string(static_cast<int>(result));
  }
}

Routine LeaveIfLive(const char* overlay) {
  // The overlay may have been closed during the wait, and then there is nothing to leave.
  if (!ViewController::Instance().IsOverPageLive(overlay)) co_return;
  co_await ViewController::OverlayPageChanger().SetPage(overlay).Leave();
}

}  // namespace

void CouponSystem::Describe(Type<CouponSystem>& t) {
  t.Stored("alreadyUsedCoupon", &CouponSystem::alreadyUsedCoupon).Method("Test", &CouponSystem::Test);
}

void CouponSystem::Init() {
  if (!std::exchange(isInit, true)) PrefsMapper::Load(*this);
}

void CouponSystem::OnFrame() { coldDownTime = std::max(0.f, coldDownTime - Time::Delta()); }

bool CouponSystem::VerifyCoupon(const std::string& code) {
  // Length is counted in characters and not in UTF-8 bytes. "ABC123" passes, "ABC12" is too short
  // and "ABc123" fails for its small letter.
  return Strings::ToUtf32(code).size() >= kMinCodeLength && !HasSmallLetter(code);
}

std::string CouponSystem::GetSecretCoupon() {
  const std::vector<std::string> codes = BuiltInCoupon();
  const int index = GameDataManager::SecretCouponCode();
  return index >= 0 && index < std::ssize(codes) ? codes[index] : std::string();
}

bool CouponSystem::IsInternetAvaliable() { return Platform::Get<Device>().IsNetworkReachable(); }

void CouponSystem::Test() { Overlays::Show(ViewPages::CouponDialog); }

void CouponSystem::RedeemCoupon(std::string coupon) {
  // A call during a running redemption is dropped, so the same code cannot be looked up and paid
  // twice side by side.
  if (!redeemTask.IsRunning()) redeemTask = StartRoutine(Redeem(std::move(coupon)));
}

Routine CouponSystem::Redeem(std::string code) {
  co_await ViewController::OverlayPageChanger().SetPage(ViewPages::Loading).Show();
  co_await Seconds(1.f);

  Finding finding;
  if (const auto refusal = Refusal(code)) {
    finding.result = *refusal;
  } else {
    co_await Find(code, finding);
  }
  co_await LeaveIfLive(ViewPages::Loading);
  if (finding.result == Success) co_await Grant(code, finding.coupon);

  const std::string text = ResultText(finding.result);
  Log::Info("Coupon result:{}", text);
  QV_APIController::ShowToastMessage(text);
  // Set after refusals as well, so a try with 20 seconds left puts the wait back to 60.
  coldDownTime = kColdDownSeconds;
}

std::optional<CouponSystem::CouponResult> CouponSystem::Refusal(const std::string& code) const {
  // The first reason found decides the message: a code that is too short is reported as such even
  // during the cooldown or without a network.
  if (!VerifyCoupon(code)) return VerifyFaild;
  if (PrefsMapper::IsAnyHeldBack()) return Error;
  if (IsColdDowning()) return ColdDown;
  if (!IsInternetAvaliable()) return NetworkError;
  if (std::ranges::count(alreadyUsedCoupon, code) > 0) return AlreadyGet;
  return std::nullopt;
}

Routine CouponSystem::Find(std::string code, Finding& finding) {
  // The used codes are stored as one list, and such a code would come back from it as others: it could never be
  // remembered as used, and would pay at every start.
  if (code.find(kStoredListSeparator) != std::string::npos) {
    finding.result = NotFound;
    co_return;
  }
  if (std::ranges::count(BuiltInCoupon(), code) > 0) {
    // The dates span the whole range, so a built-in code does not expire. Grant still records it,
    // and Refusal then stops a second use.
    finding = {Success, {DateTime::MinValue(), DateTime::MaxValue(), {kBuiltInPrize}}};
    co_return;
  }

  const auto request = Platform::Get<CouponDatabase>().Find(code);
  float elapsed = 0.f;
  // Looks at the request once a frame until it has an outcome or the time is up.
  for (; !request->outcome && elapsed < timeOut; elapsed += GlobalTimer::DeltaTime()) co_await NextFrame();

  // Tested first, because the outcome may still be empty here and would otherwise be reported as
  // Error.
  if (elapsed >= timeOut) {
    finding.result = TimeOut;
  } else if (request->outcome != RequestOutcome::Completed) {
    finding.result = Error;
  } else if (!request->record) {
    finding.result = NotFound;
  } else if (const std::optional<Coupon> coupon = RemoteRecords::ReadCoupon(*request->record)) {
    // An expired coupon is told apart from an unreadable record, which ends in ParseFaild below.
    finding = {coupon->IsValidOn(Clock::Today()) ? Success : OutOfDate, *coupon};
  } else {
    finding.result = ParseFaild;
  }
}

// The prizes and the code's mark are granted in one frame, so that one write holds both; the reward pages then show
// what the player already has.
Routine CouponSystem::Grant(std::string code, Coupon coupon) {
  const std::vector<CurrencyUsageData> prizes = RemotePrizes::Holdable(coupon.normalizePrizes);
  CurrencyManager::Instance().BatchAddCurrency(prizes, {});
  alreadyUsedCoupon.push_back(code);
  PrefsMapper::Save(*this);
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::CouponSystem,
                                              {{AnalysicDefine::EventParameters::CouponCode, code}});

  // The first wait of this routine. One placed higher would let frames pass between the prizes and
  // the mark.
  co_await LeaveIfLive(ViewPages::CouponDialog);
  co_await RemotePrizes::Present(prizes);
}

}  // namespace lf
