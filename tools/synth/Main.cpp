// synth RECIPE_FOLDER OUTPUT_FOLDER: writes one WAV file for each sound, and levels.txt with what was measured on them.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

#include "Recipes.h"
#include "Studio.h"

namespace lf::synth {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kMostWorkers = 4;

std::string DescribeLevels(const Sound& sound, const Recording& recording) {
  const Samples& left = recording.samples[0];
  char line[200];
  // The seam is the jump on the left side from the last sample back to the first, which a looping
  // sound would repeat as a click. The recording must hold at least one sample.
  std::snprintf(line, sizeof line, "%-34s %6.2f s  loudness %5.1f dB  peak %5.1f dB  seam %.4f\n", sound.path.c_str(),
                static_cast<double>(left.size()) / kSampleRate, recording.loudness, ToDecibels(Peak(recording.samples)),
                std::abs(left.front() - left.back()));
  return line;
}

std::string Produce(const Sound& sound, const fs::path& folder) {
  try {
    const Recording recording = Record(sound);
    WriteWav(recording.samples, folder / (sound.path + ".wav"));
    return DescribeLevels(sound, recording);
  } catch (const std::exception& error) {
    throw std::runtime_error(sound.path + ": " + error.what());
  }
}

void ProduceAll(const std::vector<Sound>& sounds, const fs::path& folder) {
  for (const Sound& sound : sounds) fs::create_directories((folder / sound.path).parent_path());
  std::vector<std::string> levels(sounds.size());
  std::atomic<size_t> next = 0;
  // The hardware count may be 0 when it is not known, so the lower bound keeps at least one
  // worker.
  std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // Each worker takes the next free index until none is left, so one long sound does not hold
      // up the rest. An index goes to a single worker, which writes only its own slot of `levels`:
      // that needs no lock and keeps the report in the order of the recipes.
      for (size_t i = next++; i < sounds.size(); i = next++) levels[i] = Produce(sounds[i], folder);
    });
  }
  // get() throws again what a worker threw, so a failed sound ends the function before levels.txt
  // is opened.
  for (auto& worker : workers) worker.get();
  // Written last: the build takes it as proof that all sounds are up to date.
  std::ofstream report(folder / "levels.txt");
  for (const std::string& line : levels) report << line;
}

}  // namespace
}  // namespace lf::synth

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: synth RECIPE_FOLDER OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  try {
    lf::synth::ProduceAll(lf::synth::ReadRecipes(argv[1]), argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "synth: %s\n", error.what());
    return 1;
  }
}
