#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "engine/app/EngineOptions.h"
#include "synth/Studio.h"

namespace lf::synth {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

Sound Drone(float loudness, std::optional<float> loopSteps) {
  Track track{.instrument = {Layer{.sustain = 1.f, .release = 0.3f}}, .notes = ParseNotes("A3:2 C#4:2", {})};
  track.reverb = 0.4f;
  return {.stepSeconds = 0.2513f, .loopSteps = loopSteps, .loudness = loudness, .tracks = {track}};
}

TEST(Synth, APatternRepeatsAndFollowsTheChords) {
  const Placement twoBars{.end = 8.f, .transpose = -12, .barSteps = 4.f, .chords = ParseChords("C Am")};
  EXPECT_THAT(ParseNotes("1+3:2 . Bb4 |", twoBars),
              ElementsAre(FieldsAre(0.f, 2.f, 48, 1.f), FieldsAre(0.f, 2.f, 52, 1.f), FieldsAre(3.f, 1.f, 58, 1.f),
                          FieldsAre(4.f, 2.f, 45, 1.f), FieldsAre(4.f, 2.f, 48, 1.f), FieldsAre(7.f, 1.f, 58, 1.f)));
}

TEST(Synth, RefusesMistakesInTheNotes) {
  for (const char* notes : {"H4", "C", "C4:0", "C4:x", "1", "C4:7 |", ". .", ""}) {
    EXPECT_THROW(ParseNotes(notes, {.end = 16.f}), std::runtime_error) << notes;
  }
}

TEST(Synth, ALoopHasItsExactLengthAndRingsOnAcrossTheSeam) {
  const Samples left = Record(Drone(-20.f, 4.f)).samples[0];
  ASSERT_EQ(left.size(), SampleCount(4 * 0.2513));
  float steepest = 0.f;
  for (size_t i = 1; i < left.size(); ++i) steepest = std::max(steepest, std::abs(left[i] - left[i - 1]));
  EXPECT_GT(std::abs(left.back()), 2.f * steepest) << "a cut here would be heard";
  EXPECT_LE(std::abs(left.front() - left.back()), steepest);
}

TEST(Synth, ReachesTheLoudnessAskedForUnlessThatWouldClip) {
  EXPECT_NEAR(ToDecibels(Loudness(Record(Drone(-20.f, std::nullopt)).samples, 0.15)), -20.f, 0.1f);
  const Recording tooLoud = Record(Drone(6.f, std::nullopt));
  EXPECT_LT(Peak(tooLoud.samples), 1.f);
  EXPECT_LT(tooLoud.loudness, 0.f);
}

// Records every sound of the game of one kind, effects or loops. A failure names the sound.
void ForEachRecording(bool loops, const std::function<void(const Sound&, const Recording&)>& check) {
  for (const Sound& sound : ReadRecipes(SourceFolder() + "/content/audio/recipes")) {
    if (sound.loopSteps.has_value() != loops) continue;
    SCOPED_TRACE(sound.path);
    check(sound, Record(sound));
  }
}

// Within a kind, sounds stay near one another, so that none drowns the rest or goes unheard.
void ExpectLevelAndClean(const Sound& sound, const Recording& recording, float quietest, float loudest) {
  EXPECT_THAT(sound.loudness, testing::AllOf(testing::Ge(quietest), testing::Le(loudest)));
  // Lowered by more than this to keep from clipping, a sound falls out of level with its kind.
  EXPECT_GT(recording.loudness, sound.loudness - 2.f);
  EXPECT_LT(Peak(recording.samples), 1.f);
  for (const Samples& side : recording.samples) {
    const double offset = std::accumulate(side.begin(), side.end(), 0.) / static_cast<double>(side.size());
    EXPECT_LT(std::abs(offset), 0.005) << "an offset thumps as the sound starts";
  }
}

// Where a loop runs from its last sample into its first, how its change from one sample to the next compares with
// that everywhere else: the share of the piece at which the step, and the bend of the wave on either side, are
// smaller than at the seam.
struct SeamRanks {
  float step = 0.f;
  float bendBefore = 0.f;
  float bendAfter = 0.f;
};

SeamRanks RankTheSeam(const Samples& side) {
  const size_t n = side.size();
  const auto bend = [](float a, float b, float c) { return std::abs(c - 2.f * b + a); };
  const float seamStep = std::abs(side[0] - side[n - 1]);
  const float seamBendBefore = bend(side[n - 2], side[n - 1], side[0]);
  const float seamBendAfter = bend(side[n - 1], side[0], side[1]);
  size_t smallerSteps = 0;
  size_t smallerBefore = 0;
  size_t smallerAfter = 0;
  for (size_t i = 0; i + 2 < n; ++i) {
    const float here = bend(side[i], side[i + 1], side[i + 2]);
    smallerSteps += std::abs(side[i + 1] - side[i]) < seamStep;
    smallerBefore += here < seamBendBefore;
    smallerAfter += here < seamBendAfter;
  }
  const auto share = [n](size_t count) { return static_cast<float>(count) / static_cast<float>(n); };
  return {share(smallerSteps), share(smallerBefore), share(smallerAfter)};
}

TEST(Synth, EveryEffectIsShortLevelAndStartsAndEndsInSilence) {
  constexpr float kHush = 0.01f;  // -40 dB: a sound that starts or stops above it clicks
  ForEachRecording(false, [&](const Sound& sound, const Recording& recording) {
    ExpectLevelAndClean(sound, recording, -30.f, -14.f);
    EXPECT_LT(recording.samples[0].size(), SampleCount(5.));
    for (const Samples& side : recording.samples) {
      EXPECT_LT(std::abs(side.front()), kHush);
      EXPECT_LT(std::abs(side.back()), kHush);
    }
  });
}

// Played round and round, the last sample runs into the first: there the wave should move no more sharply than it
// does almost anywhere else in the piece.
TEST(Synth, EveryLoopIsLevelAndJoinsWithoutAClick) {
  constexpr float kOrdinary = 0.95f;
  ForEachRecording(true, [&](const Sound& sound, const Recording& recording) {
    ExpectLevelAndClean(sound, recording, -27.f, -21.f);
    for (const Samples& side : recording.samples) {
      const SeamRanks seam = RankTheSeam(side);
      EXPECT_LT(seam.step, kOrdinary) << "a jump at the seam";
      EXPECT_LT(seam.bendBefore, kOrdinary) << "a kink before the seam";
      EXPECT_LT(seam.bendAfter, kOrdinary) << "a kink after the seam";
    }
  });
}

}  // namespace
}  // namespace lf::synth
