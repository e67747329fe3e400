// A frame that changes anything writes the save once at its end, so a write must cost little more than getting its
// bytes safely onto the disk, and a frame of many changes little more than a frame of one.
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <filesystem>

#include "Ratio.h"
#include "engine/app/Engine.h"
#include "persistence/LocalPrefs.h"

namespace lf {
namespace {

constexpr int kKeyCount = 3000;

// A folder of this run's own beside the build, on a disk rather than in memory: two runs of the benchmarks at once
// each write and remove only their own.
class SaveFolder {
 public:
  SaveFolder() {
    if (!mkdtemp(path.data())) Throw("cannot make {}", path);
  }
  ~SaveFolder() { std::filesystem::remove_all(path); }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  std::string path = BuildFolder() + "/save-benchmark-XXXXXX";
};

std::string KeyOf(int index) { return Format("__entity.ChapterRecordData.CH{:04}.currentProgress", index); }

void FillSave() {
  for (int i = 0; i < kKeyCount; i += 3) {
    LocalPrefs::SetInt(KeyOf(i), i * 37);
    LocalPrefs::SetFloat(KeyOf(i + 1), i * 0.37f);
    LocalPrefs::SetString(KeyOf(i + 2), "__ls.Stage01;Stage02;Stage03");
  }
}

// `buffer` has room for the padding.
void BareSave(const std::string& text, std::vector<unsigned char>& buffer, const std::string& path) {
  constexpr unsigned char kKeyAndIv[32] = {};
  int bodySize = 0;
  int tailSize = 0;
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, kKeyAndIv, kKeyAndIv);
  EVP_EncryptUpdate(context, buffer.data(), &bodySize, reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
  EVP_EncryptFinal_ex(context, buffer.data() + bodySize, &tailSize);
  EVP_CIPHER_CTX_free(context);

  const std::string temporary = path + ".tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (write(file, buffer.data(), bodySize + tailSize) < 0) Throw("Cannot write {}", temporary);
  fsync(file);
  close(file);
  std::filesystem::rename(temporary, path);
}

void SaveOf3000KeysOverBareWrite(benchmark::State& state) {
  // Both writes share the file's text, so they are timed in one process.
  ReportFigure(state, 2.0, [] {
    const SaveFolder folder;
    const Engine engine({.dataFolder = folder.path});
    FillSave();
    LocalPrefs::Save();
    const std::string text = LocalPrefs::Decrypt(LocalPrefs::FilePath());
    std::vector<unsigned char> buffer(text.size() + EVP_MAX_BLOCK_LENGTH);

    int kills = 0;
    const double save = MedianSeconds([&] {
      LocalPrefs::SetInt(KeyOf(0), ++kills);
      LocalPrefs::Save();
    });
    return save / MedianSeconds([&] { BareSave(text, buffer, folder.path + "/bare.bin"); });
  });
}
RATIO_BENCHMARK(SaveOf3000KeysOverBareWrite);

// As when a chest opens: its prizes, the keys it took and its empty slot, each saved by its own system.
void FrameOfAHundredSavesAgainstOne(benchmark::State& state) {
  // Both frames share the engine and its save, so they are timed in one process.
  ReportFigure(state, 1.5, [] {
    const SaveFolder folder;
    Engine engine({.dataFolder = folder.path});
    FillSave();
    LocalPrefs::Save();
    int value = 0;
    const auto frameWith = [&](int saves) {
      return MedianSeconds([&] {
        for (int i = 0; i < saves; ++i) {
          LocalPrefs::SetInt(KeyOf(i * 3), ++value);
          LocalPrefs::RequestSave();
        }
        engine.RunFrame(1.f / 60.f);
      });
    };
    return frameWith(100) / frameWith(1);
  });
}
RATIO_BENCHMARK(FrameOfAHundredSavesAgainstOne);

}  // namespace
}  // namespace lf
