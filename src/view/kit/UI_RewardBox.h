// The small square that shows one prize or price, and the base of the screens that list such squares.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/prizes/Prize.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Image;
class Text;

// Its object is a button, which names the prize in a bubble.
class UI_RewardBox : public Component {
 public:
  LF_NESTED_ENUM(RewardBoxType, Normal, NotEnough, Extra);

  std::shared_ptr<Sprite> normalBg;
  std::shared_ptr<Sprite> specialBg;
  Ref<Text> amountText;
  Ref<RectTransform> glow;
  Ref<Image> iconImage;
  Ref<Image> boardImage;
  Ref<SceneObject> textBG;

  static void Describe(Type<UI_RewardBox>& t);

  // An amount of 0 is not shown. `msg` is the bubble's text; without one a press does nothing.
  void SetView(std::shared_ptr<Sprite> icon, int amount, const std::string& msg, RewardBoxType type, bool useGlow);
  // With `checkUseable` it is a price, which is marked when the player cannot pay it.
  void SetCurrency(CurrencyUsageData currency, bool checkUseable, bool isSpecial);
  void SetChest(const ChestPrize& chest);
};

class UI_ViewPageNeedRewardBox : public ViewElementLifeCycle {
 public:
  bool autoRecovery = true;  // the boxes go back when the page leaves
  Ref<ViewElement> rewardBoxTemplate;
  ViewElementRequestedPool rewardBoxPool;
  bool checkUseable = true;
  bool isSpecial = false;  // for GenerateRewardOneBox only

  static void Describe(Type<UI_ViewPageNeedRewardBox>& t);

  void GenerateRewardBox(SceneObject& root, const std::vector<CurrencyUsageData>& currency,
                         const std::vector<ChestPrize>& chests = {});
  void GenerateRewardOneBox(SceneObject& root, CurrencyUsageData currency);
  void GenerateRewardOneBox(SceneObject& root, std::shared_ptr<Sprite> icon, const std::string& msg, int amount,
                            bool useGlow);

  virtual void SetupView() {}
  virtual void ClosePage() {}
  void OnBeforeLeave() override;

 protected:
  // Makes the pool. It does not join an element further up, so the screen must sit on its element's own object.
  void OnCreated() override { rewardBoxPool = ViewElementRequestedPool(rewardBoxTemplate); }
};

}  // namespace lf
