/*
 * Plays sounds through the Mixer frame by frame and checks the gain and cutoff that Playing
 * reports for each copy. The mix comes from content that the fixture adds, with a looping "tune"
 * on one bus and a capped "hit" on the other. Tests that need a device call UseDevice first, as it
 * restarts the engine, and get the Mixer afterwards. The Shaping tests at the end leave the engine
 * out and work on plain sample buffers.
 */
#include "engine/audio/Mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/Shaping.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "synth/Signal.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

constexpr SoundId kTune = SoundId::Of("tune");
constexpr SoundId kHit = SoundId::Of("hit");

class MixerTest : public EngineTest {
 protected:
  MixerTest() {
    // The sound "lost" is listed here, but no test writes a file for it, which gives one of the
    // mistakes below.
    AddContent("audio/mix", R"({
      "buses": ["music", "effects"],
      "parameter": { "name": "Danger", "muffles": "music", "cutoffs": [20000, 4000, 1000], "hold": 3 },
      "groups": [ { "bus": "music", "loop": true, "fadeIn": 0.5, "fadeOut": 1, "sounds": ["tune"] },
                  { "bus": "effects", "copies": 2, "sounds": ["hit", "lost"] } ] })");
  }
  // The environment belongs to the whole process, so a driver left set would reach the tests that
  // run after this one.
  ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

  // The device plays in real time, so the hit is made far longer than any test takes.
  void UseDevice(const char* driver) {
    // SDL looks at this variable when its audio starts, so it has to be set before the Restart.
    setenv("SDL_AUDIODRIVER", driver, 1);
    options.sound = true;
    options.audioFolder = options.dataFolder;
    const synth::Samples side(synth::SampleCount(30.));
    synth::WriteWav({side, side}, options.audioFolder + "/hit.wav");
    Restart();
  }

  // Matches exactly one copy. The gain's tolerance is just over one frame of the tune's fade-in, 1
  // / 30 at 60 frames a second.
  static auto HasTone(float gain, float cutoff = Tone::kOpen) {
    return ElementsAre(FieldsAre(FloatNear(gain, 0.04f), FloatNear(cutoff, 1.f)));
  }
};

TEST_F(MixerTest, ALoopFadesInAndOutInRealTimeAndObeysItsBus) {
  Mixer& mixer = Mixer::Get();
  // Game time stands still from here, so the fades can move on real time alone.
  Time::SetScale(0.f);
  const SoundInstance tune = mixer.Start(kTune);
  // 15 frames are 0.25 seconds, half of the fade-in of 0.5.
  RunFrames(15);
  EXPECT_THAT(mixer.Playing(kTune), HasTone(0.5f));

  RunFrames(60);
  mixer.Bus("music") = {.muted = true, .volume = 0.8f};
  // A muted loop is silent but goes on playing, so it is still listed.
  EXPECT_THAT(mixer.Playing(kTune), HasTone(0.f));
  mixer.Bus("music").muted = false;
  // Stopping no instance must leave the tune alone; the check for 0.4 below would find it gone.
  mixer.Stop(SoundInstance::None, StopMode::Immediate);
  mixer.Stop(tune, StopMode::AllowFadeOut);
  RunFrames(30);
  // Half of the one-second fade-out is over: 0.8 * 0.5 = 0.4.
  EXPECT_THAT(mixer.Playing(kTune), HasTone(0.4f));
  RunFrames(35);
  EXPECT_THAT(mixer.Playing(kTune), IsEmpty());
}

TEST_F(MixerTest, TheParameterMufflesOnlyItsBusAndWearsOff) {
  Mixer& mixer = Mixer::Get();
  mixer.Start(kTune);
  // Halfway between the second and third cutoffs, 4000 and 1000. The expected 2000 is their
  // geometric mean, as pitch is heard; a straight mean would be 2500.
  mixer.SetParameter("Danger", 1.5f);
  RunSeconds(2.f);
  mixer.PlayOneShot(kHit);
  EXPECT_THAT(mixer.Playing(kTune), HasTone(1.f, 2000.f));
  EXPECT_THAT(mixer.Playing(kHit), HasTone(1.f));
  // Four seconds after the parameter was set, past its hold of 3, the cutoff is open again.
  RunSeconds(2.f);
  EXPECT_THAT(mixer.Playing(kTune), HasTone(1.f));
}

TEST_F(MixerTest, CopiesOfOneSoundAreCapped) {
  UseDevice("dummy");
  Mixer& mixer = Mixer::Get();
  // Five starts within one frame sound as one copy, though each still adds to PlayCount: 5 + 100 =
  // 105.
  for (int i = 0; i < 5; ++i) mixer.PlayOneShot("hit");
  EXPECT_THAT(mixer.Playing(kHit), SizeIs(1));

  // More than the device has channels, so each must be handed back.
  for (int i = 0; i < 100; ++i) {
    // Frames in between keep a start from being merged with the one before, so here the cap of 2
    // is what limits the copies.
    RunFrames(2);
    mixer.PlayOneShot(kHit);
  }
  RunFrames(5);
  EXPECT_THAT(mixer.Playing(kHit), SizeIs(2));
  EXPECT_EQ(mixer.PlayCount(kHit), 105);
}

TEST_F(MixerTest, PlaysOnInSilenceWithoutADevice) {
  UseDevice("none-such");
  Mixer::Get().Start(kTune);
  RunSeconds(1.f);
  EXPECT_TRUE(WasLogged("Playing without sound"));
  EXPECT_THAT(Mixer::Get().Playing(kTune), HasTone(1.f));
}

// The second may find no sound card, and its library would like to say so on the terminal.
TEST_F(MixerTest, NoDeviceSaysNothingOnTheTerminal) {
  for (const char* driver : {"none-such", "alsa"}) {
    testing::internal::CaptureStderr();
    UseDevice(driver);
    Mixer::Get();  // which opens the device
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
  }
}

TEST_F(MixerTest, MistakesAreNamedAndPlayNothing) {
  UseDevice("dummy");
  // In the order of the paths below: a sound the mix does not list, a loop played as a one-shot,
  // and a listed sound without its file.
  for (const char* text : {"no sound \"typo\"", "tune loops", "lost.wav"}) ExpectError(text);
  for (const char* path : {"typo", "tune", "lost"}) Mixer::Get().PlayOneShot(path);
  RunFrames();
  EXPECT_THAT(Mixer::Get().Playing(kTune), IsEmpty());
  EXPECT_THAT(Mixer::Get().Playing(SoundId::Of("lost")), IsEmpty());
}

// The peak of a full-scale sine once the shaper has settled on the tone.
float ShapedPeak(float hertz, Tone tone) {
  // The buffer holds two channels in turn, so this many samples last half a second, and i / 2
  // gives both channels of a frame the same moment.
  std::vector<float> samples(kMixSampleRate);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(6.2831853 * hertz * (i / 2) / kMixSampleRate);
  ToneShaper shaper;
  shaper.GlideTo(tone);
  shaper.Process(samples);
  // Skips the first quarter of a second, while the shaper still glides to the tone.
  return *std::max_element(samples.begin() + kMixSampleRate / 2, samples.end());
}

TEST(Shaping, MufflingTakesTheTrebleAndLeavesTheBass) {
  EXPECT_NEAR(ShapedPeak(4000.f, {.gain = 0.5f}), 0.5f, 0.01f);
  // A first-order filter would leave about 600 / 4000 = 0.15, so this bound asks for a steeper
  // one.
  EXPECT_LT(ShapedPeak(4000.f, {.cutoff = 600.f}), 0.05f);
  EXPECT_GT(ShapedPeak(100.f, {.cutoff = 600.f}), 0.9f);
}

TEST(Shaping, ACrowdedMixStaysWithinFullScale) {
  std::vector samples = {0.5f, 1.f, -9.f};
  SoftenPeaks(samples);
  // The quiet sample passes unchanged, while the loud ones are squeezed: 1 to between 0.81 and
  // 0.99, and -9 to about -1 at the most.
  EXPECT_THAT(samples, ElementsAre(0.5f, FloatNear(0.9f, 0.09f), FloatNear(-0.95f, 0.0501f)));
}

}  // namespace
}  // namespace lf
