// Keeps the player's progress through the tutorials and decides when one starts; see docs/tutorial.md. It also answers
// whether the three tutorial chapters are passed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class UI_TutorialController;

// Stored by value.
LF_ENUM(TutorialFlag, None = 0, Chapter00_01Complete = 1 << 0, Chapter00_02Complete = 1 << 1,
        Chapter00_03Complete = 1 << 2, OpenFirstChest = 1 << 3, OpenSecondChest = 1 << 4, EquipedFirstStone = 1 << 5,
        EquipedSecondStone = 1 << 6, FirstGetMissionReward = 1 << 7, FirstCharacterLevelUp = 1 << 8,
        FirstLevelUpStone = 1 << 9, UnlockShopPage = 1 << 10, UnlockEventPage = 1 << 11, FirstEnterShopPage = 1 << 12,
        FirstEnterEventPage = 1 << 13, FirstEnterMissionPage = 1 << 14, EnteredCH00_01 = 1 << 16,
        EnteredCH00_02 = 1 << 17, EnteredCH00_03 = 1 << 18);
LF_FLAG_OPERATORS(TutorialFlag)

class TutorialManager : public SceneSingleton<TutorialManager> {
 public:
  using TutorialFlag = lf::TutorialFlag;

  // Swoop: a monster that got past the hero marks where it will come down.
  LF_NESTED_ENUM(TriggerTime, UI_Welcome = 1, UI_Shop = 2, UI_Event = 3, UI_Mission = 6, UI_EmptyWelcome = 7,
                 TryCoinElf = 8, UI_ExitRewardOrWelcome = 10, Swoop = 11);

  struct TutorialTriggerCondition {
    bool active = true;
    std::string tutorialId;
    TriggerTime triggerTime = TriggerTime::UI_Welcome;
    TutorialFlag triggerCondition = TutorialFlag::None;   // all of these must be set
    TutorialFlag completeCondition = TutorialFlag::None;  // and none of these
    std::string beginStepId;
    std::string endStepId;
    bool repeatTrigger = false;  // also once it is finished

    static void Describe(Type<TutorialTriggerCondition>& t);
  };

  Ref<UI_TutorialController> controller;
  std::vector<TutorialTriggerCondition> tutorialTriggerConditions;  // the first that holds wins
  bool _activeTutorial = true;
  std::vector<std::string> FinishedTutorialIdList;
  Event<TutorialFlag> OnTutorialFlagChanged;

  static void Describe(Type<TutorialManager>& t);
  void Init();

  // Flags only ever grow. Raises the event and saves, also for a flag that was set already.
  void SetTutorialFlag(TutorialFlag flag);
  // True for any bit in common.
  bool HasTutorialFlag(TutorialFlag flag) const { return (tutorialFlag & flag) != TutorialFlag::None; }

  // Takes one of the three chapter flags, but asks the chapter records.
  static bool IsChpaterPassed(TutorialFlag flag);
  static bool IsLastTutorialFinish() { return IsChpaterPassed(TutorialFlag::Chapter00_03Complete); }

  bool IsTutorialFinish(const std::string& id) const;
  void SetTutorialFinish(const std::string& id);
  // That step was pressed: finishes the tutorial in progress if it is its last.
  void CheckTutorialFinish(const std::string& stepId);

  void TriggerTutorialByTriggerTime(TriggerTime triggerTime);
  // A run of that chapter starts.
  void OnEnterChapter(const std::string& chapterId);
  // A monster that got past the hero marks where it will come down. The lesson waits while another step shows, so
  // that it takes no other tutorial's place.
  void OnSwoopWarning();

 private:
  void OnUIPageChange(const std::string& page);
  void OnOverlayPageLeave(const std::string& page);
  bool Holds(const TutorialTriggerCondition& condition) const;
  TutorialFlag GetRecord() const;
  void SetRecord(TutorialFlag flags);

  bool isInit = false;
  std::optional<TutorialTriggerCondition> currentTutorialCondition;
  // One entry for each flag that is set.
  std::vector<int> TutorialFlagRecord;
  TutorialFlag tutorialFlag = TutorialFlag::None;
};

}  // namespace lf
