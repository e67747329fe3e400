// The maker's native phone plug-in, reached by static calls: a class name, a method name and positional arguments.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lf {

struct NativeValue;
using NativeList = std::vector<NativeValue>;

// Our side of a native callback interface. The plug-in may call it on a thread of its own.
class NativeProxy {
 public:
  virtual ~NativeProxy() = default;
  virtual std::string_view InterfaceName() const = 0;
  virtual void Invoke(std::string_view method, const NativeList& arguments) = 0;
};

// An object to be built on the native side: its class, then the calls made on it in order.
struct NativeObject {
  struct Call {
    std::string method;
    NativeList arguments;
  };
  std::string className;
  std::vector<Call> calls;
};

// An argument or a result. std::monostate is null.
struct NativeValue {
  using Variant = std::variant<std::monostate, bool, int32_t, int64_t, std::string, NativeList, NativeObject,
                               std::shared_ptr<NativeProxy>>;

  NativeValue() = default;
  template <class T>
    requires(!std::is_same_v<T, NativeValue>)
  NativeValue(T held) : value(std::move(held)) {}

  // Throws when the value is of another type.
  template <class T>
  const T& As() const {
    return std::get<T>(value);
  }

  Variant value;
};

// For logs: 7, 7L, true, "text", null, [1L, 2L], Class{setTitle("x")}, <Interface>.
std::string NativeText(const NativeValue& value);
std::string NativeCallText(std::string_view method, const NativeList& arguments);

class NativePlugin {
 public:
  static std::unique_ptr<NativePlugin> Create();
  virtual ~NativePlugin() = default;

  virtual bool HasClass(std::string_view className) const = 0;
  virtual NativeValue CallStatic(std::string_view className, std::string_view method, const NativeList& arguments) = 0;
};

}  // namespace lf
