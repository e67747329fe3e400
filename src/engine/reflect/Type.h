// A type lists its members once. Content loading, template copying, overrides, animation and the entity mapper all read
// that list. Include this in the .cpp file only; a header needs just `static void Describe(Type<Spinner>& t);`.
//
//   const RegisterTypes<Spinner> registered;  // in an unnamed namespace; lets content name the class
//
//   void Spinner::Describe(Type<Spinner>& t) {
//     t.Base<Mover>().Field("speed", &Spinner::speed).Method("Stop", &Spinner::Stop);
//   }
//
// A class that adds no member needs no Describe. Component and Asset need not be named as bases.
// A type with `void OnRead(const ContentNode&)` gets that call after content has set its members; a copy does not.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/reflect/TypeInfo.h"

namespace lf {

template <class T>
class Type {
 public:
  template <class Parent>
  Type& Base() {
    info.Inherit(TypeOf<Parent>(), [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); });
    return *this;
  }

  template <class V, class C>
  Type& Field(std::string_view name, V C::*field) {
    static_assert(!std::is_function_v<V>, "A member function is a Method or a Property");
    last = &info.AddMember(name, ValueTypeOf<V>());
    last->field = reinterpret_cast<Member::AnyField>(field);
    last->fieldAddress = &FieldAddress<V, C>;
    last->assign = &Assign<V>;
    return *this;
  }

  // `onChanged` is called when an override or an animation sets the field, and not while loading or copying.
  template <class V, class C, class Changed>
  Type& Field(std::string_view name, V C::*field, Changed onChanged) {
    Field(name, field).last->onChanged = [onChanged](void* object) {
      std::invoke(onChanged, *static_cast<T*>(object));
    };
    return *this;
  }

  // Member functions, or lambdas that take the object. The setter also runs on templates and before OnCreated.
  template <class Get, class Set>
  Type& Property(std::string_view name, Get get, Set set) {
    using V = std::decay_t<std::invoke_result_t<Get, T&>>;
    AddSetter<V>(name, set);
    last->getter = [get](void* object, void* value) {
      *static_cast<V*>(value) = std::invoke(get, *static_cast<T*>(object));
    };
    return *this;
  }

  // A property that only shows other members in another way, such as one axis of a position.
  template <class Get, class Set>
  Type& Alias(std::string_view name, Get get, Set set) {
    Property(name, get, set).last->isCopied = false;
    return *this;
  }

  // Write-only: a preset that sets other members. Members are set in the order in which content names them.
  template <class V, class Set>
  Type& Preset(std::string_view name, Set set) {
    AddSetter<V>(name, set);
    last->isCopied = false;
    return *this;
  }

  // A field or a property that the entity mapper keeps in the player's save.
  template <class... Access>
  Type& Stored(std::string_view name, Access... access) {
    AddFieldOrProperty(name, access...).isStored = true;
    return *this;
  }

  // Marks the member just named as an amount or a level: a save that holds it below zero is read as zero.
  Type& NeverNegative() {
    last->isNeverNegative = true;
    return *this;
  }

  // Marks the number just named as one that picks a row of design data: a save that holds it above the highest row
  // that `highest(entityId)` gives for the record is read at that row, as a design that has fewer rows than when it
  // was saved, or an edited save, would otherwise leave it pointing at nothing. `highest` gives nothing when the design
  // does not know the record, which then loads as stored. Together with NeverNegative, the number always names a row.
  template <class Highest>
  Type& AtMostRow(Highest highest) {
    last->highestRow = std::move(highest);
    return *this;
  }

  // Marks the date (or stamp) just named as the moment that something happened, such as a claim or the start of a
  // cycle: a save that holds one far after the clock, written while the clock ran ahead, is read as now (how far is
  // in persistence/StoredDates.h).
  Type& Happened(StoredDateRule::Unit unit = StoredDateRule::Unit::Instant) {
    last->dateRule = {StoredDateRule::Kind::Happened, unit, {}};
    return *this;
  }

  // Marks the date just named as the moment that something comes next, `period` after now (after today, for a day)
  // at the most: one far further ahead is read as now plus that period.
  Type& ComesWithin(TimeSpan period, StoredDateRule::Unit unit = StoredDateRule::Unit::Instant) {
    last->dateRule = {StoredDateRule::Kind::Upcoming, unit, period};
    return *this;
  }

  // The member that holds an entity's id. It is stored as well if Stored named it before.
  template <class... Access>
  Type& EntityId(std::string_view name, Access... access) {
    const Member* earlier = info.FindMember(name);
    const bool isStored = earlier && earlier->isStored;
    AddFieldOrProperty(name, access...).isEntityId = true;
    last->isStored = isStored;
    return *this;
  }

  Type& EntityName(std::string_view name) {
    info.entityName = name;
    return *this;
  }

  // Lets content write the value of this one member in place of the whole object: `"Image": "ui/panel"`.
  Type& Shorthand(std::string_view memberName) {
    info.shorthand = memberName;
    return *this;
  }

  // Called by name from content: by buttons, timeline markers and animation events.
  template <class R, class C>
  Type& Method(std::string_view name, R (C::*method)()) {
    info.AddMethod(name).call = [method](void* object, void*) { (static_cast<T*>(object)->*method)(); };
    return *this;
  }

  template <class R, class C, class P>
  Type& Method(std::string_view name, R (C::*method)(P)) {
    using V = std::decay_t<P>;
    constexpr bool kIsObject = std::is_convertible_v<V*, const Tracked*>;
    lf::Method& added = info.AddMethod(name);
    added.parameter = &ValueTypeOf<std::conditional_t<kIsObject, V*, V>>();
    added.call = [method](void* object, void* argument) {
      if constexpr (kIsObject) {
        (static_cast<T*>(object)->*method)(**static_cast<V**>(argument));
      } else {
        (static_cast<T*>(object)->*method)(*static_cast<V*>(argument));
      }
    };
    return *this;
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  Type() : info(TypeInfo::Add(typeid(T))) {
    RunDescribe(&T::Describe);
    if constexpr (requires { typename T::DescribedRoot; }) {
      using Root = typename T::DescribedRoot;
      if constexpr (!std::is_same_v<Root, T>) {
        if (!info.IsA(TypeOf<Root>())) Base<Root>();
        if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Tracked* { return new T(); };
      }
    }
    if constexpr (requires(T& object, const ContentNode& node) { object.OnRead(node); }) {
      info.finishReading = [](void* object, const ContentNode& node) { static_cast<T*>(object)->OnRead(node); };
    }
  }

  template <class Described>
  void RunDescribe(void (*describe)(Type<Described>&)) {
    if constexpr (std::is_same_v<Described, T>) {
      describe(*this);
    } else {
      Base<Described>();
    }
  }

  template <class V, class Set>
  void AddSetter(std::string_view name, Set set) {
    last = &info.AddMember(name, ValueTypeOf<V>());
    last->setter = [set](void* object, const void* value) {
      std::invoke(set, *static_cast<T*>(object), *static_cast<const V*>(value));
    };
  }

  template <class... Access>
  Member& AddFieldOrProperty(std::string_view name, Access... access) {
    if constexpr (sizeof...(Access) == 1) {
      return *Field(name, access...).last;
    } else {
      return *Property(name, access...).last;
    }
  }

  template <class V, class C>
  static void* FieldAddress(void* object, Member::AnyField field) {
    return &(static_cast<T*>(object)->*reinterpret_cast<V C::*>(field));
  }

  template <class V>
  static void Assign(const void* from, void* to) {
    *static_cast<V*>(to) = *static_cast<const V*>(from);
  }

  TypeInfo& info;
  Member* last = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = Type<T>().info;
  return info;
}

template <class... Types>
struct RegisterTypes {
  RegisterTypes() { (TypeOf<Types>(), ...); }
};

template <class T>
AnyObject AnyObject::Of(const T& object) {
  if constexpr (std::is_polymorphic_v<T>) {
    if constexpr (detail::IsDescribed<T>) TypeOf<T>();
    return OfRegistered(dynamic_cast<const void*>(&object), typeid(object));
  } else {
    return {const_cast<T*>(&object), &TypeOf<T>()};
  }
}

template <class T>
void detail::ReadDescribed(T& value, const ContentNode& node) {
  const AnyObject object = AnyObject::Of(value);
  object.Read(node);
  object.FinishReading(node);
}

template <class T>
void detail::CopyDescribed(const T& from, T& to, const CloneMap& clones) {
  AnyObject::Of(to).CopyFrom(AnyObject::Of(from), clones);
}

}  // namespace lf
