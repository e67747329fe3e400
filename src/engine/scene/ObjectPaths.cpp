#include "engine/scene/ObjectPaths.h"

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

constexpr size_t npos = std::string_view::npos;

SceneObject* FindBelow(SceneObject& start, std::string_view path, const ContentNode& where) {
  for (std::vector<SceneObject*> level{&start}; !level.empty();) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> nextLevel;
    for (SceneObject* object : level) {
      if (SceneObject* match = object->Find(path)) {
        if (found) where.Fail(Format("\"{}\" could be {} or {}", path, found->Path(), match->Path()));
        found = match;
      }
      for (SceneObject* child : object->Children()) nextLevel.push_back(child);
    }
    if (found) return found;
    level = std::move(nextLevel);
  }
  return nullptr;
}

SceneObject* FindObject(SceneObject& start, std::string_view path, const ContentNode& where, const SceneObject* top) {
  if (path == ".") return &start;
  if (path == ".." || path.starts_with("../")) {
    return start.Parent() ? FindObject(*start.Parent(), path.substr(std::min<size_t>(3, path.size())), where, nullptr)
                          : nullptr;
  }
  for (SceneObject* from = &start; from; from = from->Parent()) {
    if (SceneObject* found = FindBelow(*from, path, where)) return found;
    if (!top) return nullptr;
    if (from == top) return top->name == path ? from : nullptr;
  }
  // The top of a scene is hidden from Parent().
  return FindBelow(const_cast<SceneObject&>(*top), path, where);
}

// What "A/B.name" could mean, likeliest first: the component B of A, then the object A/B, its Transform, and its
// other components.
std::vector<Tracked*> Candidates(SceneObject& start, std::string_view path, const ContentNode& where,
                                 const SceneObject* top) {
  std::vector<Tracked*> candidates;
  const size_t slash = path.rfind('/');
  const std::string_view last = path.substr(slash + 1);
  if (TypeInfo::Find(last.substr(0, last.find('#')))) {
    const SceneObject* holder = FindObject(start, slash == npos ? "" : path.substr(0, slash), where, top);
    if (Component* component = holder ? FindComponentByName(*holder, last) : nullptr) candidates.push_back(component);
  }
  if (SceneObject* object = candidates.empty() ? FindObject(start, path, where, top) : start.Find(path)) {
    candidates.push_back(object);
    for (const auto& component : object->Components()) candidates.push_back(component.get());
  }
  if (candidates.empty()) where.Fail(Format("there is no \"{}\" below {}", path, start.Path()));
  return candidates;
}

template <class Find>
auto ResolveNamed(SceneObject& start, std::string_view path, const ContentNode& where, const SceneObject* top,
                  Find find) {
  const size_t dot = path.rfind('.');
  if (dot == npos) where.Fail(Format("\"{}\" should read Path/Component.name", path));
  const std::vector<Tracked*> candidates = Candidates(start, path.substr(0, dot), where, top);
  for (Tracked* candidate : candidates) {
    const TypeInfo* type = TypeInfo::Find(typeid(*candidate));
    if (const auto* found = type ? (type->*find)(path.substr(dot + 1)) : nullptr) return std::pair(candidate, found);
  }
  where.Fail(Format("{} has no \"{}\"", candidates.front()->DebugName(), path.substr(dot + 1)));
}

SceneObject& ReadTemplate(const ContentNode& node, std::string_view address) {
  try {
    return Assets::Template(address);
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
}

SceneObject& Holder(const ContentNode& node) {
  if (!node.GetScope().holder) node.Fail("no object is near; a template is written \"@address\"");
  return *node.GetScope().holder;
}

}  // namespace

SceneObject& ResolveObject(SceneObject& start, std::string_view path, const ContentNode& where,
                           const SceneObject* top) {
  SceneObject* found = FindObject(start, path, where, top);
  if (!found) where.Fail(Format("there is no \"{}\" near {}", path, start.Path()));
  return *found;
}

Component* FindComponentByName(const SceneObject& object, std::string_view name) {
  const size_t hash = name.find('#');
  int ordinal = 1;
  if (hash != npos) std::from_chars(name.data() + hash + 1, name.data() + name.size(), ordinal);

  const TypeInfo* type = TypeInfo::Find(name.substr(0, hash));
  for (const auto& component : object.Components()) {
    if (type && component->IsA(*type) && --ordinal == 0) return component.get();
  }
  return nullptr;
}

MemberTarget ResolveMember(SceneObject& start, std::string_view path, const ContentNode& where,
                           const SceneObject* top) {
  const auto [owner, member] = ResolveNamed(start, path, where, top, &TypeInfo::FindMember);
  return {owner, AnyObject::Of(*owner), member};
}

BoundCall ResolveCall(SceneObject& start, std::string_view path, const ContentNode* argument, const ContentNode& where,
                      const SceneObject* top) {
  const auto [owner, method] = ResolveNamed(start, path, where, top, &TypeInfo::FindMethod);
  if (argument && !method->parameter) argument->Fail(Format("{} takes no argument", method->name));
  return {owner, method, argument ? method->parameter->Parse(*argument) : std::any()};
}

void BoundCall::Invoke(const std::any& eventArgument) const {
  if (!target) return;
  Guarded(target,
          [&] { method->Invoke(AnyObject::Of(*target).address, argument.has_value() ? argument : eventArgument); });
}

Tracked* detail::ReadReference(const ContentNode& node, bool (*fits)(Tracked*), const std::type_info& wanted) {
  const std::string_view text = node.AsString();
  const std::string_view path = text.substr(0, text.find(':'));
  SceneObject& object = path.starts_with('@') ? ReadTemplate(node, path.substr(1))
                                              : ResolveObject(Holder(node), path, node, node.GetScope().root.Get());

  if (path.size() < text.size()) {
    Component* named = FindComponentByName(object, text.substr(path.size() + 1));
    if (named && fits(named)) return named;
  } else {
    if (fits(&object)) return &object;
    for (const auto& component : object.Components()) {
      if (fits(component.get())) return component.get();
    }
  }
  node.Fail(Format("\"{}\" leads to {}, which has no such {}", text, object.Path(), TypeName(wanted)));
}

std::vector<BoundCall> detail::ReadBoundCalls(const ContentNode& node) {
  std::vector<BoundCall> calls;
  for (const ContentNode& item : node.IsList() ? node.Items() : std::vector{node}) {
    if (item.IsObject()) item.AllowKeys({"call", "arg"});
    const ContentNode path = item.IsObject() ? item["call"] : item;
    const std::optional<ContentNode> argument = item.IsObject() ? item.Find("arg") : std::nullopt;
    calls.push_back(
        ResolveCall(Holder(node), path.AsString(), argument ? &*argument : nullptr, path, node.GetScope().root.Get()));
  }
  return calls;
}

std::vector<BoundCall> detail::CopyBoundCalls(const std::vector<BoundCall>& calls, const CloneMap& clones) {
  std::vector<BoundCall> copies = calls;
  for (BoundCall& call : copies) {
    call.target = CopyValue(call.target, clones);
    if (!call.argument.has_value()) continue;
    const ValueType& type = *call.method->parameter;
    std::any original = std::exchange(call.argument, type.make());
    type.copy(type.unbox(original), type.unbox(call.argument), clones);
  }
  return copies;
}

}  // namespace lf
