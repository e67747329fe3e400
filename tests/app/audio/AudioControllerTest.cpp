/*
 * Drives the game's audio controller and reads the outcome back from the mixer: what plays, how
 * often it was started, at what gain and with which parameter. The controller and mixer are shared
 * singletons, so each test first brings the music to a state it knows. The last test plays nothing
 * and compares two sets of content files.
 */
#include "app/audio/AudioController.h"

#include <gmock/gmock.h>

#include <map>

#include "app/SettingManager.h"
#include "engine/assets/ContentFiles.h"
#include "engine/audio/Mixer.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/chapters/NormalChapterData.h"
#include "support/EngineTest.h"
#include "synth/Recipes.h"

namespace lf {
namespace {

using namespace AudioDefine::Events;
using MusicState = AudioController::MusicState;
using testing::IsEmpty;
using testing::SizeIs;

class AudioControllerTest : public EngineTest {
 protected:
  void FightIn(const std::string& environmentId) {
    ChapterManager::Instance().currentChapter = std::make_shared<NormalChapterData>();
    ChapterManager::Instance().currentChapter->environmentId = environmentId;
    audio.RefreshMusic(MusicState::Fight);
  }

  // Reads the gain of the first playing instance, so a sound that still runs at gain zero counts
  // as not heard. The id must be playing when this is called.
  bool IsHeard(SoundId id) { return mixer.Playing(id).at(0).gain > 0.f; }

  AudioController& audio = AudioController::Instance();
  Mixer& mixer = Mixer::Get();
};

TEST_F(AudioControllerTest, TheSameMusicGoesOnUntilItIsStopped) {
  audio.StopMusic();
  audio.RefreshMusic(MusicState::Main);
  audio.SetMusicParmeter(1.f);
  // Dead shares Main's track: the play count stays at 1 and the parameter keeps its 1, where a
  // restart would have set it back to 0.
  audio.RefreshMusic(MusicState::Dead);
  EXPECT_EQ(mixer.PlayCount(BGM_Music_Main), 1);
  EXPECT_EQ(mixer.Parameter("Player Health"), 1.f);

  audio.StopMusic();
  EXPECT_THAT(mixer.Playing(BGM_Music_Main), IsEmpty());
  audio.RefreshMusic(MusicState::Main);
  EXPECT_THAT(mixer.Playing(BGM_Music_Main), SizeIs(1));
  EXPECT_EQ(mixer.Parameter("Player Health"), 0.f);
}

TEST_F(AudioControllerTest, EachAreasMusicTakesOverWhileTheLastFadesOut) {
  SoundId last = BGM_Music_Boss;
  audio.RefreshMusic(MusicState::Boss);
  RunSeconds(1.f);
  // W02 and w02 differ in case alone and must lead to different music, so the id is matched by
  // case.
  for (const auto& [environmentId, music] : {std::pair("W02", BGM_Music_Fight_9_10), std::pair("w02", BGM_Music_Fight),
                                             std::pair("W11", BGM_Music_Cristmas)}) {
    FightIn(environmentId);
    RunFrames(5);
    EXPECT_TRUE(IsHeard(last) && IsHeard(music)) << environmentId;
    RunSeconds(2.f);
    // The exchange hands over the track that should be gone by now and keeps the new one as the
    // next round's last.
    EXPECT_THAT(mixer.Playing(std::exchange(last, music)), IsEmpty());
  }
}

TEST_F(AudioControllerTest, AnAdvertisementMutesEverythingAndThenRestoresTheSettings) {
  audio.RefreshMusic(MusicState::Main);
  for (const bool wantsMusic : {false, true}) {
    SettingManager::Instance().SetMusic(wantsMusic);
    SettingManager::Instance().SetSfx(!wantsMusic);
    RunSeconds(1.f);
    const SoundId effects[] = {UI_BtnGeneric, Action_HitNormal, Level_Winning};
    for (const SoundId effect : effects) audio.PlayOneShot(effect);

    for (const bool isShowing : {true, false}) {
      audio.SetForceMuteAudioTemporary(isShowing);
      // The music is silenced and not stopped, or IsHeard would find no instance to read. With
      // wantsMusic true it is heard again once isShowing is false, while the effects stay silent.
      EXPECT_EQ(IsHeard(BGM_Music_Main), !isShowing && wantsMusic);
      for (const SoundId effect : effects) EXPECT_EQ(IsHeard(effect), !isShowing && !wantsMusic);
    }
  }
}

TEST_F(AudioControllerTest, TheMixAndTheRecipesAgree) {
  std::map<std::string, bool> loopsByRecipe;
  for (const synth::Sound& sound : synth::ReadRecipes(SourceFolder() + "/content/audio/recipes")) {
    loopsByRecipe[sound.path] = sound.loopSteps.has_value();
  }
  std::map<std::string, bool> loopsByMix;
  for (const ContentNode& group : ContentFiles::Json("audio/mix")["groups"].Items()) {
    for (const ContentNode& path : group["sounds"].Items())
      loopsByMix[path.AsString()] = group.Find("loop").has_value();
  }
  // Comparing whole maps catches a sound that one side lacks as well as a differing loop flag.
  EXPECT_EQ(loopsByMix, loopsByRecipe);
}

}  // namespace
}  // namespace lf
