// Any text as a coupon's record. Reading it never throws.
#include "FuzzSupport.h"
#include "economy/remote/RemoteRecords.h"

using namespace lf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzGame game;
  RemoteRecords::ReadCoupon(InputText(data, size));
  return 0;
}
