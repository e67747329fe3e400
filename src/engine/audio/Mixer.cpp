/*
 * Plays sounds as voices, each a running copy of a sound with its own fade, and sets their
 * loudness and cutoff on the sound device. The constructor reads the mix and signs up Update(),
 * which runs in the audio phase, moves the muffling first and then ends or advances the voices. A
 * voice's tone combines its fade, its bus and the muffling. Without a device, voices have no
 * channel, but requests are still counted and voices still tracked.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/assets/ContentFiles.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/PerGame.h"
#include "engine/core/Time.h"

namespace lf {
namespace {

// Copies of an effect that start closer together than this only make it louder.
constexpr double kRepeatSeconds = 0.03;
// A copy that has to give way gets this brief fade instead of a sudden cut.
constexpr float kMakeRoomSeconds = 0.03f;
constexpr float kParameterSpeed = 2.f;  // units a second

// The part of the full fade that passes in `seconds`: 0.1 s of a 0.5 s fade gives 0.2. A fade of 0
// is done in one step, without dividing by zero.
float FadeStep(float seconds, float fadeSeconds) { return fadeSeconds > 0.f ? seconds / fadeSeconds : 1.f; }

}  // namespace

Mixer& Mixer::Get() { return PerGame<Mixer>(); }

Mixer::Mixer() {
  ReadMix(ContentFiles::Json("audio/mix"));
  if (Engine::Options().sound) device = SoundDevice::Open();
  Engine::On(FramePhase::Audio).Add(this, [this] { Update(); });
}

Mixer::~Mixer() = default;

void Mixer::ReadMix(const ContentNode& mix) {
  mix.AllowKeys({"buses", "parameter", "groups"});
  // Buses come first, as the groups and the parameter look theirs up and keep its address.
  for (const ContentNode& path : mix["buses"].Items()) buses[path.AsString()] = {};
  for (const ContentNode& group : mix["groups"].Items()) ReadGroup(group);

  const ContentNode parameter = mix["parameter"];
  parameter.AllowKeys({"name", "muffles", "cutoffs", "hold"});
  muffling.name = parameter["name"].AsString();
  muffling.bus = &ReadBus(parameter["muffles"]);
  muffling.hold = parameter["hold"].AsFloat();
  for (const ContentNode& cutoff : parameter["cutoffs"].Items()) {
    // Cutoff() divides by these values, so 0 is refused.
    if (muffling.cutoffs.emplace_back(cutoff.AsFloat()) <= 0.f) cutoff.Fail("a cutoff must be above 0");
  }
  if (muffling.cutoffs.empty()) parameter.Fail("needs a cutoff");
}

void Mixer::ReadGroup(const ContentNode& group) {
  group.AllowKeys({"bus", "loop", "copies", "fadeIn", "fadeOut", "sounds"});
  // Keys left out keep the defaults of Sound. The settings are copied to each path, so the limit
  // on copies counts per sound, not for the group.
  Sound sound{.bus = &ReadBus(group["bus"])};
  if (const auto loop = group.Find("loop")) sound.loops = loop->AsBool();
  if (const auto copies = group.Find("copies")) sound.copies = copies->AsInt();
  if (const auto fadeIn = group.Find("fadeIn")) sound.fadeIn = fadeIn->AsFloat();
  if (const auto fadeOut = group.Find("fadeOut")) sound.fadeOut = fadeOut->AsFloat();
  for (const ContentNode& path : group["sounds"].Items()) {
    sound.path = path.AsString();
    if (!sounds.emplace(SoundId::Of(sound.path), sound).second) path.Fail("this sound is listed twice");
  }
}

const AudioBus& Mixer::ReadBus(const ContentNode& path) const {
  const auto bus = buses.find(path.AsString());
  if (bus == buses.end()) path.Fail("unknown bus");
  return bus->second;
}

void Mixer::PlayOneShot(SoundId id) {
  Sound* sound = Request(id);
  if (!sound) return;
  // A one-shot gives the caller no instance, so there would be nothing to stop a loop with.
  if (sound->loops) return Log::Error("[Audio] {} loops, so it cannot be played as a one-shot", sound->path);
  // Skipped repeats do not move lastStart, so a steady stream still starts a voice every 0.03 s or
  // so. They do count as plays, since Request() has already run.
  const bool hasJustStarted = sound->lastStart && Time::UnscaledNow() - *sound->lastStart < kRepeatSeconds;
  if (!hasJustStarted) StartVoice(*sound);
}

void Mixer::PlayOneShot(std::string_view path) {
  // Listeners are told before the lookup, so they hear of unknown paths too.
  oneShotAsked.Invoke(path);
  const SoundId id = SoundId::Of(path);
  // Checked here as well, because the other overload knows just the id and could not name the
  // path.
  if (!sounds.contains(id)) return Log::Error("[Audio] There is no sound \"{}\"", path);
  PlayOneShot(id);
}

// Unlike a one-shot this takes loops and has no check for repeats. The instance returned is what
// Stop() needs.
SoundInstance Mixer::Start(SoundId id) {
  Sound* sound = Request(id);
  return sound ? StartVoice(*sound) : SoundInstance::None;
}

void Mixer::Stop(SoundInstance instance, StopMode mode) {
  const auto voice = std::ranges::find(voices, instance, &Voice::instance);
  // An instance that has already ended is ignored, so callers need not track whether a sound is
  // over.
  if (voice == voices.end()) return;
  if (mode == StopMode::Immediate) {
    Remove(voice);
  } else {
    // This just marks the voice. Update() lowers it and removes it once it is silent.
    voice->fadeOut = voice->sound->fadeOut;
  }
}

AudioBus& Mixer::Bus(std::string_view path) {
  const auto bus = buses.find(path);
  if (bus == buses.end()) throw std::invalid_argument(Format("There is no bus \"{}\"", path));
  return bus->second;
}

void Mixer::SetParameter(std::string_view name, float value) {
  CheckParameter(name);
  muffling.value = value;
  // Every call starts the hold again. If none comes within `hold` seconds, Update() lets the
  // muffling sink back to 0.
  muffling.holdLeft = muffling.hold;
}

float Mixer::Parameter(std::string_view name) const {
  CheckParameter(name);
  // The value last set, which stays the same after the hold has run out and may differ from what
  // is heard.
  return muffling.value;
}

void Mixer::CheckParameter(std::string_view name) const {
  if (name != muffling.name) throw std::invalid_argument(Format("There is no audio parameter \"{}\"", name));
}

int Mixer::PlayCount(SoundId id) const {
  const auto sound = sounds.find(id);
  return sound == sounds.end() ? 0 : sound->second.playCount;
}

std::vector<Tone> Mixer::Playing(SoundId id) const {
  std::vector<Tone> tones;
  for (const Voice& voice : voices) {
    // Voices that are fading out are included.
    if (SoundId::Of(voice.sound->path) == id) tones.push_back(ToneOf(voice));
  }
  return tones;
}

Mixer::Sound* Mixer::Request(SoundId id) {
  const auto sound = sounds.find(id);
  if (sound == sounds.end()) {
    Log::Error("[Audio] There is no sound with the id {:016x}{:016x}", id.high, id.low);
    return nullptr;
  }
  // Counts requests, not voices: a one-shot skipped as a repeat is counted too.
  ++sound->second.playCount;
  return &sound->second;
}

void Mixer::Prepare(SoundId id) {
  const auto sound = sounds.find(id);
  if (device && sound != sounds.end()) device->Prefetch(FileOf(sound->second));
}

bool Mixer::IsPrepared(SoundId id) const {
  const auto sound = sounds.find(id);
  // True also without a device or for an unknown sound, as Prepare() does nothing then and a
  // caller that waits would wait for ever.
  return !device || sound == sounds.end() || device->IsPrefetched(FileOf(sound->second));
}

std::string Mixer::FileOf(const Sound& sound) { return Engine::Options().audioFolder + "/" + sound.path + ".wav"; }

SoundInstance Mixer::StartVoice(Sound& sound) {
  // Room is made before the new voice joins the list, so it cannot be picked to give way itself.
  MakeRoomFor(sound);
  sound.lastStart = Time::UnscaledNow();
  // A sound with a fade-in starts silent and is raised by Update(); others start at full.
  Voice voice{.instance = SoundInstance(++startedVoices), .sound = &sound, .fade = sound.fadeIn > 0.f ? 0.f : 1.f};
  if (device) voice.channel = device->Play(FileOf(sound), sound.loops, ToneOf(voice));
  return voices.emplace_back(voice).instance;
}

// The oldest copy gives way, as it is the one that has faded most.
void Mixer::MakeRoomFor(const Sound& sound) {
  // Voices on their way out do not count. With a limit of 3 and three voices playing, the oldest
  // starts to fade and the new one makes three again. New voices go to the end of the list, so the
  // first match is the oldest.
  const auto isCopy = [&](const Voice& voice) { return voice.sound == &sound && !voice.fadeOut; };
  const auto oldest = std::ranges::find_if(voices, isCopy);
  if (oldest != voices.end() && std::ranges::count_if(voices, isCopy) >= sound.copies) {
    oldest->fadeOut = kMakeRoomSeconds;
  }
}

void Mixer::Update() {
  const float seconds = Time::UnscaledDelta();
  muffling.holdLeft = MoveTowards(muffling.holdLeft, 0.f, seconds);
  const float wanted = muffling.holdLeft > 0.f ? muffling.value : 0.f;
  // What is heard glides to the wanted value at 2 units a second, so going from 0 to 1 takes half
  // a second.
  muffling.heardValue = MoveTowards(muffling.heardValue, wanted, kParameterSpeed * seconds);

  for (auto voice = voices.begin(); voice != voices.end();) {
    // Tested before advancing, so a voice that reaches 0 has its silence sent to the device and is
    // removed in the next update.
    if (IsOver(*voice)) {
      voice = Remove(voice);
    } else {
      Advance(*voice++, seconds);
    }
  }
}

bool Mixer::IsOver(const Voice& voice) const {
  // A voice that is fading in also starts at 0, so silence ends a voice just when it is on its way
  // out.
  if (voice.fadeOut && voice.fade == 0.f) return true;
  // Without a channel nothing tells when the sound ends: a one-shot is over at the next update,
  // and a loop lasts until it is stopped.
  return voice.channel ? device->HasFinished(*voice.channel) : !voice.sound->loops;
}

Mixer::Voices::iterator Mixer::Remove(Voices::iterator voice) {
  if (voice->channel) device->Release(*voice->channel);
  return voices.erase(voice);
}

void Mixer::Advance(Voice& voice, float seconds) {
  // The fade time is for the full range, so a voice stopped at 0.5 with a fade-out of 2 s is
  // silent after 1 s.
  const float step = FadeStep(seconds, voice.fadeOut.value_or(voice.sound->fadeIn));
  voice.fade = MoveTowards(voice.fade, voice.fadeOut ? 0.f : 1.f, step);
  if (voice.channel) device->SetTone(*voice.channel, ToneOf(voice));
}

Tone Mixer::ToneOf(const Voice& voice) const {
  const AudioBus& bus = *voice.sound->bus;
  // The bus is read anew on each call, so a change of volume or mute reaches playing voices at the
  // next update. The bus is matched to the muffled one by address.
  return {.gain = bus.muted ? 0.f : voice.fade * Clamp01(bus.volume),
          .cutoff = &bus == muffling.bus ? muffling.Cutoff() : Tone::kOpen};
}

// Between two steps it moves by octaves, which the ear hears as even.
float Mixer::Muffling::Cutoff() const {
  const int last = static_cast<int>(cutoffs.size()) - 1;
  // Values outside the list stay at its ends: past the last step `below` and `above` are the same,
  // so the ratio is 1.
  const int below = Clamp(TruncateToInt(heardValue), 0, last);
  const int above = std::min(below + 1, last);
  // With cutoffs 8000 and 2000 and a heard value of 0.5, this is 8000 x 0.25^0.5 = 4000, one
  // octave from either end.
  return cutoffs[below] * std::pow(cutoffs[above] / cutoffs[below], Clamp01(heardValue - static_cast<float>(below)));
}

}  // namespace lf
