// Any bytes as a save file, and as the text inside one. What the loader accepts it must write back unchanged in
// meaning.
#include "FuzzSupport.h"
#include "persistence/LocalPrefs.h"

using namespace lf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzGame game;
  const std::string input = InputText(data, size);
  LocalPrefs::IsValidSave(input);

  const auto bytes = LocalPrefs::Encrypt(input);
  if (!bytes || !LocalPrefs::IsValidSave(*bytes)) return 0;

  const auto loadAndSave = [] {
    LocalPrefs::Load();
    Check(LocalPrefs::Save());
    return LocalPrefs::GetAllBytes().value();
  };
  Check(LocalPrefs::WriteAllBytes(*bytes));
  const std::string written = loadAndSave();
  LocalPrefs::ClearAll();
  Check(loadAndSave() == written);
  return 0;
}
