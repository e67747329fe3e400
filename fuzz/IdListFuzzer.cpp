// Any text as the list of promoted store items or of live mails. Reading it never throws.
#include "FuzzSupport.h"
#include "economy/remote/RemoteRecords.h"

using namespace lf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzGame game;
  RemoteRecords::ReadIdList(InputText(data, size), "list");
  return 0;
}
