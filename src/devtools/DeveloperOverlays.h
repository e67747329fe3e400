// Buttons drawn over the game for developers. Only the scene "Developer" has them, which players never load.
#pragma once

#include <memory>
#include <vector>

#include "engine/overlay/GuiOverlay.h"

namespace lf {

class PrizeTestGroup;

// At the right edge, between runs: forgets the device's own preferences, and moves the hero's level without any bound.
class TmpDebug : public GuiOverlay {
 public:
  void OnGui(Gui& gui) override;
};

// A counter in the corner of the home page. There are no profiles behind it yet.
class ProfileSwitcher : public GuiOverlay {
 public:
  struct SwtichData {
    static void Describe(Type<SwtichData>&) {}
  };

  int currentIndex = 0;
  std::optional<std::vector<SwtichData>> switchData;
  float buttonHeight = 80.f;

  void OnGui(Gui& gui) override;

  static void Describe(Type<ProfileSwitcher>& t);

 private:
  void SwitchToNext();
  static void ChangeData(const SwtichData& data);
};

// At the left edge: test advertisements, and the presentation of each group of test prizes.
class DebugOptions : public GuiOverlay {
 public:
  std::vector<std::shared_ptr<PrizeTestGroup>> prizeTests;

  static void ShowRewarded();
  static void ShowInterstitial();

  void OnGui(Gui& gui) override;

  static void Describe(Type<DebugOptions>& t);
};

}  // namespace lf
