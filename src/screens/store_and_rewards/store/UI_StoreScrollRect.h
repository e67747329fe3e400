// The store page. It builds every item of StoreSetting once, at start-up and a group a frame, so that other screens can
// find theirs by id.
// UI_StoreScrollRectBuild.cpp makes the groups; UI_StoreScrollRect.cpp shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/store/StoreSetting.h"
#include "engine/core/DateTime.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Buyable;
class LayoutGroup;
class Localize;
class ScrollView;
class UI_CloudSave_PleaseLoginTip;
class UI_TabControl;
class UI_VisableDetactTagret;

class UI_StoreScrollRect : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  static constexpr int maxTabs = 2;

  Ref<UI_TabControl> tabControl;
  std::shared_ptr<UI_BtnVisualControlPalette> disablePalette;
  std::shared_ptr<UI_BtnVisualControlPalette> normalPalette;
  Ref<RectTransform> viewPortRect;
  Ref<SceneObject> content;
  Ref<ScrollView> scrollRect;
  Ref<Button> couponBtn;

  // The arrow to a free item that is out of view.
  Ref<ViewElement> FreeHintViewElement;
  Ref<Button> FreeHintBtn;
  Ref<SceneObject> freeHintTop;
  Ref<SceneObject> freeHintBottom;
  float everyCheckGap = 0.2f;  // of the whole scroll

  // The invitation to sign in, and what makes room for it.
  Ref<ViewElement> cloudSaveTip;
  Ref<UI_CloudSave_PleaseLoginTip> cloudSaveBtnTip;
  Ref<SceneObject> dummy;
  Ref<LayoutGroup> contentParentLayoutGroup;
  Ref<LayoutGroup> itemsLayoutGroup;
  Ref<RectTransform> cloudSaveTipRectTransform;
  Ref<RectTransform> cloudSaveTipTextRectTransform;

  static void Describe(Type<UI_StoreScrollRect>& t);

  // Builds what is left of the page at once.
  void Init();
  // Builds one group of the page, in the order that Init would; false once all is built.
  bool BuildNextGroup();
  bool IsInit() const { return isInit; }
  void ChangeTab(int tabIndex);
  // The items of tab 0, tab 1 or the hidden group (-1) that can be had for nothing.
  std::vector<std::string> GetAllBuyableIdInTab(int tab) const;
  void RegisterVisableDetactTarget(UI_VisableDetactTagret& target);
  void UnRegisterVisableDetactTarget(UI_VisableDetactTagret& target);
  // Both use up one of the day's refreshes.
  void ForceRefreshLimit();
  void RefreshLimitStore(bool isPaid);
  void ScrollToDiamond();
  void RefreshColumnHight();

  void OnBeforeShow() override { Init(); }
  void OnStartShow() override;
  void OnBeforeLeave() override;

 protected:
  void OnCreated() override;

 private:
  using GroupSetting = StoreSetting::StoreGroupBase;

  struct Tab {
    std::vector<Ref<ViewElement>> groups;
    std::vector<std::string> freeItems;
  };

  struct Margins {
    float contentTop = 0.f;
    float itemsTop = 0.f;
    float tipHeight = 0.f;
    float tipTextLeft = 0.f;
  };

  // A group's page beyond the tabs means the first, and a negative one the hidden list.
  Tab& TabOf(int page) { return page < 0 ? hiddenTab : tabs[page < maxTabs ? page : 0]; }
  ViewElement& CreateGroup(const GroupSetting& setting, bool isFirst);
  Buyable& CreateItem(const GroupSetting& setting, SceneObject& parent, const SceneObject& original);
  void RegisterIfFree(const Buyable& item, int page);
  void DropGroup(const Ref<ViewElement>& group);
  void SetupGroup(const StoreSetting::StoreGroup& setting);
  void SetupGiftPackStore();
  void SetupInvisableItem();
  void SetupLimitStore();
  void SetupRefreshButton(SceneObject& button);

  void OnFrame() override;
  void HideGroups(const Tab& tab);
  void RefreshAvaliableGiftPack();
  void AdjustMargins(bool isTipShown);
  void OnScrolled(float position);
  void RefreshFreeHint();
  void ScrollTo(const RectTransform& item);

  bool isInit = false;
  bool isBuilding = false;
  int tabChanges = 0;  // by the tab control
  // The groups of StoreSetting, then the gift packs, the hidden items and the limited offers.
  size_t builtGroups = 0;
  std::array<Tab, maxTabs> tabs;
  Tab hiddenTab;
  Ref<ViewElement> giftGroup;
  std::vector<Ref<Buyable>> giftBuyable;
  Ref<ViewElement> limitGroup;
  Ref<Localize> limitCountTextParam;
  DateTime tomorrow;  // as it was when the page was built
  Margins designMargins;
  float lastCheckPos = 1.f;
  std::vector<Ref<UI_VisableDetactTagret>> visableDetactTagrets;
};

}  // namespace lf
