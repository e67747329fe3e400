// The cloud backend's coupon records, one for each code.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Backend.h"

namespace lf {

class CouponDatabase {
 public:
  struct Request {
    std::optional<RequestOutcome> outcome;  // none while it is under way, which may be for ever
    std::optional<std::string> record;      // JSON; none for an unknown code
  };

  static std::unique_ptr<CouponDatabase> Create();
  virtual ~CouponDatabase() = default;

  // The game keeps the codes that have paid in one list joined by this, so a code that holds it is never found.
  static constexpr char kNoCodeHolds = ';';

  // The code is what a player typed. It is one exact key: an implementation must never make a path of it.
  virtual std::shared_ptr<const Request> Find(const std::string& code) = 0;
};

}  // namespace lf
