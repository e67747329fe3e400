// How content names objects, components, members and methods. Each function fails at `where` when the name leads
// nowhere.
//
// An object path is names joined by "/". Its first name may be at any depth: the shallowest wins, and a tie is an
// error. "." is the object itself and ".." its parent. "BoxCollider#2" is the second component of that type.
#pragma once

#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace lf {

class Component;
class SceneObject;

// Below `start` first; then, if `top` is given, below each object above it as far as `top`.
SceneObject& ResolveObject(SceneObject& start, std::string_view path, const ContentNode& where,
                           const SceneObject* top = nullptr);

// Null when the object has none, or the name is no type's.
Component* FindComponentByName(const SceneObject& object, std::string_view name);

struct MemberTarget {
  // The component or object that has the member. Do not use `object` once this is gone.
  Ref<Tracked> owner;
  AnyObject object;
  const Member* member = nullptr;
};

// "Wing/SpriteRenderer.color", or without the component for the members of the object and its Transform:
// "Wing.angle", "Wing.active", ".scale".
MemberTarget ResolveMember(SceneObject& start, std::string_view path, const ContentNode& where,
                           const SceneObject* top = nullptr);

// "Shop/ShopController.OnEnterEnd", written like a member. `argument` may be null.
BoundCall ResolveCall(SceneObject& start, std::string_view path, const ContentNode* argument, const ContentNode& where,
                      const SceneObject* top = nullptr);

}  // namespace lf
