// The base of everything that a camera draws, and the group that makes many renderers one figure.
#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lf {

class SortingGroup;
class WorldRenderer;

// Back to front.
LF_ENUM(SortingLayer, Sky, Background, Default, Player, OverPlayer, Foreground, Overlay);

// Marks a component, such as a canvas, that draws the renderers below it itself. Cameras leave those alone.
class IRendererHost {
 public:
  virtual ~IRendererHost() = default;
};

// Enabled renderers that are sorted among themselves.
class RendererList {
 public:
  // Those in no group and under no host.
  static RendererList& OfWorld();

  RendererList() = default;
  RendererList(const RendererList&) = delete;
  RendererList& operator=(const RendererList&) = delete;
  ~RendererList();

  void Add(WorldRenderer& renderer);
  void Remove(WorldRenderer& renderer);
  // By sorting layer, then order, then age. Good until a renderer is enabled or disabled.
  const std::vector<WorldRenderer*>& BackToFront();

 private:
  std::vector<WorldRenderer*> renderers;
};

// One rectangle of a sprite as it stood at some moment.
struct FrozenQuad {
  std::shared_ptr<Sprite> sprite;
  Mat4 toWorld;
  Rect rect;
  Rect uv;
  Color color;
};

class WorldRenderer : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  Material material;

  static void Describe(Type<WorldRenderer>& t);
  ~WorldRenderer() override;

  // Draws this renderer with the view and the paint of what it is part of.
  void DrawWithin(const DrawContext& outer);
  // For a canvas, whose world positions are screen pixels. Does nothing if this is disabled or its group draws it.
  void DrawOnCanvas(DrawList& list, float alpha);

  // Appends the sprites that this renderer shows now, back to front.
  virtual void Freeze(std::vector<FrozenQuad>&) {}

 protected:
  // The list's paint is set, and the context maps this object's own space.
  virtual void Draw(const DrawContext& context) = 0;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;

 private:
  friend class RendererList;
  friend class SortingGroup;

  void JoinList();
  void LeaveList();

  bool isShown = false;
  RendererList* list = nullptr;
  size_t listIndex = 0;
};

// A figure cut out of many sprites. The renderers below it sort only among themselves; towards the rest of the world
// they have the group's place in the order and its layer, and its material applies on top of theirs.
// Disabling the group hides them all.
class SortingGroup : public WorldRenderer {
 public:
  void Freeze(std::vector<FrozenQuad>& quads) override;

 protected:
  void Draw(const DrawContext& context) override;
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  friend class WorldRenderer;

  void RegroupRenderersBelow();

  RendererList members;
  bool isDissolved = false;
};

}  // namespace lf
