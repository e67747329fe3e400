/*
 * Copies templates on demand and takes the copies back in two stages. A copy that leaves is moved
 * under the holder and queued; RecoveryViewElement later switches it off and files it as idle
 * under its template's id, where the next request finds it. A unique template has one instance
 * that skips both queues. ViewElementRequestedPool sits on top: it borrows copies from the
 * controller's pool, shows them and remembers which are out.
 */
#include "view/elements/ViewElementPools.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "view/QueueExtension.h"
#include "view/ViewController.h"
#include "view/ViewSystemLog.h"

namespace lf {
namespace {

const RegisterTypes<ViewElementPool, ViewElementRuntimePool> registered;

using ElementQueue = std::deque<Ref<ViewElement>>;

bool Contains(const ElementQueue& queue, const ViewElement& element) {
  return std::ranges::find(queue, &element, &Ref<ViewElement>::Get) != queue.end();
}

// Skips the destroyed ones, and gives null when none is left.
ViewElement* TakeOldest(ElementQueue& queue) {
  ViewElement* element = nullptr;
  for (; !element && !queue.empty(); queue.pop_front()) element = queue.front().Get();
  return element;
}

}  // namespace

void ViewElementPool::Follow(Canvas& screenCanvas) {
  canvas = &screenCanvas;
  CopyCanvasSize();
}

void ViewElementPool::CopyCanvasSize() {
  if (!canvas) return;
  const Vec2 size = canvas->GetRect().SizeDelta();
  if (GetRect().SizeDelta() != size) GetRect().SetSizeDelta(size);
}

ViewElement& ViewElementRuntimePool::MakeCopy(const ViewElement& source) {
  ViewElement& copy = *Instantiate(source, &hierachyPool->Object());
  copy.Object().SetActive(false);
  copy.Object().name = source.Object().name;
  copy.PoolKey = source.InstanceId();
  return copy;
}

ViewElement& ViewElementRuntimePool::RequestViewElement(const ViewElement& source) {
  if (source.IsUnique) {
    // The reference is null before the first request and after the instance was destroyed; either
    // way a new copy takes its place.
    Ref<ViewElement>& instance = uniqueVeDicts[source.InstanceId()];
    if (!instance) instance = &MakeCopy(source);
    return *instance;
  }
  // Looking up by index also creates an empty queue for a new template. RecoveryViewElement needs
  // that entry to accept the copy later.
  ViewElement* idle = TakeOldest(veDicts[source.InstanceId()]);
  if (!idle) return MakeCopy(source);
  ++idle->useCount;
  // A layout that held it last has moved its anchors.
  if (const auto* authored = source.GetComponent<RectTransform>()) {
    idle->GetRect().SetAnchors(authored->AnchorMin(), authored->AnchorMax());
  }
  return *idle;
}

ViewElement* ViewElementRuntimePool::PrewarmUniqueViewElement(const ViewElement& source) {
  if (!source.IsUnique) {
    ViewSystemLog::LogWarning("The ViewElement trying to Prewarm is not an unique ViewElement");
    return nullptr;
  }
  if (uniqueVeDicts.contains(source.InstanceId())) {
    ViewSystemLog::LogWarning(Format("ViewElement {} has been prewarmed", source.Object().name));
  }
  return &RequestViewElement(source);
}

bool ViewElementRuntimePool::IsIdle(const ViewElement& element) const {
  const auto idle = veDicts.find(element.PoolKey);
  return idle != veDicts.end() && Contains(idle->second, element);
}

void ViewElementRuntimePool::QueueViewElementToRecovery(ViewElement& element) {
  element.Object().SetParent(&hierachyPool->Object(), Keep::LocalPlacement);
  if (element.IsUnique) {
    RecoveryViewElement(element);
  } else if (!Contains(recycleQueue, element) && !IsIdle(element)) {
    // A copy that was queued or idle twice could be handed to two users at the same time, hence
    // the two tests.
    recycleQueue.emplace_back(&element);
  }
}

void ViewElementRuntimePool::RecoveryViewElement(ViewElement& element) {
  if (!element.IsUnique && !veDicts.contains(element.PoolKey)) {
    ViewSystemLog::LogWarning(Format("Cannot find pool of ViewElement {}, Destroy directly.", element.Object().name),
                              &element);
    return DestroyComponent(&element);
  }
  element.Object().SetActive(false);
  if (!element.IsUnique && !IsIdle(element)) veDicts[element.PoolKey].emplace_back(&element);
}

// Without this, an element on show could be switched off by the recovery routine or handed to
// another user. The idle test comes first because indexing would create a queue for an unknown
// key.
void ViewElementRuntimePool::Withdraw(ViewElement& element) {
  QueueExtension::Remove(recycleQueue, &element);
  if (IsIdle(element)) QueueExtension::Remove(veDicts[element.PoolKey], &element);
}

RoutineHandle ViewElementRuntimePool::RecoveryQueuedViewElement(bool force) {
  return StartRoutine(RecoveryQueuedViewElementRunner(force));
}

Routine ViewElementRuntimePool::RecoveryQueuedViewElementRunner(bool force) {
  // Twelve queued copies take three frames, as 5, 5 and 2; forced, the batch is 12 and one pass
  // files them. Destroyed entries do not use up the batch, and TakeOldest gives null once the
  // queue is empty.
  const size_t batch = force ? recycleQueue.size() : kMaxRecoveryPerFrame;
  while (!recycleQueue.empty()) {
    for (size_t i = 0; i < batch; ++i) {
      if (ViewElement* element = TakeOldest(recycleQueue)) RecoveryViewElement(*element);
    }
    co_await NextFrame();
  }
}

ViewElement* ViewElementRequestedPool::Request(SceneObject& root) {
  ViewElement& element = ViewController::Instance().runtimePool->RequestViewElement(*source);
  element.ChangePage(true, &root);
  viewElementQueue.emplace_back(&element);
  return &element;
}

void ViewElementRequestedPool::RecoveryAll(bool ignoreTransition) {
  while (!viewElementQueue.empty()) Recovery(viewElementQueue.front(), ignoreTransition);
}

void ViewElementRequestedPool::Recovery(Ref<ViewElement> element, bool ignoreTransition) {
  // The element is passed by value because RecoveryAll hands in the front entry, which this line
  // removes. It must go even when it is destroyed, or that loop would not end.
  QueueExtension::Remove(viewElementQueue, element);
  if (!element) return;
  element->ChangePage(false, nullptr, 0.f, 0.f, 0.f, ignoreTransition);
  if (recoveryAction) recoveryAction(*element);
}

}  // namespace lf
