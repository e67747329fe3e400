/*
 * Turns a named call from the plug-in into work for the main thread: Invoke compares the method
 * name and queues the matching callback, and a name it does not know is ignored.
 */
#include "services/native/NativeCallbacks.h"

#include "foundation/MainThreadQueue.h"

namespace lf {

QVDialogCallback::QVDialogCallback(Callback<> onPositive, Callback<> onNegative)
    : queue(MainThreadQueue::Instance()), onPositive(std::move(onPositive)), onNegative(std::move(onNegative)) {}

void QVDialogCallback::Invoke(std::string_view method, const NativeList&) {
  if (method == "onPositiveButtonClick") queue.Enqueue(onPositive);
  if (method == "onNegativeButtonClick") queue.Enqueue(onNegative);
}

QVDatePickerCallback::QVDatePickerCallback(Callback<const std::string&> onResult)
    : queue(MainThreadQueue::Instance()), onResult(std::move(onResult)) {}

void QVDatePickerCallback::Invoke(std::string_view method, const NativeList& arguments) {
  if (method != "onResultClick") return;
  // The date is copied out now, because the lambda runs later, when the argument list may be gone.
  const auto deliver = [callback = onResult, date = arguments.at(0).As<std::string>()] { callback(date); };
  queue.Enqueue({onResult.GetOwner(), deliver});
}

}  // namespace lf
