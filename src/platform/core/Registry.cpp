/*
 * Stores descriptions of C++ types and enumerations, finds them by name or by type_index, and
 * converts between dynamic Values and typed fields. AddType and AddEnum fill the indexes; the
 * descriptors made further down hold a pointer back to the registry and look their type up when
 * used, so a type may be registered after a descriptor that mentions it. That pointer also means
 * the registry must outlive its descriptors. The write functions report failure as text, and an
 * empty string means success.
 */
#include "platform/core/Registry.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

// For a list the element's C++ type is looked up, so a list of some enumeration answers with that
// enumeration.
const EnumInfo* TypeDesc::Enum() const {
  return registry ? registry->FindEnum(kind == ValueKind::List && element ? element->cpp : cpp) : nullptr;
}

const TypeInfo* TypeDesc::Type() const {
  if (!registry) return nullptr;
  if (kind == ValueKind::List && element) return element->Type();
  return registry->Find(cpp);
}

// Recurses through lists, so a list of lists of integers reads "list of list of int". Types that
// are not registered get a generic word, which keeps this usable in error messages.
std::string TypeDesc::Name() const {
  switch (kind) {
    case ValueKind::Bool: return "bool";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::String: return assetKind.empty() ? "string" : assetKind;
    case ValueKind::Vec3: return "3-vector";
    case ValueKind::Color: return "colour";
    case ValueKind::Enum: {
      const EnumInfo* e = Enum();
      return e ? e->qualifiedName : "enumeration";
    }
    case ValueKind::List: return element ? "list of " + element->Name() : "list";
    case ValueKind::Object: return "object";
    case ValueKind::Record:
    case ValueKind::Component: {
      const TypeInfo* t = Type();
      return t ? t->qualifiedName : "unregistered type";
    }
    case ValueKind::Template: return "template";
    case ValueKind::Hook: return "event hook";
    case ValueKind::None: break;
  }
  return "nothing";
}

// When two names share a value, the one listed first wins. The pointer refers into `values` and is
// valid as long as that vector is unchanged.
const std::string* EnumInfo::NameOf(long long value) const {
  for (const auto& [name, v] : values)
    if (v == value) return &name;
  return nullptr;
}

// `out` is written only on a match, so a caller's earlier value survives a failed lookup.
bool EnumInfo::Lookup(std::string_view name, long long& out) const {
  for (const auto& [n, v] : values)
    if (n == name) return out = v, true;
  return false;
}

// typeid(void) marks a type with no declared base. A declared base that is not registered also
// gives null, which ends every walk up the chain at that point.
const TypeInfo* TypeInfo::Base() const {
  return registry && baseCpp != typeid(void) ? registry->Find(baseCpp) : nullptr;
}

// Compares addresses, which works because the registry holds one TypeInfo object per registration.
// A type counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t == &other) return true;
  return false;
}

// The most derived declaration is found first, so a field hides a base field of the same name.
// `owner` matters because FieldInfo::address expects an instance of the declaring type; it is left
// untouched when nothing is found.
const FieldInfo* TypeInfo::FindField(std::string_view name, const TypeInfo** owner) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const FieldInfo& f : t->fields)
      if (f.name == name) {
        if (owner) *owner = t;
        return &f;
      }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, const TypeInfo** owner) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const MethodInfo& m : t->methods)
      if (m.name == name) {
        if (owner) *owner = t;
        return &m;
      }
  return nullptr;
}

const StaticFieldInfo* TypeInfo::FindStatic(std::string_view name) const {
  for (const StaticFieldInfo& s : statics)
    if (s.name == name) return &s;
  return nullptr;
}

const StaticMethodInfo* TypeInfo::FindStaticMethod(std::string_view name) const {
  for (const StaticMethodInfo& s : staticMethods)
    if (s.name == name) return &s;
  return nullptr;
}

Registry::Registry() = default;

std::string Registry::ShortName(const std::string& qualified) {
  auto pos = qualified.rfind("::");
  return pos == std::string::npos ? qualified : qualified.substr(pos + 2);
}

TypeInfo& Registry::AddType(TypeInfo info) {
  info.shortName = ShortName(info.qualifiedName);
  info.registry = this;
  // Each TypeInfo has its own allocation, so the indexes and the returned reference stay valid
  // when types_ grows.
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  TypeInfo& added = *types_.back();
  typesByName_[added.qualifiedName].push_back(&added);
  // "game::Door" is filed under both "game::Door" and "Door"; a name without a namespace is filed
  // once.
  if (added.shortName != added.qualifiedName) typesByName_[added.shortName].push_back(&added);
  // Registering the same C++ type again replaces this entry, while the name index keeps both.
  typesByCpp_[added.cpp] = &added;
  return added;
}

void Registry::AddEnum(EnumInfo info) {
  info.shortName = ShortName(info.qualifiedName);
  enums_.push_back(std::make_unique<EnumInfo>(std::move(info)));
  const EnumInfo& added = *enums_.back();
  enumsByName_[added.qualifiedName].push_back(&added);
  if (added.shortName != added.qualifiedName) enumsByName_[added.shortName].push_back(&added);
  enumsByCpp_[added.cpp] = &added;
}

const TypeInfo* Registry::Find(std::string_view name, std::string* error) const {
  auto it = typesByName_.find(std::string(name));
  if (it == typesByName_.end() || it->second.empty()) {
    if (error) *error = fmt::format("unknown type \"{}\"", name);
    return nullptr;
  }
  // A qualified name is exact even when a short name collides with it.
  for (const TypeInfo* t : it->second)
    if (t->qualifiedName == name) return t;
  // With "a::Door" and "b::Door" registered, "Door" ends here and the error lists both, while
  // either full name has already returned above.
  if (it->second.size() > 1) {
    if (error) {
      std::string names;
      for (const TypeInfo* t : it->second) names += (names.empty() ? "" : ", ") + t->qualifiedName;
      *error = fmt::format("type name \"{}\" is ambiguous ({})", name, names);
    }
    return nullptr;
  }
  return it->second.front();
}

const EnumInfo* Registry::FindEnum(std::string_view name) const {
  auto it = enumsByName_.find(std::string(name));
  if (it == enumsByName_.end()) return nullptr;
  for (const EnumInfo* e : it->second)
    if (e->qualifiedName == name) return e;
  // Follows the same rule as Find for types, but an ambiguous short name gives plain null with no
  // explanation.
  return it->second.size() == 1 ? it->second.front() : nullptr;
}

const TypeInfo* Registry::Find(std::type_index cpp) const {
  auto it = typesByCpp_.find(cpp);
  return it == typesByCpp_.end() ? nullptr : it->second;
}

const EnumInfo* Registry::FindEnum(std::type_index cpp) const {
  auto it = enumsByCpp_.find(cpp);
  return it == enumsByCpp_.end() ? nullptr : it->second;
}

// typeid on the reference gives the component's dynamic type, so the exact lookup succeeds for a
// registered class whatever static type the caller holds.
const TypeInfo* Registry::TypeOf(const platform::Component& component) const {
  if (const TypeInfo* exact = Find(typeid(component))) return exact;
  // An unregistered subclass answers as its most derived registered base.
  const TypeInfo* best = nullptr;
  // `cast` takes a mutable pointer, but its result is only tested for null here.
  auto* c = const_cast<platform::Component*>(&component);
  // A match replaces `best` only if it derives from it, so registration order does not matter
  // along one inheritance chain: with Base and Mid both matching, Mid wins either way.
  for (const auto& t : types_)
    if (t->kind == TypeKind::Component && t->cast && t->cast(c) && (!best || t->IsA(*best)))
      best = t.get();
  return best;
}

std::vector<const TypeInfo*> Registry::Types() const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

namespace {
// An instance of `type` seen as `part`: the type itself or one of its registered bases.
void* AsPart(const TypeInfo& type, const TypeInfo& part, void* instance) {
  // Each step applies asBase because a base subobject may sit at a different address from the
  // derived instance. `part` must be on the chain of `type`; otherwise the walk runs on to the
  // topmost registered base.
  for (const TypeInfo* t = &type; t && t != &part; t = t->Base())
    if (t->asBase) instance = t->asBase(instance);
  return instance;
}
}  // namespace

namespace detail {

std::string KindMismatch(const char* expected, const Value& got) {
  return fmt::format("expected {}, got {}", expected, Value::KindName(got.kind()));
}

const EnumInfo* FindEnumInfo(const Registry& r, std::type_index cpp) { return r.FindEnum(cpp); }

// Leaves `out` unchanged on every error, so a rejected value does not disturb the field.
std::string WriteEnum(const EnumInfo* info, long long& out, const Value& v) {
  if (!info) return "enumeration type is not registered";
  if (const auto* e = v.As<EnumValue>()) {
    // An EnumValue without a type is accepted for any enumeration, and its number is taken without
    // a Contains check.
    if (e->type && e->type != info) return fmt::format("expected a value of {}", info->qualifiedName);
    out = e->value;
    return {};
  }
  if (const auto* s = v.As<std::string>()) {
    if (info->Lookup(*s, out)) return {};
    return fmt::format("unknown {} value \"{}\"", info->qualifiedName, *s);
  }
  if (const auto* i = v.As<long long>()) {
    // A bare integer must equal a listed value, so combinations of flags that have no name of
    // their own are refused.
    if (!info->Contains(*i)) return fmt::format("{} has no value {}", info->qualifiedName, *i);
    out = *i;
    return {};
  }
  return KindMismatch("an enumeration value name or integer", v);
}

// `cast`, `store` and `load` carry the knowledge of the concrete component type, which lets this
// code handle every reference type through Component pointers.
TypeDescPtr DescribeComponentRef(const Registry& r, std::type_index cpp,
                                 std::function<Component*(Component*)> cast,
                                 std::function<void(void*, Component*)> store,
                                 std::function<Component*(const void*)> load) {
  auto d = std::make_shared<TypeDesc>();
  d->kind = ValueKind::Component;
  d->cpp = cpp;
  d->registry = &r;
  d->read = [load](const void* p) { return Value(Ref<Component>(load(p))); };
  const Registry* reg = &r;
  d->write = [cast, store, reg, cpp](void* p, const Value& v) -> std::string {
    auto typeName = [&] {
      const TypeInfo* t = reg->Find(cpp);
      return t ? t->qualifiedName : std::string("component");
    };
    if (v.isNone()) return store(p, nullptr), std::string();
    if (const auto* ref = v.As<Ref<Component>>()) {
      Component* c = ref->Get();
      // A reference whose target has been destroyed reads as null, skips the type test and clears
      // the field.
      if (c && !cast(c)) return fmt::format("the component is not a {}", typeName());
      store(p, c);
      return {};
    }
    if (const auto* obj = v.As<Ref<GameObject>>()) {
      GameObject* o = obj->Get();
      if (!o) return store(p, nullptr), std::string();
      // An object stands for its first component that passes the cast, in the order of
      // components(); later matches are ignored.
      for (const auto& c : o->components())
        if (cast(c.get())) return store(p, c.get()), std::string();
      return fmt::format("\"{}\" has no {}", o->Path(), typeName());
    }
    return KindMismatch("a component reference", v);
  };
  return d;
}

TypeDescPtr DescribeRecord(const Registry& r, std::type_index cpp) {
  auto d = std::make_shared<TypeDesc>();
  d->kind = ValueKind::Record;
  d->cpp = cpp;
  d->registry = &r;
  const Registry* reg = &r;
  d->read = [reg, cpp](const void* p) {
    RecordFields out;
    const TypeInfo* t = reg->Find(cpp);
    // An unregistered type reads as a record with no fields, whereas writing one is an error.
    if (!t) return Value(std::move(out));
    // Base fields first, each read through the instance seen as the type that declares it.
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* part = t; part; part = part->Base()) chain.push_back(part);
    // The chain was collected from derived to base, so it is walked backwards: for C deriving from
    // B deriving from A, the fields come out as A, B, C.
    for (auto part = chain.rbegin(); part != chain.rend(); ++part) {
      void* instance = AsPart(*t, **part, const_cast<void*>(p));
      for (const FieldInfo& f : (*part)->fields) out.emplace_back(f.name, f.type->read(f.address(instance)));
    }
    return Value(std::move(out));
  };
  d->write = [reg, cpp](void* p, const Value& v) -> std::string {
    const TypeInfo* t = reg->Find(cpp);
    if (!t) return "record type is not registered";
    const auto* fields = v.As<RecordFields>();
    if (!fields) return KindMismatch("a record", v);
    // Fields are written one by one: those not mentioned keep their values, and those before a
    // failing one stay written.
    for (const auto& [name, value] : *fields) {
      const TypeInfo* owner = nullptr;
      const FieldInfo* f = t->FindField(name, &owner);
      if (!f) return fmt::format("{} has no field \"{}\"", t->qualifiedName, name);
      // The field name is put before the inner message, so nested records build a path such as
      // "reward: amount: expected ...".
      if (std::string err = f->type->write(f->address(AsPart(*t, *owner, p)), value); !err.empty())
        return fmt::format("{}: {}", name, err);
    }
    return {};
  };
  return d;
}

}  // namespace detail

// Unlike component references, this needs no type lookup or cast, since the field is a
// Ref<GameObject> itself.
TypeDescPtr TypeTraits<Ref<GameObject>>::Describe(const Registry& r) {
  auto d = std::make_shared<TypeDesc>();
  d->kind = ValueKind::Object;
  d->cpp = typeid(Ref<GameObject>);
  d->registry = &r;
  d->read = [](const void* p) { return Value(*static_cast<const Ref<GameObject>*>(p)); };
  d->write = [](void* p, const Value& v) -> std::string {
    auto& out = *static_cast<Ref<GameObject>*>(p);
    if (v.isNone()) return out.Reset(), std::string();
    if (const auto* o = v.As<Ref<GameObject>>()) return out = *o, std::string();
    if (const auto* c = v.As<Ref<Component>>()) {
      // A component stands for the object it belongs to. It is tested first because a destroyed
      // one has no object to ask, and the field then becomes empty.
      out = c->Get() ? Ref<GameObject>(&(*c)->gameObject()) : Ref<GameObject>();
      return {};
    }
    return detail::KindMismatch("an object reference", v);
  };
  return d;
}

}  // namespace platform
