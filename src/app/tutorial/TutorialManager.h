// Keeps the player's progress through the tutorials, and answers whether the three tutorial chapters are passed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

// Stored by value.
LF_ENUM(TutorialFlag, None = 0, Chapter00_01Complete = 1 << 0, Chapter00_02Complete = 1 << 1,
        Chapter00_03Complete = 1 << 2, OpenFirstChest = 1 << 3, OpenSecondChest = 1 << 4, EquipedFirstStone = 1 << 5,
        EquipedSecondStone = 1 << 6, FirstGetMissionReward = 1 << 7, FirstCharacterLevelUp = 1 << 8,
        FirstLevelUpStone = 1 << 9, UnlockShopPage = 1 << 10, UnlockEventPage = 1 << 11, FirstEnterShopPage = 1 << 12,
        FirstEnterEventPage = 1 << 13, FirstEnterMissionPage = 1 << 14, EnteredCH00_01 = 1 << 16,
        EnteredCH00_02 = 1 << 17, EnteredCH00_03 = 1 << 18);
LF_FLAG_OPERATORS(TutorialFlag)

// TODO: the trigger conditions, the list of finished tutorials, and handing steps to their views.
class TutorialManager : public SceneSingleton<TutorialManager> {
 public:
  using TutorialFlag = lf::TutorialFlag;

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

  // A run of that chapter starts.
  void OnEnterChapter(const std::string& chapterId);

 private:
  TutorialFlag GetRecord() const;
  void SetRecord(TutorialFlag flags);

  bool isInit = false;
  // One entry for each flag that is set.
  std::vector<int> TutorialFlagRecord;
  TutorialFlag tutorialFlag = TutorialFlag::None;
};

}  // namespace lf
