/*
 * Puts a copy of the data's template below the figure and animates it with two players: one holds
 * the skin's pose, the other plays clips on top. The skin must be shown before the clips are
 * bound, because binding takes the members' values of that moment as their rest. Each request gets
 * a rising ticket, and a playback is over once `doneTicket` has reached its own. Clips can call
 * back into the figure, so a player is held by a local copy while it runs.
 */
#include "engine/animation/Figure.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Scenes.h"

namespace lf {

class ClipSet {
 public:
  explicit ClipSet(const ContentNode& node) {
    for (const auto& [name, written] : node.Entries()) {
      clips.push_back(Clip::Read(written));
      clips.back().name = name;
    }
  }
  static std::shared_ptr<ClipSet> ReadShared(const ContentNode& node) { return ReadSharedAnimation<ClipSet>(node); }

  std::vector<Clip> clips;
};

namespace {

const RegisterTypes<FigureData, Figure> registered;

// In a player that BindAll made, clip 0 is the empty one.
std::optional<size_t> NumberOf(const std::shared_ptr<ClipSet>& set, std::string_view name) {
  // Without a set nothing is found. The first clip of a set is number 1, as 0 is the empty one.
  for (size_t i = 0; set && i < set->clips.size(); ++i) {
    if (set->clips[i].name == name) return i + 1;
  }
  return std::nullopt;
}

std::shared_ptr<ClipPlayer> BindAll(const std::shared_ptr<ClipSet>& set, SceneObject& root) {
  auto player = std::make_shared<ClipPlayer>();
  // Starting this empty clip sends every member to rest, which is how no clip and the default skin
  // are shown.
  player->Add(Clip(), {root});
  for (size_t i = 0; set && i < set->clips.size(); ++i) player->Add(set->clips[i], {root});
  return player;
}

}  // namespace

void FigureData::Describe(Type<FigureData>& t) {
  t.Field("clips", &FigureData::clips).Field("skins", &FigureData::skins);
}

// Binding finds every bad path while the file loads.
void FigureData::OnRead(const ContentNode&) {
  BindAll(clips, Object());
  BindAll(skins, Object());
}

bool FigureData::HasClip(std::string_view name) const { return NumberOf(clips, name).has_value(); }

bool FigureData::HasSkin(std::string_view name) const {
  return name.empty() || name == "default" || NumberOf(skins, name);
}

// The empty playback that Play returns for an unknown clip is done at once, so nobody waits for it
// forever.
bool FigurePlayback::IsDone() const { return !figure || ticket <= figure->doneTicket; }

void Figure::Describe(Type<Figure>& t) {
  t.Base<AnimationComponent>()
      .Field("data", &Figure::data, &Figure::Build)
      .Shorthand("data")
      .Field("skin", &Figure::skin, &Figure::ShowSkin)
      .Field("clip", &Figure::clip)
      .Field("loop", &Figure::isLooping)
      .Field("fade", &Figure::fade)
      .Field("parts", &Figure::parts)  // so that the copy of a live figure finds the parts that were copied with it
      .Field("completed", &Figure::completed)
      .Method("Play", &Figure::PlayOnce)
      .Method("Loop", &Figure::PlayLoop);
}

void Figure::OnRead(const ContentNode& node) {
  if (data && !data->HasSkin(skin)) node.Fail(Format("the figure has no skin \"{}\"", skin));
  if (data && !clip.empty() && !data->HasClip(clip)) node.Fail(Format("the figure has no clip \"{}\"", clip));
}

void Figure::OnCreated() {
  if (!player) Build();
}

void Figure::SetData(Ref<FigureData> newData) {
  data = std::move(newData);
  skin.clear();
  clip.clear();
  queue.clear();
  // Ends all playbacks handed out so far, the queued ones included.
  doneTicket = lastTicket;
  Build();
}

void Figure::Build() {
  if (Object().IsTemplate()) return;
  // Build may be reached from a call of the running clip, whose remaining calls must not be made.
  if (player) player->Interrupt();
  player = skinPlayer = nullptr;
  if (parts) parts->SetActive(false);
  // A copied figure arrives with copied parts. They go here, before new ones are made, so that it
  // does not show two sets.
  Destroy(std::exchange(parts, nullptr).Get());
  if (!data) return;

  Renderer();
  parts = Instantiate(data->Object(), &Object());
  Transform& place = parts->GetTransform();
  // Inside the UI the parts grow from world units to pixels.
  if (Object().FindRect()) place.SetLocalScale(place.LocalScale() * Sprite::kDefaultPixelsPerUnit);
  skinPlayer = BindAll(data->skins, *parts);
  ShowSkin();
}

// The clips are bound again, so that they rest on what the skin shows.
void Figure::ShowSkin() {
  if (!skinPlayer) return;
  const float time = player ? player->Time() : 0.f;
  // Back to rest first, or the pose in mid-clip would be bound below as the new rest.
  if (player) std::shared_ptr(player)->Start(0, false);
  std::shared_ptr(skinPlayer)->Start(NumberOf(data->skins, skin).value_or(0), false);
  const std::shared_ptr<ClipPlayer> bound = player = BindAll(data->clips, *parts);
  bound->Start(NumberOf(data->clips, clip).value_or(0), isLooping);
  // Goes on at the same moment, without repeating the calls before it.
  bound->Seek(time);
}

void Figure::SetSkin(const std::string& name) {
  if (!data || !data->HasSkin(name)) return Log::Error("{} has no skin \"{}\"", DebugName(), name);
  if (std::exchange(skin, name) != name) ShowSkin();
}

bool Figure::Knows(const std::string& name) const {
  const bool isKnown = data && data->HasClip(name);
  if (!isKnown) Log::Error("{} has no clip \"{}\"", DebugName(), name);
  return isKnown;
}

FigurePlayback Figure::Play(const std::string& name, bool loop) {
  if (!Knows(name)) return {};
  const Request request{name, loop, ++lastTicket};
  queue.clear();
  Begin(request);
  return {this, request.ticket};
}

FigurePlayback Figure::Queue(const std::string& name, bool loop) {
  // A clip without a loop that is already over does not end a second time, so a request queued
  // behind it would never begin. It is played at once instead.
  const bool isIdle = clip.empty() || (queue.empty() && !isLooping && player && player->IsAtEnd());
  if (isIdle) return Play(name, loop);
  if (!Knows(name)) return {};
  queue.push_back({name, loop, ++lastTicket});
  return {this, lastTicket};
}

void Figure::Begin(const Request& request) {
  const float blend = clip.empty() ? 0.f : fade;
  clip = request.clip;
  isLooping = request.loop;
  playingTicket = request.ticket;
  // Everything earlier is over: if 4 plays while 5 and 6 wait, Play hands out 7 and this becomes
  // 6.
  doneTicket = request.ticket - 1;
  if (player) std::shared_ptr(player)->Start(*NumberOf(data->clips, clip), isLooping, blend);
}

void Figure::Advance(float seconds) {
  if (!player || clip.empty()) return;
  const std::shared_ptr<ClipPlayer> advanced = player;
  // A clip without a loop stays at its end in later frames, but may be reported only once.
  const bool wasOver = advanced->IsAtEnd() && !advanced->IsLooping();
  advanced->Advance(seconds);
  // When a call has put another player in place, this end no longer concerns the figure.
  if (advanced != player || !advanced->IsAtEnd() || wasOver) return;

  doneTicket = playingTicket;
  const std::string ended = clip;
  if (!queue.empty()) {
    const Request next = std::move(queue.front());
    queue.pop_front();
    Begin(next);
  }
  // Comes last, so a listener that calls Play replaces the clip just begun from the queue. `ended`
  // is a copy because Begin overwrites `clip`.
  completed.Invoke(ended);
}

SortingGroup& Figure::Renderer() const { return *Object().GetOrAddComponent<SortingGroup>(); }

float Figure::Alpha() const { return Renderer().material.alpha; }

void Figure::SetAlpha(float alpha) { Renderer().material.alpha = alpha; }

}  // namespace lf
