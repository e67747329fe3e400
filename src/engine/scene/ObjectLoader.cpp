/*
 * Builds objects in two passes. Apply makes the objects and components and queues their values in
 * pendings; ReadMembers or ReadSomeMembers then reads the queue in order and finishes each touched
 * component once. The order of the queue decides who wins: a base comes before the node that uses
 * it, and an object's "set" after its children, so the later value overwrites the earlier.
 */
#include "engine/scene/ObjectLoader.h"

#include <cctype>
#include <cstdint>
#include <unordered_set>

#include "engine/assets/ContentFiles.h"
#include "engine/reflect/Type.h"
#include "engine/scene/ObjectPaths.h"
#include "engine/scene/RectTransform.h"

namespace lf {
namespace {

const ContentNode& BaseFile(const ContentNode& base) {
  const std::string address = "templates/" + base.AsString();
  if (!ContentFiles::Exists(address + ".json")) base.Fail(Format("there is no template \"{}\"", base.AsString()));
  return ContentFiles::Json(address);
}

enum class Shape { Unsaid, Plain, Rect };

// A node's own "rect" or "Transform" decides before its base. With a base the answer is never
// Unsaid: a base that says neither counts as Plain, so only a node without a base can go on to
// fill its parent.
Shape ShapeOf(const ContentNode& node, size_t depth = 0) {
  if (node.Find("rect")) return Shape::Rect;
  if (node.Find("Transform")) return Shape::Plain;
  const std::optional<ContentNode> base = node.Find("base");
  if (!base) return Shape::Unsaid;
  if (depth > ObjectLoader::kDeepestNesting) base->Fail("the bases go round in a circle");
  return ShapeOf(BaseFile(*base), depth + 1) == Shape::Rect ? Shape::Rect : Shape::Plain;
}

// Without a name, the last piece of the address serves: "enemies/Bat" gives "Bat". With no slash,
// rfind gives npos, and npos + 1 wraps to 0, which keeps the whole.
std::string NameOf(const ContentNode& node, bool isFileRoot) {
  if (const auto name = node.Find("name")) return name->AsString();
  const auto base = node.Find("base");
  const std::string& address = base && !isFileRoot ? base->AsString() : node.Address();
  return address.substr(address.rfind('/') + 1);
}

}  // namespace

SceneObject& ObjectLoader::Build(const ContentNode& node, SceneObject& parent) {
  return BuildChild(node, parent, nullptr);
}

void ObjectLoader::BuildInto(const ContentNode& node, SceneObject& object) { Apply(node, object, object); }

SceneObject& ObjectLoader::BuildChild(const ContentNode& node, SceneObject& parent, SceneObject* fileRoot) {
  const Shape shape = ShapeOf(node);
  const bool fillsParent = shape == Shape::Unsaid && parent.FindRect();
  SceneObject& object = parent.AddInactiveChild(NameOf(node, !fileRoot), shape == Shape::Rect || fillsParent);
  if (fillsParent) object.GetRect().SetAnchors(Vec2(0.f), Vec2(1.f));
  object.isActiveSelf = true;
  object.layer = parent.layer;
  Apply(node, object, fileRoot ? *fileRoot : object);
  return object;
}

void ObjectLoader::Apply(const ContentNode& node, SceneObject& object, SceneObject& fileRoot) {
  // The depth counts nested calls through bases and children alike, so a template that contains
  // itself ends in an error instead of endless recursion.
  if (++depth > kDeepestNesting) node.Fail("the templates contain one another");
  if (const auto layer = node.Find("layer")) {
    for (Transform* below : object.GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
      below->Object().layer = layer->AsInt();
    }
  }
  if (const auto base = node.Find("base")) Apply(BaseFile(*base), object, object);

  const ContentNode scoped = node.InScope({&object, &fileRoot});
  for (auto& [key, value] : scoped.Entries()) {
    if (key == "name" || key == "base" || key == "children" || key == "set") continue;
    const bool isComponent = !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
    Component* component = isComponent ? &FindOrAddComponent(object, key, value) : nullptr;
    // A rect is not added here but must exist already; the assignment in the condition makes it
    // the component that reads this value.
    if (key == "rect" && !(component = object.FindRect())) value.Fail("the object that this changes has no rect");
    pendings.push_back({key, std::move(value), component});
  }
  if (const auto children = node.Find("children")) ApplyChildren(*children, object, fileRoot);
  if (const auto set = scoped.Find("set")) pendings.push_back({"set", *set});
  --depth;
}

void ObjectLoader::ApplyChildren(const ContentNode& list, SceneObject& object, SceneObject& fileRoot) {
  // Taken before the loop, so entries match only children that were there already, such as those
  // of a base; two new entries of one name make two children.
  const std::vector<SceneObject*> inherited = object.Children();
  for (const ContentNode& child : list.Items()) {
    const auto same = std::ranges::find(inherited, NameOf(child, false), &SceneObject::name);
    if (same != inherited.end()) {
      Apply(child, **same, fileRoot);
    } else {
      BuildChild(child, object, &fileRoot);
    }
  }
}

Component& ObjectLoader::FindOrAddComponent(SceneObject& object, const std::string& key, const ContentNode& where) {
  const TypeInfo* type = TypeInfo::Find(std::string_view(key).substr(0, key.find('#')));
  if (!type || !type->IsA(TypeOf<Component>())) where.Fail(Format("unknown component \"{}\"", key));
  if (Component* existing = FindComponentByName(object, key)) return *existing;
  if (!type->CanCreate() || type->IsA(TypeOf<Transform>())) where.Fail(Format("a {} cannot be added", type->name));
  return object.AttachSilently(Component::Create(*type));
}

void ObjectLoader::ReadMembers() { ReadSomeMembers(SIZE_MAX); }

// With five members waiting and `most` = 2, nextPending goes to 2, 4 and 5, and the calls answer
// false, false and true. An empty queue is finished at once. The queue is cleared only at the end,
// so indices and counts hold from one call to the next.
bool ObjectLoader::ReadSomeMembers(size_t most) {
  for (size_t read = 0; read < most && nextPending < pendings.size(); ++read) Read(pendings[nextPending++]);
  if (nextPending < pendings.size()) return false;
  pendings.clear();
  nextPending = 0;

  std::unordered_set<Component*> finished;
  for (const auto& [component, node] : std::exchange(touched, {})) {
    // A component named by both a base and the node that uses it was touched twice; it finishes
    // once, with the node that was read first.
    if (finished.insert(component).second) AnyObject::Of(*component).FinishReading(node);
  }
  return true;
}

void ObjectLoader::Read(const Pending& pending) {
  SceneObject& object = *pending.value.GetScope().holder;
  if (pending.component) {
    AnyObject::Of(*pending.component).Read(pending.value);
    touched.emplace_back(pending.component, pending.value);
  } else if (pending.key == "set") {
    for (const auto& [path, value] : pending.value.Entries()) {
      const MemberTarget target = ResolveMember(object, path, value);
      target.member->Read(target.object.address, value);
    }
  } else {
    for (const AnyObject target : {AnyObject::Of(object), AnyObject::Of(object.GetTransform())}) {
      if (const Member* member = target.type->FindMember(pending.key))
        return member->Read(target.address, pending.value);
    }
    pending.value.Fail("an object has no such member (a component's name starts with a capital)");
  }
}

}  // namespace lf
