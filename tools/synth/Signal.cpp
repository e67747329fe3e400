/*
 * Converts between seconds and samples and between decibels and amplitude, measures how loud a
 * sound is, and writes it as a WAV file. Samples are floats with full scale at 1, and both sides
 * of a stereo sound must have the same length to be written.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace lf::synth {
namespace {

constexpr float kBassHertz = 120.f;

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
  // Lowest byte first: 44100, which is AC44 in hexadecimal, becomes 44 AC, then zeros up to
  // `size`.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string WavHeader(size_t dataBytes, size_t channels) {
  const size_t frameBytes = channels * sizeof(int16_t);
  std::string bytes = "RIFF";
  // Counts what follows this field: the other 36 bytes of the 44-byte header, and the data.
  AppendLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // size of the format block
  AppendLittleEndian(bytes, 1, 2);   // PCM
  AppendLittleEndian(bytes, channels, 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
  AppendLittleEndian(bytes, frameBytes, 2);
  AppendLittleEndian(bytes, 16, 2);  // bits a sample
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  return bytes;
}

}  // namespace

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20.f); }
float ToDecibels(float amplitude) { return 20.f * std::log10(amplitude); }

float Loudness(const Samples& samples, double windowSeconds) {
  // How far `bass` moves towards the signal with each sample, about 0.017. Subtracting `bass`
  // leaves what lies above the low frequencies.
  constexpr float kFollow = 2.f * std::numbers::pi_v<float> * kBassHertz / kSampleRate;
  Samples window(SampleCount(windowSeconds));
  size_t oldest = 0;
  float bass = 0.f;
  double energy = 0.;
  double most = 0.;
  for (const float sample : samples) {
    const float heard = sample + kInaudible - bass;
    bass += kFollow * heard;
    // A running sum over a ring of squares: the new one comes in, the one that leaves the window
    // goes out. The window must be at least one sample long.
    energy += static_cast<double>(heard * heard) - window[oldest];
    window[oldest] = heard * heard;
    if (++oldest == window.size()) oldest = 0;
    most = std::max(most, energy);
  }
  // Divides by the whole window even if the sound is shorter: 0.05 seconds of sound in a window of
  // 0.15 count for a third of their power.
  return static_cast<float>(std::sqrt(most / static_cast<double>(window.size())));
}

float Loudness(const Stereo& sound, double windowSeconds) {
  return std::max(Loudness(sound[0], windowSeconds), Loudness(sound[1], windowSeconds));
}

float Peak(const Stereo& sound) {
  float peak = 0.f;
  for (const Samples& side : sound) {
    for (const float sample : side) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void WriteWav(const Stereo& sound, const std::string& file) {
  const size_t frames = sound[0].size();
  std::string bytes = WavHeader(frames * sound.size() * sizeof(int16_t), sound.size());
  for (size_t i = 0; i < frames; ++i) {
    for (const Samples& side : sound) {
      // Left and right alternate. Samples must lie within -1 and 1 to fit 16 bits.
      AppendLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(side[i] * INT16_MAX)), 2);
    }
  }
  // The flush brings out a failed write while it can still be reported.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) throw std::runtime_error("cannot write " + file);
}

}  // namespace lf::synth
