// Base of the red dots, which say that there is something to collect or do. A dot looks for itself when its element
// shows; whoever changes what a dot depends on calls Refresh. NotifyLooks.h has the ways of showing one.
#pragma once

#include "engine/core/Enum.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

LF_ENUM(NotifyType, None = 0, Mail, StartDust, Talent, AnyCharacterLevel, NavNoticeBoard, NavCharacter, NavFight,
        NavStone, NavStore, Achievement, AchievementDaily, AchievementWeekly, AchievementEvent, StoneLevelUp,
        StoneRankUp, StoreTab1, StoreTab2, CurrentCharacterLevel, StoneInstall, AchievementEvent_2,
        AnyChestAvaliableUnlock = 22, AchievementTab, BattelPass, HeroRoad, FoldBtn, Trophy);

class UI_Notify : public ViewElementLifeCycle {
 public:
  using NotifyType = lf::NotifyType;

  NotifyType notifyType = NotifyType::None;

  static void Describe(Type<UI_Notify>& t);

  // Has every dot on screen look again.
  static void Refresh();
  void RefreshSelf() { ApplyNotify(CheckNotify(notifyType)); }

  virtual bool CheckNotify(NotifyType type);
  virtual void ApplyNotify(bool showNotify) = 0;

  void OnBeforeShow() override;
  void OnStartShow() override;
  void OnBeforeLeave() override;

 private:
  bool AnyOf(std::initializer_list<NotifyType> types);
};

}  // namespace lf
