// Redeems the codes that the player types: the built-in ones of the settings, and those in the backend's records. Each
// code pays once, and every attempt ends with a toast and a cool-down.
#pragma once

#include <string>
#include <vector>

#include "economy/remote/RemoteRecords.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class CouponSystem : public SceneSingleton<CouponSystem> {
 public:
  using Coupon = lf::Coupon;
  // The general failure text quotes these numbers.
  LF_NESTED_ENUM(CouponResult, Success, Error, NotFound, AlreadyGet, ColdDown, NotLogin, NetworkError, VerifyFaild,
                 OutOfDate, TimeOut, Invial, ParseFaild);

  static constexpr int kBuiltInCount = 10;
  static constexpr float timeOut = 10.f;  // seconds to wait for a record

  static void Describe(Type<CouponSystem>& t);
  void Init();

  // Ignored while another redemption runs.
  void RedeemCoupon(std::string coupon);
  bool IsColdDowning() const { return coldDownTime > 0.f; }
  float LeftTime() const { return coldDownTime; }

  // At least six characters, and no small letter.
  static bool VerifyCoupon(const std::string& code);
  // The built-in code that this player's mail gives away; empty until it has been drawn.
  static std::string GetSecretCoupon();
  static bool CheckSystemAvailable() { return true; }
  static bool IsInternetAvaliable();
  // For developers: opens the dialog.
  void Test();

 private:
  // The coupon, or why there is none.
  struct Finding {
    CouponResult result = CouponResult::Error;
    Coupon coupon;
  };

  void OnFrame() override;

  Routine Redeem(std::string code);
  Routine Find(std::string code, Finding& finding);
  Routine Grant(std::string code, Coupon coupon);
  std::optional<CouponResult> Refusal(const std::string& code) const;

  bool isInit = false;
  std::vector<std::string> alreadyUsedCoupon;
  RoutineHandle redeemTask;
  float coldDownTime = 0.f;  // seconds left
};

}  // namespace lf
