/*
 * Changes settings and reads the effect where it lands: the mixer's bus, the target frame rate and
 * the render size. Restarts and a replaced save show which values come back.
 */
#include "app/SettingManager.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/Mixer.h"
#include "support/SaveTest.h"

namespace lf {
namespace {

using Quality = SettingManager::QualityLevel;
using SettingManagerTest = SaveTest;

// Init runs at every call, so music switched off through one call has to outlast the Inits of the
// next.
SettingManager& Loaded() {
  SettingManager::Instance().Init();
  return SettingManager::Instance();
}

TEST_F(SettingManagerTest, OnlySavedChangesApplyAtTheNextStart) {
  Loaded().SetMusic(false);
  Loaded().SetFps(true);
  Loaded().SetQuality(Quality::Low);
  Loaded().SetSfx(false);
  Restart();

  // Sfx was changed last, with nothing after it to save it, so it alone comes back as it was.
  EXPECT_TRUE(Loaded().Sfx());
  EXPECT_TRUE(Mixer::Get().Bus("bus:/BGM").muted);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  EXPECT_EQ(Screen::Width(), 540);
  Loaded().SetQuality(Quality::High);
  EXPECT_EQ(Screen::Width(), 810);
}

TEST_F(SettingManagerTest, AnOddScreenRendersAtTheWholePixelsThatFit) {
  // High gives three quarters: 810.75 by 1755.75, cut to 810 by 1755. Low gives half: 540.5 by
  // 1170.5, cut to 540 by 1170.
  Screen::SetPhysicalSize(1081, 2341);
  Loaded().SetQuality(Quality::High);
  EXPECT_EQ(Screen::Size(), Vec2(810, 1755));
  Loaded().SetQuality(Quality::Low);
  EXPECT_EQ(Screen::Size(), Vec2(540, 1170));
}

TEST_F(SettingManagerTest, SplashTakesOverTheSettingsOfAReplacedSave) {
  Loaded().SetMusic(false);
  Loaded().Save();
  PrefsProvider::DeleteAll();
  PrefsProvider::SetString("__entity.SettingManager.__single.quality", "5");
  PrefsProvider::Save();

  // The manager already lives with music off, and the test does not call Init again, so the splash
  // itself must read the new save.
  Scenes::Load("Splash");
  RunFrames(2);
  EXPECT_FALSE(Mixer::Get().Bus("bus:/BGM").muted);
  EXPECT_EQ(SettingManager::Instance().Quality(), Quality::Low);
}

}  // namespace
}  // namespace lf
