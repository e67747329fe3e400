/*
 * Turns the plug-in's values and calls into log text. NativeText visits a value with Printer,
 * whose list and object overloads come back through NativeText and NativeCallText, so nested
 * values print by recursion.
 */
#include "platform/NativePlugin.h"

#include "engine/core/Log.h"

namespace lf {
namespace {

template <class Items, class Print>
std::string CommaSeparated(const Items& items, Print print) {
  std::string text;
  // An empty text marks the first item, which gets no comma. That works because no value prints as
  // nothing: even an empty string gives its two quotes.
  for (const auto& item : items) text += (text.empty() ? "" : ", ") + print(item);
  return text;
}

struct Printer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  std::string operator()(int32_t number) const { return std::to_string(number); }
  std::string operator()(int64_t number) const { return Format("{}L", number); }
  std::string operator()(const std::string& text) const { return Format("\"{}\"", text); }
  std::string operator()(const NativeList& list) const { return Format("[{}]", CommaSeparated(list, NativeText)); }
  std::string operator()(const std::shared_ptr<NativeProxy>& proxy) const {
    return proxy ? Format("<{}>", proxy->InterfaceName()) : "null";
  }
  std::string operator()(const NativeObject& object) const {
    const auto print = [](const NativeObject::Call& call) { return NativeCallText(call.method, call.arguments); };
    // Doubled braces stand for literal ones, so the calls end up inside one pair.
    return Format("{}{{{}}}", object.className, CommaSeparated(object.calls, print));
  }
};

}  // namespace

std::string NativeText(const NativeValue& value) { return std::visit(Printer{}, value.value); }

std::string NativeCallText(std::string_view method, const NativeList& arguments) {
  return Format("{}({})", method, CommaSeparated(arguments, NativeText));
}

}  // namespace lf
