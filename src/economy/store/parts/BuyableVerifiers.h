// The rules that say whether a store item may be bought now. An item has at most one.
#pragma once

#include "economy/passes/VIPFunctionManager.h"
#include "economy/store/Buyable.h"

namespace lf {

class BuyableVerifierBase : public BuyablePart, public IBuyableVerifier {
 public:
  LF_NESTED_ENUM(MsgType, Received, Purchased);
  static constexpr const char* MsgTextTerm = "Store/";

  // Items whose views follow this one's. The offer and season rules also need the first to be available, so these must
  // form no cycle.
  std::vector<std::string> dependencyBuyable;
  Ref<SceneObject> notifyDot;  // optional; shown while the item is available
  MsgType msgType = MsgType::Purchased;

  static void Describe(Type<BuyableVerifierBase>& t);
  void Init() override { UpdateView(); }
  void UpdateView() override;
  void UpdateDependencyView() override;
  bool CheckRelativeBuyableIsAvailable() const;

 protected:
  bool IsBought() const;
};

// Until its function is switched on.
class BuyableVerifierFeature : public BuyableVerifierBase {
 public:
  VIPFunction functionToVerify = VIPFunction::ExtraBonus;

  static void Describe(Type<BuyableVerifierFeature>& t);
  bool IsItemAvailable() override { return !VIPFunctionManager::Instance().IsFunctionEnable(functionToVerify); }
};

// Once ever.
class BuyableVerifierNonComsume : public BuyableVerifierBase {
 public:
  bool IsItemAvailable() override { return !IsBought(); }
};

// Once a cycle.
class BuyableVerifierTimeBased : public BuyableVerifierBase {
 public:
  bool IsItemAvailable() override;
};

// Several times a day.
class BuyableVerifierMutilTimes : public BuyableVerifierBase {
 public:
  bool IsItemAvailable() override;
};

// These two: once for each prize that the slot draws.
class BuyableVerifierLimit : public BuyableVerifierBase {
 public:
  bool IsItemAvailable() override;
};

class BuyableVerifierToken : public BuyableVerifierBase {
 public:
  bool IsItemAvailable() override;
};

// Once, while the offer lasts.
class BuyableVerifierLimitOffer : public BuyableVerifierBase {
 public:
  bool IsItemAvailable() override;
};

// Once a cycle, while the offer lasts.
class BuyableVerifierLimitWithTimeBased : public BuyableVerifierBase {
 public:
  bool IsItemAvailable() override;
};

// Once, in its season.
class BuyableVerifierSeason : public BuyableVerifierBase {
 public:
  bool IsItemAvailable() override;
};

}  // namespace lf
