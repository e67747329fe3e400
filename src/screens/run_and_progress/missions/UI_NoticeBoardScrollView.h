// The mission board: the daily missions on one tab, the achievements and the chapter prizes on the other.
#pragma once

#include "progression/road/ChapterPrizeSystem.h"
#include "screens/run_and_progress/missions/NoticeBoardType.h"
#include "view/elements/ViewElementLifeCycle.h"
#include "view/elements/ViewElementPools.h"

namespace lf {

class Achievement;
class Button;
class IMainChapterData;
class UI_MissionCard;
class UI_TabControl;

class UI_NoticeBoardScrollView : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  using NoticeBoardType = lf::NoticeBoardType;

  static void Describe(Type<UI_NoticeBoardScrollView>& t);

  // The mail types leave it empty.
  void RefreshView(NoticeBoardType type);

  void OnBeforeShow() override;
  void OnStartShow() override;
  void OnBeforeLeave() override { missionCardPool.RecoveryAll(); }

 protected:
  void OnCreated() override;

 private:
  UI_MissionCard& GetOneMissionCard();
  void SetCard(const std::shared_ptr<Achievement>& entry, UI_MissionCard& card);
  void GenerateChapterPrize();
  void AddChapterPrizeCard(IMainChapterData& chapter, const ChapterPrizeSetting::ChapterPrizeItem& item);
  void ScrollToTop();

  Ref<ViewElement> viewElementMissionCard;
  Ref<SceneObject> scrollViewContent;
  Ref<UI_TabControl> tabControl;
  Ref<Button> battlePassBtn;
  ViewElementRequestedPool missionCardPool;
  NoticeBoardType lastType = NoticeBoardType::Daily;
};

}  // namespace lf
