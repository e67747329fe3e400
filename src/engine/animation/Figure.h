// A cut-out figure whose design, skin and clip are chosen by name: a chest, a stone, a bird. It works in the world and
// inside the UI, where one pixel of its pictures is one unit of the canvas.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationComponent.h"

namespace lf {

class Figure;
class SortingGroup;

// Clips by name, shared by all copies of a figure.
class ClipSet;

// Sits on the root of a template whose children are the figure's parts. Held as Ref<FigureData>: "@figures/chest".
class FigureData : public Component {
 public:
  std::shared_ptr<ClipSet> clips;
  // A skin is a pose that stays: mostly other sprites and colours.
  std::shared_ptr<ClipSet> skins;

  static void Describe(Type<FigureData>& t);
  void OnRead(const ContentNode& node);

  bool HasClip(std::string_view name) const;
  // "default" and the empty name are always there: the parts as they are written.
  bool HasSkin(std::string_view name) const;
};

// What a routine waits for: the clip came to its first end or was replaced, or the figure is gone.
struct FigurePlayback {
  Ref<Figure> figure;
  int ticket = 0;

  bool IsDone() const;
};

class Figure : public AnimationComponent {
 public:
  // With the clip's name, at its end, or at the end of each round.
  Event<const std::string&> completed;

  static void Describe(Type<Figure>& t);
  void OnRead(const ContentNode& node);

  const Ref<FigureData>& Data() const { return data; }
  // Begins anew, with the default skin and no clip.
  void SetData(Ref<FigureData> newData);
  const std::string& Skin() const { return skin; }
  // An unknown skin or clip is logged as an error and changes nothing.
  void SetSkin(const std::string& name);

  // Drops the queue.
  FigurePlayback Play(const std::string& name, bool loop = false);
  // Follows at the next end of what plays before it.
  FigurePlayback Queue(const std::string& name, bool loop = false);
  const std::string& CurrentClip() const { return clip; }

  // Draws all the parts, and has their common material and place in the order.
  SortingGroup& Renderer() const;
  float Alpha() const;
  void SetAlpha(float alpha);

 protected:
  void OnCreated() override;
  void Advance(float seconds) override;

 private:
  friend struct FigurePlayback;

  struct Request {
    std::string clip;
    bool loop;
    int ticket;
  };

  void Build();
  void ShowSkin();
  void Begin(const Request& request);
  bool Knows(const std::string& name) const;
  void PlayOnce(const std::string& name) { Play(name); }
  void PlayLoop(const std::string& name) { Play(name, true); }

  Ref<FigureData> data;
  std::string skin;
  std::string clip;
  bool isLooping = true;
  float fade = 0.f;  // seconds of blending from one clip to the next

  Ref<SceneObject> parts;
  std::shared_ptr<ClipPlayer> player;
  std::shared_ptr<ClipPlayer> skinPlayer;
  std::deque<Request> queue;
  int lastTicket = 0;
  int playingTicket = 0;
  int doneTicket = 0;  // this request and all before it are over
};

}  // namespace lf
