// Elements are never made for one show. These pools copy templates on demand and take the copies back.
#pragma once

#include <deque>
#include <unordered_map>

#include "foundation/TransformCacheBase.h"
#include "view/elements/ViewElement.h"

namespace lf {

class Canvas;

// Holds the elements that are not on a page. It is on no canvas, so they are neither drawn nor hit, but it has the
// canvas's size, so they keep their layout.
class ViewElementPool : public TransformCacheBase {
 public:
  void Follow(Canvas& screenCanvas);

 private:
  void OnFrame() override { CopyCanvasSize(); }
  void CopyCanvasSize();

  Ref<Canvas> canvas;
};

// The page controller's pool of all elements. One that has left is first queued, and filed as idle at the next change
// of page, a few in each frame.
class ViewElementRuntimePool : public Component {
 public:
  static constexpr size_t kMaxRecoveryPerFrame = 5;

  void Init(ViewElementPool& holder) { hierachyPool = &holder; }

  // A copy that is switched off, or the one instance of a unique template wherever it is.
  ViewElement& RequestViewElement(const ViewElement& source);
  // Null for a template that is not unique.
  ViewElement* PrewarmUniqueViewElement(const ViewElement& source);
  // Whether the unique element has its instance already.
  bool HasUnique(const ViewElement& source) const { return uniqueVeDicts.contains(source.InstanceId()); }

  void QueueViewElementToRecovery(ViewElement& element);
  // Files it at once.
  void RecoveryViewElement(ViewElement& element);
  // No handle when nothing is queued. `force` files all in one frame.
  RoutineHandle RecoveryQueuedViewElement(bool force = false);
  // For an element that is shown again without having been requested.
  void Withdraw(ViewElement& element);

 private:
  ViewElement& MakeCopy(const ViewElement& source);
  bool IsIdle(const ViewElement& element) const;
  Routine RecoveryQueuedViewElementRunner(bool force);

  Ref<ViewElementPool> hierachyPool;
  // Both by the instance id of the template.
  std::unordered_map<int, std::deque<Ref<ViewElement>>> veDicts;
  std::unordered_map<int, Ref<ViewElement>> uniqueVeDicts;
  std::deque<Ref<ViewElement>> recycleQueue;
};

// Fills a list with copies of one template, which must not be unique, and takes them back.
class ViewElementRequestedPool {
 public:
  ViewElementRequestedPool() = default;
  // `recoveryAction` is called with each element that is taken back.
  explicit ViewElementRequestedPool(Ref<ViewElement> source, std::function<void(ViewElement&)> recoveryAction = {})
      : source(std::move(source)), recoveryAction(std::move(recoveryAction)) {}

  // Shown as the last child of `root`. Never null.
  ViewElement* Request(SceneObject& root);
  ViewElement* Request(const Ref<SceneObject>& root) { return Request(*root); }
  // Fails when the element has no T.
  template <class T, class Root>
  T* Request(Root&& root) {
    return &Request(root)->Object().template RequireComponent<T>();
  }

  void RecoveryAll(bool ignoreTransition = true);
  void Recovery(Ref<ViewElement> element, bool ignoreTransition = true);
  int GetCurrentInUseViewElementCount() const { return static_cast<int>(viewElementQueue.size()); }

 private:
  Ref<ViewElement> source;
  std::function<void(ViewElement&)> recoveryAction;
  std::deque<Ref<ViewElement>> viewElementQueue;
};

}  // namespace lf
