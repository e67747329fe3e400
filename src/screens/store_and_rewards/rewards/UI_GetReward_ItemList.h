// The list of boxes that grows on the reward pages, with the button that doubles it, and the frame around it.
#pragma once

#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "view/kit/UI_RewardBox.h"

namespace lf {

class ScrollView;

class UI_GetReward_ItemList : public UI_ViewPageNeedRewardBox, public IViewElementInjectable {
 public:
  Ref<ViewElement> adBtn;
  Ref<SceneObject> rewardBoxRoot;
  Ref<ViewElement> stoneBoxTemplate;
  Ref<ScrollView> scrollRect;

  static UI_GetReward_ItemList& Get();
  static void Describe(Type<UI_GetReward_ItemList>& t);

  // The boxes then stay until RemoveAllRewardBox, also when the page leaves.
  void AppendOneReward(CurrencyUsageData currency, GetRewardTheme theme);
  void AppendOneReward(std::shared_ptr<Sprite> icon, int amount, GetRewardTheme theme, const std::string& text,
                       bool useGlow);
  void AppendOneStone(const std::shared_ptr<StoneStatus>& stone, bool isOwnedHint);
  void RemoveAllRewardBox();

  void ShowAdBtn(Callback<RewardResult> OnAdClick, AdType adType, const std::string& analysicData);
  void HideAdBtn() { adBtn->OnLeave(false); }

  void OnBeforeLeave() override;

 protected:
  void OnCreated() override;

 private:
  void PrepareRewardBox(GetRewardTheme theme);
  Routine RebuildLayout();

  ViewElementRequestedPool stoneBoxPool;
};

// Four corner ornaments, each half as high as the parent.
class UI_GetReward_Board : public ViewElementLifeCycle {
 public:
  Ref<RectTransform> flower_LB;
  Ref<RectTransform> flower_RB;
  Ref<RectTransform> flower_LT;
  Ref<RectTransform> flower_RT;

  static void Describe(Type<UI_GetReward_Board>& t);

  void RefreshSize();
  void OnStartShow() override { RefreshSize(); }
};

}  // namespace lf
