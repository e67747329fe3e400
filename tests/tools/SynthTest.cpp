#include <gmock/gmock.h>

#include <cmath>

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

}  // namespace
}  // namespace lf::synth
