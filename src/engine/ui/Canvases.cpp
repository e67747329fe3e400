/*
 * Keeps the list of enabled canvases and fits, draws and hit-tests them from it. The list hooks
 * itself into the Input and Layout phases and into the overlay drawing when it is constructed.
 * Drawing goes through the canvases back to front and through each tree parent first; hit tests go
 * in the reverse order, so that the front graphic wins. Both use EnterChild, which leaves out
 * nested canvases that have their own sorting.
 */
#include "engine/ui/Canvases.h"

#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/UiInput.h"
#include "engine/ui/layout/Layout.h"

namespace lf {
namespace {

// Calls `visit` for an active child unless it is hidden or is sorted with a canvas of its own.
template <class Visit>
void EnterChild(const SceneObject& child, const UiScope& outer, Visit visit) {
  // The child's own switch is enough, since the walk never enters an inactive parent.
  if (!child.IsActiveSelf()) return;
  const UiScope scope = outer.Entering(child);
  // A different canvas in the scope means that the child starts one with its own sorting. That one
  // has its own entry in the list and would otherwise be drawn twice.
  if (scope.canvas == outer.canvas && !scope.isHidden) visit(child, scope);
}

void DrawComponents(const SceneObject& object, const UiScope& scope, DrawList& list) {
  list.PushClip(scope.clip);
  for (const auto& component : object.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (graphic->IsEnabled() && graphic->MayReach(scope.clip)) graphic->Draw(list, scope.alpha);
    } else if (auto* renderer = dynamic_cast<WorldRenderer*>(component.get())) {
      renderer->DrawOnCanvas(list, scope.alpha);
    }
  }
  list.PopClip();
}

void DrawTree(const SceneObject& object, const UiScope& scope, DrawList& list) {
  // With an alpha of 0 only this object's own drawing is skipped. The walk goes on, because a
  // group further down may ignore its parents and be visible again.
  if (scope.alpha > 0.f) DrawComponents(object, scope, list);
  for (int i = 0; i < object.ChildCount(); ++i) {
    EnterChild(*object.Child(i), scope,
               [&](const SceneObject& child, const UiScope& inner) { DrawTree(child, inner, list); });
  }
}

Graphic* HitInTree(const SceneObject& object, const UiScope& scope, Vec2 point) {
  // The whole subtree can be dropped, since the clips of the children entered from here are never
  // larger than this one.
  if (!scope.clip.Contains(point)) return nullptr;
  Graphic* hit = nullptr;
  // Later children are drawn over earlier ones, and children over their parent, so they are asked
  // first.
  for (int i = object.ChildCount() - 1; i >= 0 && !hit; --i) {
    EnterChild(*object.Child(i), scope,
               [&](const SceneObject& child, const UiScope& inner) { hit = HitInTree(child, inner, point); });
  }
  // Checked only after the children, because a group below that ignores its parents may take hits
  // again.
  if (hit || !scope.takesHits) return hit;
  Graphic* own = object.GetComponent<Graphic>();
  return own && own->IsHitAt(point) ? own : nullptr;
}

class CanvasList : public Tracked {
 public:
  CanvasList() {
    Engine::On(FramePhase::Input).Add(this, [this] {
      // Comes first, so that the pointer is matched against rectangles that fit the current
      // screen.
      FitToScreen();
      UiInput::Process();
    });
    Engine::On(FramePhase::Layout).Add(this, [this] { FitToScreen(); });
    Graphics::Get().drawOverlay.Add(this, [this](DrawList& list) { Draw(list); });
  }

  const std::vector<Canvas*>& Sorted() {
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->sortingOrder, canvas->InstanceId()); });
    return canvases;
  }

  Graphic* TopHit(Vec2 point) {
    // Sorted() runs once, in the initialiser, and leaves the member itself in order for the
    // indexing below. The decrement inside the condition lets the unsigned index reach 0 without
    // wrapping round in the body.
    for (size_t i = Sorted().size(); i-- > 0;) {
      const UiScope scope = UiScope::At(canvases[i]->Object());
      // A nested canvas without its own sorting is listed too, but its scope names the outer
      // canvas, whose walk covers it.
      if (scope.canvas != canvases[i] || scope.isHidden) continue;
      if (Graphic* hit = HitInTree(canvases[i]->Object(), scope, point)) return hit;
    }
    return nullptr;
  }

  std::vector<Canvas*> canvases;

 private:
  void FitToScreen() {
    bool hasChanged = false;
    // The |= does not short-circuit, so the remaining canvases are still fitted after one has
    // changed.
    for (size_t i = 0; i < canvases.size(); ++i) hasChanged |= canvases[i]->FitToScreen();
    if (hasChanged) Layout::Flush();
  }

  void Draw(DrawList& list) {
    // A picture may be asked for between two frames, after changes that no frame has laid out yet.
    FitToScreen();
    Layout::Flush();
    for (const Canvas* canvas : Sorted()) {
      const UiScope scope = UiScope::At(canvas->Object());
      if (scope.canvas == canvas && !scope.isHidden) DrawTree(canvas->Object(), scope, list);
    }
  }
};

}  // namespace

const std::vector<Canvas*>& Canvases::BackToFront() { return PerGame<CanvasList>().Sorted(); }

Graphic* Canvases::TopHit(Vec2 screenPoint) { return PerGame<CanvasList>().TopHit(screenPoint); }

// The list holds plain pointers and does not look for duplicates, so each Add needs its Remove
// before the canvas dies. OnEnabled and OnDisabled form that pair.
void Canvases::Add(Canvas& canvas) { PerGame<CanvasList>().canvases.push_back(&canvas); }

void Canvases::Remove(Canvas& canvas) { std::erase(PerGame<CanvasList>().canvases, &canvas); }

}  // namespace lf
