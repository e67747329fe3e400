/*
 * Finds what a path in content means: an object, a component, a member, a method, or a part folded
 * into a component. Folded parts are looked for only when the search for an object finds nothing.
 * ResolveNamed splits off the name after the last dot, collects Candidates and takes the first
 * whose type knows the name. ReadReference and ReadBoundCalls resolve paths from the holder and
 * root in the node's scope, and what they find is noted so that IsNoted can tell what is referred
 * to.
 */
#include "engine/scene/ObjectPaths.h"

#include <charconv>

#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/scene/FoldedParts.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

constexpr size_t npos = std::string_view::npos;

// Breadth first: the whole path is tried from every object of a level before the next level is
// looked at, so the shallowest start wins. Two matches from one level are an error rather than a
// choice by child order.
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
  // "../Arm" drops three characters and leaves "Arm"; ".." has only two, so min keeps substr
  // within range and leaves an empty path. Passing null as top keeps the rest of the search below
  // that parent.
  if (path == ".." || path.starts_with("../")) {
    return start.Parent() ? FindObject(*start.Parent(), path.substr(std::min<size_t>(3, path.size())), where, nullptr)
                          : nullptr;
  }
  // With a top, the search widens one parent at a time, so a match near start wins over one
  // elsewhere. Without it only what start leads to counts. The top is no child of anything
  // searched here, hence the test of its own name.
  for (SceneObject* from = &start; from; from = from->Parent()) {
    if (SceneObject* found = FindBelow(*from, path, where)) return found;
    if (!top) return nullptr;
    if (from == top) return top->name == path ? from : nullptr;
  }
  // The top of a scene is hidden from Parent().
  return FindBelow(const_cast<SceneObject&>(*top), path, where);
}

// A part that was folded into a component of an object.
struct FoldedPart {
  IFoldedParts* holder = nullptr;
  int part = -1;
  Tracked* owner = nullptr;
  explicit operator bool() const { return holder != nullptr; }
};

IFoldedParts* FoldedPartsOf(const SceneObject& object) { return object.GetComponent<IFoldedParts>(); }

// Follows the rest of a path through the parts below `part` (-1 for the holder's own object).
int WalkParts(const IFoldedParts& holder, int part, std::string_view path) {
  // For "Arm/Hand", first is "Arm" and the path becomes "Hand"; on the last name, size + 1
  // overshoots by one and min leaves the path empty. An empty path gives back the part it started
  // from.
  while (!path.empty()) {
    const std::string_view first = path.substr(0, path.find('/'));
    path = path.substr(std::min(first.size() + 1, path.size()));
    int next = -1;
    // Parts come after their parents, so the search can begin just past the current one. Among
    // siblings of one name the first wins.
    for (int i = part + 1; i < holder.FoldedCount() && next < 0; ++i) {
      if (holder.FoldedParent(i) == part && holder.FoldedName(i) == first) next = i;
    }
    if (next < 0) return -1;
    part = next;
  }
  return part;
}

// The rest of a path from an object that it has already reached: through its children, and into the parts that one of
// them holds. A path that ends at an object gives nothing.
FoldedPart FindPart(SceneObject& at, std::string_view path) {
  if (path.empty()) return {};
  const std::string_view first = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  // Children of one name are tried in turn, since the rest of the path may exist below only one of
  // them. The parts that this object holds itself come last.
  for (int i = 0; i < at.ChildCount(); ++i) {
    if (at.Child(i)->name != first) continue;
    if (const FoldedPart found = FindPart(*at.Child(i), rest)) return found;
  }
  IFoldedParts* holder = FoldedPartsOf(at);
  const int part = holder ? WalkParts(*holder, -1, path) : -1;
  return part >= 0 ? FoldedPart{holder, part, dynamic_cast<Tracked*>(holder)} : FoldedPart{};
}

// Gives 1 for a part straight below the holder, the same step that a child object of the holder
// would count.
int DepthOf(const IFoldedParts& holder, int part) {
  int depth = 0;
  for (; part >= 0; part = holder.FoldedParent(part)) ++depth;
  return depth;
}

// A part whose first name is at any depth below `start`, as FindBelow finds objects, with its depth counted as that of
// an object. The shallowest wins; a tie is an error.
FoldedPart FindPartBelow(SceneObject& start, std::string_view path, const ContentNode& whereNode, int& depth) {
  const std::string_view first = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  FoldedPart best;
  depth = -1;
  int objectDepth = 0;
  // This does not stop at the first find, because parts have depths of their own: a part three
  // deep in a holder on start counts 3, while one straight below a holder on a child of start
  // counts 2 and is met later.
  for (std::vector<SceneObject*> level{&start}; !level.empty(); ++objectDepth) {
    std::vector<SceneObject*> nextLevel;
    const auto consider = [&](const FoldedPart& part, int found, const SceneObject& where) {
      if (!part) return;
      if (found == depth) whereNode.Fail(Format("\"{}\" could be either of two parts below {}", path, where.Path()));
      if (depth < 0 || found < depth) {
        best = part;
        depth = found;
      }
    };
    for (SceneObject* object : level) {
      for (SceneObject* child : object->Children()) {
        nextLevel.push_back(child);
        if (child->name == first) consider(FindPart(*child, rest), objectDepth + 1, *object);
      }
      IFoldedParts* holder = FoldedPartsOf(*object);
      for (int i = 0; holder && i < holder->FoldedCount(); ++i) {
        if (holder->FoldedName(i) != first) continue;
        const int part = WalkParts(*holder, i, rest);
        if (part >= 0)
          consider({holder, part, dynamic_cast<Tracked*>(holder)}, objectDepth + DepthOf(*holder, i), *object);
      }
    }
    level = std::move(nextLevel);
  }
  return best;
}

// As FindObject, for a part: what a path names when no object answers to it.
FoldedPart FindFoldedPart(SceneObject& start, std::string_view path, const ContentNode& where, const SceneObject* top) {
  if (path.empty() || path == "." || path == ".." || path.starts_with("../")) return {};
  for (SceneObject* from = &start; from; from = from->Parent()) {
    int depth = -1;
    const FoldedPart found = FindPartBelow(*from, path, where, depth);
    if (found || !top || from == top) return found;
  }
  return {};
}

// The owner is what a result belongs to, and the object is where the name is looked up. They are
// the same thing except for a folded part, whose owner is its holder.
struct Candidate {
  Tracked* owner;
  AnyObject object;
};

// What "A/B.name" could mean, likeliest first: the component B of A, then the object A/B, its Transform, and its
// other components; or a part that was folded, as B, or as A/B.
std::vector<Candidate> Candidates(SceneObject& start, std::string_view path, const ContentNode& where,
                                  const SceneObject* top) {
  std::vector<Candidate> candidates;
  // For "Arm/Sprite", last is "Sprite" and the holder is sought at "Arm". Without a slash, npos +
  // 1 wraps to 0, so last is the whole path and the holder path is empty.
  const size_t slash = path.rfind('/');
  const std::string_view last = path.substr(slash + 1);
  const std::string_view holderPath = slash == npos ? "" : path.substr(0, slash);
  if (TypeInfo::Find(last.substr(0, last.find('#')))) {
    SceneObject* holder = FindObject(start, holderPath, where, top);
    if (const FoldedPart part = holder ? FoldedPart{} : FindFoldedPart(start, holderPath, where, top)) {
      if (const auto shown = part.holder->FoldedAs(part.part, last)) candidates.push_back({part.owner, *shown});
    } else if (Component* component = holder ? FindComponentByName(*holder, last) : nullptr) {
      candidates.push_back({component, AnyObject::Of(*component)});
    }
  }
  // An object may bear the name of a type. If the component was found, an object at that exact
  // path from start still follows as second choice, for names that the component lacks. Otherwise
  // the whole path is read as that of an object or part below.
  if (!candidates.empty()) {
    if (SceneObject* object = start.Find(path)) {
      candidates.push_back({object, AnyObject::Of(*object)});
      for (const auto& component : object->Components())
        candidates.push_back({component.get(), AnyObject::Of(*component)});
    }
    return candidates;
  }
  SceneObject* object = FindObject(start, path, where, top);
  if (const FoldedPart part = object ? FoldedPart{} : FindFoldedPart(start, path, where, top)) {
    candidates.push_back({part.owner, *part.holder->FoldedAs(part.part, "")});
  } else if (object) {
    candidates.push_back({object, AnyObject::Of(*object)});
    for (const auto& component : object->Components())
      candidates.push_back({component.get(), AnyObject::Of(*component)});
  }
  if (candidates.empty()) where.Fail(Format("there is no \"{}\" below {}", path, start.Path()));
  return candidates;
}

template <class Find>
auto ResolveNamed(SceneObject& start, std::string_view path, const ContentNode& where, const SceneObject* top,
                  Find find) {
  // The last dot counts, since the path itself may hold dots: "../Arm.layer" splits into "../Arm"
  // and "layer".
  const size_t dot = path.rfind('.');
  if (dot == npos) where.Fail(Format("\"{}\" should read Path/Component.name", path));
  const std::vector<Candidate> candidates = Candidates(start, path.substr(0, dot), where, top);
  for (const Candidate& candidate : candidates) {
    const TypeInfo* type = candidate.object.type;
    if (const auto* found = type ? (type->*find)(path.substr(dot + 1)) : nullptr) {
      return std::tuple(candidate.owner, candidate.object, found);
    }
  }
  where.Fail(Format("{} has no \"{}\"", candidates.front().owner->DebugName(), path.substr(dot + 1)));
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
  // "Sprite#2" starts the count at 2: the first match takes it to 1, the second to 0 and is
  // returned. Without a number, or with one that cannot be read, it stays 1 and the first match is
  // taken. Components of derived types count as matches.
  if (hash != npos) std::from_chars(name.data() + hash + 1, name.data() + name.size(), ordinal);

  const TypeInfo* type = TypeInfo::Find(name.substr(0, hash));
  for (const auto& component : object.Components()) {
    if (type && component->IsA(*type) && --ordinal == 0) return component.get();
  }
  return nullptr;
}

MemberTarget ResolveMember(SceneObject& start, std::string_view path, const ContentNode& where,
                           const SceneObject* top) {
  const auto [owner, object, member] = ResolveNamed(start, path, where, top, &TypeInfo::FindMember);
  return {owner, object, member};
}

BoundCall ResolveCall(SceneObject& start, std::string_view path, const ContentNode* argument, const ContentNode& where,
                      const SceneObject* top) {
  const auto [owner, object, method] = ResolveNamed(start, path, where, top, &TypeInfo::FindMethod);
  // Only a folded part has an address other than its owner's. Invoke calls the method on the
  // target itself, so it could not reach a part.
  if (object.address != AnyObject::Of(*owner).address)
    where.Fail(Format("\"{}\" is a part, which has no methods", path));
  ContentReferences::Note(owner);
  if (argument && !method->parameter) argument->Fail(Format("{} takes no argument", method->name));
  return {owner, method, argument ? method->parameter->Parse(*argument) : std::any()};
}

namespace ContentReferences {
namespace {
struct Noted {
  int depth = 0;
  std::unordered_set<const Tracked*> targets;
};
}  // namespace

Noting::Noting() { ++PerGame<Noted>().depth; }
Noting::~Noting() {
  Noted& noted = PerGame<Noted>();
  if (--noted.depth == 0) noted.targets.clear();
}
void Note(const Tracked* target) {
  Noted& noted = PerGame<Noted>();
  // Outside any Noting nothing is kept, so the set does not grow when nobody will clear it.
  if (noted.depth > 0) noted.targets.insert(target);
}
bool IsNoted(const Tracked* target) { return PerGame<Noted>().targets.contains(target); }
}  // namespace ContentReferences

void BoundCall::Invoke(const std::any& eventArgument) const {
  if (!target) return;
  // An argument written in the content takes precedence over what the event passes.
  Guarded(target,
          [&] { method->Invoke(AnyObject::Of(*target).address, argument.has_value() ? argument : eventArgument); });
}

Tracked* detail::ReadReference(const ContentNode& node, bool (*fits)(Tracked*), const std::type_info& wanted) {
  const std::string_view text = node.AsString();
  const std::string_view path = text.substr(0, text.find(':'));
  SceneObject& object = path.starts_with('@') ? ReadTemplate(node, path.substr(1))
                                              : ResolveObject(Holder(node), path, node, node.GetScope().root.Get());

  // A shorter path means that there was a colon: for "Arm:Sprite" the path is "Arm" and the name
  // starts at 3 + 1. Then only that component will do. Without a colon the object itself is tried
  // first, then its components in order.
  if (path.size() < text.size()) {
    Component* named = FindComponentByName(object, text.substr(path.size() + 1));
    if (named && fits(named)) return ContentReferences::Note(named), named;
  } else {
    if (fits(&object)) return ContentReferences::Note(&object), &object;
    for (const auto& component : object.Components()) {
      if (fits(component.get())) return ContentReferences::Note(component.get()), component.get();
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
    // Copying the std::any copied its value as it was, without regard to clones. So the value is
    // taken out, a fresh one of the parameter's type is put in its place, and the type's own copy
    // fills that with the clones at hand.
    std::any original = std::exchange(call.argument, type.make());
    type.copy(type.unbox(original), type.unbox(call.argument), clones);
  }
  return copies;
}

}  // namespace lf
