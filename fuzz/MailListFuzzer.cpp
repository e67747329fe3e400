// Any text as the remote mail list. What is read must come back unchanged from its stored form.
#include "FuzzSupport.h"
#include "economy/remote/RemoteRecords.h"

using namespace lf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzGame game;
  const auto list = RemoteRecords::ReadMailList(InputText(data, size));
  if (!list) return 0;
  const std::string stored = RemoteRecords::WriteMailList(*list);
  Check(RemoteRecords::WriteMailList(RemoteRecords::ReadMailList(stored).value()) == stored);
  return 0;
}
