/*
 * Finds the layouts whose inputs have changed and rebuilds them, widths before heights. Components
 * are watched while enabled; Flush compares their digests, and Mark climbs from each changed
 * object to the topmost layout that affects it. Rebuild then arranges that root and what it
 * controls. This repeats in rounds, because one result can be the input of another layout.
 */
#include "engine/ui/layout/Layout.h"

#include <bit>

#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"
#include "engine/ui/layout/LayoutElement.h"

namespace lf {
namespace {

// One layout can resize what another depends on. Layouts that never agree go on in the next frame.
constexpr int kMaxRounds = 8;

template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    if (T* match = component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr) visit(*match);
  }
}

// What the enabled controllers of an object do: whether there are any, and whether one of them
// arranges the children.
struct Control {
  bool any = false;
  bool ofChildren = false;
};

Control ControlOn(const SceneObject& object) {
  Control control;
  ForEachEnabled<LayoutController>(object, [&](const LayoutController& controller) {
    control = {true, control.ofChildren || controller.ArrangesChildren()};
  });
  return control;
}

}  // namespace

class LayoutSystem : public Tracked {
 public:
  enum class Reach { Controlled, Everything };

  LayoutSystem() {
    Engine::On(FramePhase::Layout).Add(this, [this] { Flush(); });
  }

  void Watch(LayoutComponent& component) {
    component.listIndex = watched.size();
    watched.push_back(&component);
  }

  void Unwatch(LayoutComponent& component) {
    // The last entry fills the gap, so its index must follow: removing 1 of four moves entry 3 to
    // 1. This changes the order of the list.
    watched.back()->listIndex = component.listIndex;
    watched[component.listIndex] = watched.back();
    watched.pop_back();
  }

  void Mark(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent() && ControlOn(*root->Parent()).ofChildren) root = root->Parent();
    // The root being rebuilt is skipped, or its own resizing would mark it again without end.
    if (root == rebuilding || !root->IsActive() || !ControlOn(*root).any) return;
    if (std::find(marked.rbegin(), marked.rend(), root) == marked.rend()) marked.emplace_back(root);
  }

  void Flush() {
    if (rebuilding) return;
    for (int round = 0; round < kMaxRounds; ++round) {
      // Digest must not enable or disable layout components, since that would change the list
      // during this walk.
      for (LayoutComponent* component : watched) {
        if (RenewDigest(*component)) Mark(component->Object());
      }
      if (marked.empty()) return;
      // Marks made during the rebuilds land in the emptied list and wait for the next round, so
      // the list being walked does not change.
      due.swap(marked);
      for (const Ref<SceneObject>& root : due) {
        if (root && root->IsActive()) Rebuild(*root, Reach::Controlled);
      }
      due.clear();
    }
  }

  void Rebuild(SceneObject& root, Reach reach) {
    // A controller may call RebuildNow during a rebuild, so the outer root is put back afterwards.
    SceneObject* outer = std::exchange(rebuilding, &root);
    Guarded(&root, [&] {
      // The whole tree gets its widths before any height is set, since a height may depend on a
      // width.
      Arrange(root, kAxisX, reach);
      Arrange(root, kAxisY, reach);
    });
    rebuilding = outer;
    ++rebuildCount;
  }

  int rebuildCount = 0;

 private:
  static bool RenewDigest(LayoutComponent& component) {
    LayoutDigest digest;
    component.Digest(digest);
    return std::exchange(component.lastDigest, digest) != digest;
  }

  static void Arrange(SceneObject& object, LayoutAxis axis, Reach reach) {
    // Controllers that set the object's own size go first, so that the children are placed in the
    // final size.
    for (const bool children : {false, true}) {
      ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
        if (controller.ArrangesChildren() == children) controller.Arrange(axis);
      });
    }
    if (reach == Reach::Everything || ControlOn(object).ofChildren) {
      for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->IsActiveSelf()) Arrange(*object.Child(i), axis, reach);
      }
    }
    // After an immediate rebuild the digests stay, since a layout further up may have to follow.
    if (axis == kAxisY && reach == Reach::Controlled) ForEachEnabled<LayoutComponent>(object, RenewDigest);
  }

  std::vector<LayoutComponent*> watched;
  std::vector<Ref<SceneObject>> marked;
  std::vector<Ref<SceneObject>> due;
  SceneObject* rebuilding = nullptr;
};

void Layout::MarkDirty(SceneObject& object) {
  if (object.IsActive()) PerGame<LayoutSystem>().Mark(object);
}

void Layout::RebuildNow(SceneObject& object) {
  PerGame<LayoutSystem>().Rebuild(object, LayoutSystem::Reach::Everything);
}

void Layout::Flush() { PerGame<LayoutSystem>().Flush(); }

int Layout::RebuildCount() { return PerGame<LayoutSystem>().rebuildCount; }

LayoutSize Layout::Measure(const SceneObject& object, LayoutAxis axis) {
  // Starting from zero drops the negative answers. With preferred widths of 80 and 120 the larger
  // wins; a LayoutElement with maxWidth 100 cuts it to 100, and a minimum of 110 lifts it to 110.
  LayoutSize size{0.f, 0.f, 0.f};
  ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) {
    const LayoutSize own = element.MeasureLayout(axis);
    size = {std::max(size.min, own.min), std::max(size.preferred, own.preferred),
            std::max(size.flexible, own.flexible)};
  });
  ForEachEnabled<LayoutElement>(object, [&](const LayoutElement& element) { element.Override(size, axis); });
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

void LayoutDigest::AddFloat(float value) {
  constexpr uint64_t kOddScramble = 0x9E3779B97F4A7C15;
  // Adding 1 makes a zero value change the hash too. Multiplying carries bits only upwards, so the
  // rotation brings the high ones back down. The order of the values matters.
  hash = std::rotl((hash + 1 + std::bit_cast<uint32_t>(value)) * kOddScramble, 29);
}

void LayoutComponent::OnEnabled() {
  PerGame<LayoutSystem>().Watch(*this);
  Layout::MarkDirty(Object());
}

void LayoutComponent::OnDisabled() {
  // Has to pair with the Watch in OnEnabled, since the list holds bare pointers.
  PerGame<LayoutSystem>().Unwatch(*this);
  Layout::MarkDirty(Object());
}

}  // namespace lf
