// The answers of the native dialogs. The plug-in may give them on a thread of its own, so each is passed on to the
// main thread. Make them on the main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/NativePlugin.h"

namespace lf {

class MainThreadQueue;

class QVDialogCallback : public NativeProxy {
 public:
  QVDialogCallback(Callback<> onPositive, Callback<> onNegative);

  std::string_view InterfaceName() const override { return "com.Ombrix.AndroidNative.QVDialogCallback"; }
  void Invoke(std::string_view method, const NativeList& arguments) override;

 private:
  MainThreadQueue& queue;
  Callback<> onPositive;
  Callback<> onNegative;
};

class QVDatePickerCallback : public NativeProxy {
 public:
  explicit QVDatePickerCallback(Callback<const std::string&> onResult);

  std::string_view InterfaceName() const override { return "com.Ombrix.AndroidNative.QVDatePickerCallback"; }
  void Invoke(std::string_view method, const NativeList& arguments) override;

 private:
  MainThreadQueue& queue;
  Callback<const std::string&> onResult;
};

}  // namespace lf
