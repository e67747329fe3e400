// Sampled sound, and the ways to measure and store it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace lf::synth {

constexpr int kSampleRate = 44100;
// Added to a filter that may be fed silence, to keep it away from denormal numbers, which are very slow.
constexpr float kInaudible = 1e-9f;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

size_t SampleCount(double seconds);
float FromDecibels(float decibels);
float ToDecibels(float amplitude);

// The RMS amplitude of the loudest stretch of the given length. Deep bass counts for less, as it does to the ear.
float Loudness(const Samples& samples, double windowSeconds);
float Loudness(const Stereo& sound, double windowSeconds);
float Peak(const Stereo& sound);

// 16-bit PCM. Throws if the file cannot be written.
void WriteWav(const Stereo& sound, const std::string& file);

}  // namespace lf::synth
