/*
 * Applies a page's overrides, event bindings and navigation modes to the members of one element.
 * Targets are resolved by name and cached until their owner is destroyed. An override stores the
 * member's default before it writes, and ResetToDefaultValues writes that back. Bind adds a
 * listener that goes through EventHandler, and ClearAllEvent empties the bound events. A record
 * that fails is logged and the rest still apply, whereas the static Check methods let the error
 * through.
 */
#include "view/elements/ViewRuntimeOverride.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "view/ViewController.h"
#include "view/ViewSystemLog.h"
#include "view/ViewSystemUtilitys.h"

namespace lf {
namespace {

const RegisterTypes<ViewRuntimeOverride> registered;

template <class List, class Apply>
void ForEachRecord(const List& records, const Tracked* context, Apply apply) {
  for (const auto& record : records) {
    try {
      apply(record);
    } catch (const std::exception& error) {
      ViewSystemLog::LogError(error.what(), context);
    }
  }
}

// The member that page data names, also by the engine's stored form of its name ("Title/Text.m_Color"). A member
// of the name as written comes first.
MemberTarget ResolveTarget(SceneObject& element, const std::string& target, const ContentNode& where) {
  try {
    return ResolveMember(element, target, where);
  } catch (const ContentError&) {
    // For "Title/Text.m_Color" the part up to the dot stays and "m_Color" is replaced by its
    // parsed form. If that fails too, the error for the name as written is rethrown.
    const size_t dot = target.rfind('.');
    const std::string name = dot == target.npos ? std::string() : target.substr(dot + 1);
    const std::string parsed = ViewSystemUtilitys::ParseEngineProperty(name);
    if (parsed.empty() || parsed == name) throw;
    try {
      return ResolveMember(element, target.substr(0, dot + 1) + parsed, where);
    } catch (const ContentError&) {
    }
    throw;
  }
}

// Page data gives a colour as a text of hex digits ("F80", "FF000080"), and one that reads as none is opaque black.
Color OverrideColor(const ContentNode& node) {
  // AsColor goes first. A text that it rejects gets a hash sign in front, so "F80" would be tried
  // as "#F80".
  try {
    return node.AsColor();
  } catch (const ContentError&) {
  }
  return Color::FromHex("#" + node.AsString()).value_or(Color::Black());
}

template <class Vector>
void ReadVector(Vector& vector, std::optional<Vector> (*convert)(std::string_view), const ContentNode& node) {
  const std::optional<Vector> read = convert(node.AsString());
  if (!read) node.Fail("expected numbers between commas, such as \"(1.500, 2.000, -3.000)\"");
  vector = *read;
}

// Starts from the member's value, since content may give only a part of it.
std::any ReadValue(SceneObject& element, const MemberTarget& target, const ContentNode& node) {
  const ValueType& type = *target.member->type;
  std::any value = target.member->Get(target.object.address);
  // This points into `value`, so what is read through it is what gets returned. The member itself
  // stays unchanged until a caller sets it.
  void* held = type.unbox(value);
  if (node.IsString() && type.id == typeid(Color)) {
    *static_cast<Color*>(held) = OverrideColor(node);
  } else if (node.IsString() && type.id == typeid(Vec3)) {
    ReadVector(*static_cast<Vec3*>(held), &VectorConvert::StringToVector3, node);
  } else if (node.IsString() && type.id == typeid(Vec2)) {
    ReadVector(*static_cast<Vec2*>(held), &VectorConvert::StringToVector2, node);
  } else {
    type.read(held, node.InScope({&element, &element}));
  }
  return value;
}

void RequirePlainEvent(const MemberTarget& target, const ContentNode& where) {
  if (target.member->type->id != typeid(Event<>)) where.Fail("only an event without arguments can be bound");
}

void ChangeEvent(const MemberTarget& target, const std::function<void(Event<>&)>& change) {
  if (!target.owner) return;
  // The event is read out, changed and written back. GetRaw and SetRaw get a plain address, so the
  // member must be an Event<>, which RequirePlainEvent has to establish beforehand.
  Event<> event;
  target.member->GetRaw(target.object.address, &event);
  change(event);
  target.member->SetRaw(target.object.address, &event);
}

const TypeInfo& ScriptType(const ViewElementEventData& data) {
  const TypeInfo* type = TypeInfo::Find(data.scriptName);
  if (!type || !type->IsA(TypeOf<Component>())) data.place.Fail(Format("unknown component \"{}\"", data.scriptName));
  return *type;
}

const Method& HandlerMethod(const ViewElementEventData& data) {
  const Method* method = ScriptType(data).FindMethod(data.methodName);
  if (!method) data.place.Fail(Format("{} has no method \"{}\"", data.scriptName, data.methodName));
  if (method->parameter && method->parameter->id != typeid(Component*)) {
    data.place.Fail("a handler takes a Component& or nothing");
  }
  return *method;
}

Component* GenerateScriptInstance(const TypeInfo& type) {
  SceneObject* host = Scenes::FindObject(ViewRuntimeOverride::GeneratedScriptInstanceObjectName);
  if (!host) host = SceneObject::Create(ViewRuntimeOverride::GeneratedScriptInstanceObjectName);
  return host->AddComponent(type);
}

}  // namespace

void ViewRuntimeOverride::Check(SceneObject& element, const ViewElementPropertyOverrideData& data) {
  ReadValue(element, ResolveTarget(element, data.target, data.Value), data.Value);
}

void ViewRuntimeOverride::Check(SceneObject& element, const ViewElementEventData& data) {
  RequirePlainEvent(ResolveTarget(element, data.target, data.place), data.place);
  HandlerMethod(data);
}

void ViewRuntimeOverride::Check(SceneObject& element, const ViewElementNavigationData& data) {
  ResolveTarget(element, data.target, data.place);
}

const MemberTarget& ViewRuntimeOverride::Target(const ViewSystemComponentData& data, const ContentNode& where) {
  MemberTarget& target = cachedTargets[data.target];
  // No owner means a new entry or a destroyed target, and both are resolved afresh. If that
  // throws, the empty entry remains and the next use tries again.
  if (!target.owner) target = ResolveTarget(Object(), data.target, where);
  return target;
}

void ViewRuntimeOverride::ApplyOverride(const ViewOverrideList& overrideDatas) {
  ForEachRecord(overrideDatas, this, [this](const ViewElementPropertyOverrideData& data) {
    const MemberTarget& target = Target(data, data.Value);
    // Reading comes before remembering and setting, so a value that cannot be read leaves the
    // member untouched.
    std::any value = ReadValue(Object(), target, data.Value);
    if (target.member->isCopied) {
      RememberDefault(target);
    } else {
      // A preset or an alias works through other members, and does not say which.
      for (const Member& member : target.object.type->members) {
        if (member.isCopied) RememberDefault({target.owner, target.object, &member});
      }
    }
    target.member->Set(target.object.address, std::move(value));
  });
}

void ViewRuntimeOverride::RememberDefault(const MemberTarget& target) {
  const auto known = std::ranges::find_if(templateDefaultFields, [&](const TemplateDefaultField& field) {
    return field.target.owner == target.owner && field.target.member == target.member;
  });
  // For an unknown field this is the index that the push_back below will fill: with two fields
  // stored, the third gets 2.
  currentModifiedField.push_back(known - templateDefaultFields.begin());
  if (known == templateDefaultFields.end()) {
    // Stored on the first override only. Later ones find the entry, so a value set by a page does
    // not become the default.
    templateDefaultFields.push_back({target, target.member->Get(target.object.address)});
  }
}

void ViewRuntimeOverride::ResetToDefaultValues() {
  // The list is emptied before the loop, while the stored defaults stay for later pages. A field
  // listed twice is just set to the same default twice.
  ForEachRecord(std::exchange(currentModifiedField, {}), this, [this](size_t index) {
    const auto& [target, defaultValue] = templateDefaultFields[index];
    if (target.owner) target.member->Set(target.object.address, defaultValue);
  });
}

void ViewRuntimeOverride::SetEvent(const ViewEventList& eventDatas) {
  ForEachRecord(eventDatas, this, [this](const ViewElementEventData& data) { Bind(data); });
}

void ViewRuntimeOverride::Bind(const ViewElementEventData& data) {
  const MemberTarget& target = Target(data, data.place);
  RequirePlainEvent(target, data.place);
  // Keyed by target, so several handlers on one event leave a single entry to clear.
  cachedBoundEvent[data.target] = target;
  const auto listener = [handler = HandlerOf(data), control = dynamic_cast<Component*>(target.owner.Get())] {
    EventHandler(handler, control);
  };
  ChangeEvent(target, [&](Event<>& event) { event.Add(this, listener); });
}

const ViewRuntimeOverride::Handler& ViewRuntimeOverride::HandlerOf(const ViewElementEventData& data) {
  const auto [entry, isNew] = cachedDelegate.try_emplace(data.scriptName + "_" + data.methodName);
  Handler& handler = entry->second;
  if (!isNew && !handler.script.IsDestroyed()) return handler;
  try {
    handler.method = &HandlerMethod(data);
    handler.script = Scenes::FindComponent(ScriptType(data));
    if (!handler.script) handler.script = GenerateScriptInstance(ScriptType(data));
  } catch (const std::exception& error) {
    // The handler is still returned, without a live script, so the event is bound but EventHandler
    // skips the call.
    ViewSystemLog::LogError(
        Format("Create event delegate faild, make sure the method or the instance is exinst. Exception:{}",
               error.what()),
        this);
  }
  return handler;
}

void ViewRuntimeOverride::EventHandler(const Handler& handler, Component* control) {
  const ViewController* controller = ViewController::Existing();
  // An event during a page change is dropped, not postponed. Without a controller there is no such
  // test and the handler runs.
  if (controller && controller->IsPageTransition()) {
    ViewSystemLog::LogWarning("The page is in transition, event will not fire!");
  } else if (handler.script) {
    handler.method->Invoke(AnyObject::Of(*handler.script).address, control);
  }
}

void ViewRuntimeOverride::ClearAllEvent() {
  // SetEvent only adds listeners, so this has to run before events are bound again, or the old
  // handlers would fire beside the new. The entries stay in the map; ChangeEvent passes over
  // owners that are destroyed.
  for (const auto& [key, target] : cachedBoundEvent) ChangeEvent(target, &Event<>::RemoveAllListeners);
}

void ViewRuntimeOverride::ApplyNavigation(const ViewNavigationList& navigationDatas) {
  ForEachRecord(navigationDatas, this, [this](const ViewElementNavigationData& data) {
    // No default is remembered here, so ResetToDefaultValues does not undo the mode unless an
    // override touched the same member.
    const MemberTarget& target = Target(data, data.place);
    target.member->Set(target.object.address, data.mode);
  });
}

void ViewRuntimeOverride::DisableNavigation() {
  // Just the latest call is kept. Revert before disabling again, or None would be recorded as the
  // mode to restore.
  lastNavigationDatas.clear();
  for (Selectable* control : Object().GetComponentsInChildren<Selectable>()) {
    lastNavigationDatas.emplace_back(control, std::exchange(control->navigation, NavigationMode::None));
  }
}

void ViewRuntimeOverride::RevertToLastNavigation() {
  for (const auto& [control, mode] : lastNavigationDatas) {
    if (control) control->navigation = mode;
  }
}

}  // namespace lf
