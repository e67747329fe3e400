// Any bytes as a save file, and as the text inside one. What the loader accepts it must write back unchanged in
// meaning, and every text that it keeps must be readable by the records that the game loads from it.
#include "FuzzSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/reflect/Type.h"
#include "persistence/LocalPrefs.h"
#include "persistence/LocalPrefsProvider.h"
#include "persistence/PrefsFieldHandlers.h"
#include "persistence/PrefsMapper.h"
#include "persistence/PrefsProvider.h"

using namespace lf;

namespace {

LF_ENUM(Mood, Calm, Angry, Asleep = 7);

// A record with a member of every kind that can be stored.
struct Sample {
  std::string text;
  bool flag = false;
  int count = 0;
  float share = 0.f;
  DateTime date;
  Vec2 spot;
  Vec3 place;
  std::vector<int> numbers;
  std::vector<std::string> names;
  Mood mood = Mood::Calm;

  static void Describe(Type<Sample>& t) {
    t.Stored("text", &Sample::text)
        .Stored("flag", &Sample::flag)
        .Stored("count", &Sample::count)
        .NeverNegative()
        .Stored("share", &Sample::share)
        .Stored("date", &Sample::date)
        .Stored("spot", &Sample::spot)
        .Stored("place", &Sample::place)
        .Stored("numbers", &Sample::numbers)
        .Stored("names", &Sample::names)
        .Stored("mood", &Sample::mood);
  }
};

constexpr const char* kMembers[] = {"text", "flag", "date", "spot", "place", "numbers", "names", "mood"};

// The member type that reads a text behind this prefix.
const std::type_info* TypeOfPrefix(const std::string& text) {
  const std::pair<const char*, const std::type_info*> prefixes[] = {
      {"__bool.", &typeid(bool)}, {"__dt.", &typeid(DateTime)},         {"__v2.", &typeid(Vec2)},
      {"__v3.", &typeid(Vec3)},   {"__li.", &typeid(std::vector<int>)}, {"__ls.", &typeid(std::vector<std::string>)}};
  for (const auto& [prefix, type] : prefixes) {
    if (text.starts_with(prefix)) return type;
  }
  return nullptr;
}

// Each kept text goes under every member of a record, and the record loads: a bad value keeps its default rather than
// stopping the load. A text that the loader kept behind a prefix reads as that prefix's type.
void LoadEveryTextAsEveryMember() {
  PrefsProvider::SetProvider(std::make_shared<LocalPrefsProvider>());
  const std::vector<std::string> texts = *LocalPrefs::AllValues<std::string>();
  const std::vector<int> ints = *LocalPrefs::AllValues<int>();
  for (const std::string& text : texts) {
    for (const char* member : kMembers) LocalPrefs::SetString(Format("__entity.Sample.__single.{}", member), text);
    if (!ints.empty()) LocalPrefs::SetInt("__entity.Sample.__single.count", ints.front());
    const Sample sample = PrefsMapper::Load<Sample>();
    Check(sample.count >= 0);
    if (const std::type_info* type = TypeOfPrefix(text)) {
      LocalPrefs::SetString("kept", text);
      Check(Accepts([&] { PrefsFieldFactory::Get(*type).GetValue("kept"); }));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzGame game;
  Clock::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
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
  LoadEveryTextAsEveryMember();
  return 0;
}
