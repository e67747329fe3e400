// Any text under a record's key, read by every field handler. A value that was read must be readable once written.
#include "FuzzSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "persistence/PrefsFieldHandlers.h"
#include "persistence/PrefsProvider.h"

using namespace lf;

namespace {

// The jump to 7 leaves numbers, 2 to 6, that belong to no name, while Marks below has values that
// combine as bits.
LF_ENUM(Mood, Calm, Angry, Asleep = 7);
LF_ENUM(Marks, None = 0, Seen = 1, Owned = 2, Worn = 4);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzGame game;
  Clock::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const std::string key = "field";
  for (const PrefsFieldHandler* handler :
       {&PrefsFieldFactory::Get(typeid(std::string)), &PrefsFieldFactory::Get(typeid(bool)),
        &PrefsFieldFactory::Get(typeid(DateTime)), &PrefsFieldFactory::Get(typeid(Vec2)),
        &PrefsFieldFactory::Get(typeid(Vec3)), &PrefsFieldFactory::Get(typeid(std::vector<int>)),
        &PrefsFieldFactory::Get(typeid(std::vector<std::string>)), &PrefsFieldFactory::Get(EnumTableOf<Mood>()),
        &PrefsFieldFactory::Get(EnumTableOf<Marks>()), &ListOfBoolsHandler()}) {
    // Written again for each handler, since the SetValue of the one before has replaced the text
    // under the same key.
    PrefsProvider::SetString(key, InputText(data, size));
    std::any value;
    if (!Accepts([&] { value = handler->GetValue(key); })) continue;
    handler->SetValue(key, value);
    // Read outside Accepts on purpose: an exception here means that a handler cannot read what it
    // wrote itself, and it ends the run as a finding.
    handler->GetValue(key);
  }
  PrefsProvider::DeleteAll();
  return 0;
}
