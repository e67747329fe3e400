/*
 * Guards the host with a flag: OnDestroyed sets it, and from then on Instance gives null and Run
 * an empty handle, without starting the routine.
 */
#include "foundation/RoutineManager.h"

#include "foundation/easing/EaseUtility.h"

namespace lf {
namespace {

// Kept outside the component, since it must still be readable once the host has been destroyed.
struct HostState {
  bool applicationIsQuitting = false;
};

}  // namespace

RoutineManager* RoutineManager::Instance() {
  if (!PerGame<HostState>().applicationIsQuitting) return &SceneSingleton::Instance();
  Log::Warning("[Singleton] Instance RoutineManager have destroyed (Maybe application quit)");
  return nullptr;
}

RoutineHandle RoutineManager::Run(Routine routine) {
  RoutineManager* host = Instance();
  return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

RoutineHandle RoutineManager::ProgressionTask(float duration, Callback<float> progressAction, EaseStyle easeType) {
  return Run(EaseUtility::To(0.f, 1.f, duration, easeType, std::move(progressAction)));
}

void RoutineManager::OnDestroyed() { PerGame<HostState>().applicationIsQuitting = true; }

}  // namespace lf
