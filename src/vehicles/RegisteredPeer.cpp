/*
 * Finds a component by its registered type name and then reads, writes or calls its members by
 * name through the type registry. On and InParents produce a component paired with its most
 * specific type info, and the member functions look names up in that type. Failed lookups give an
 * empty peer, an empty name or false.
 */
#include "vehicles/RegisteredPeer.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Prowler {

RegisteredPeer RegisteredPeer::On(platform::GameObject& holder, std::string_view typeName) {
  const platform::Registry& registry = platform::Engine::Instance().registry();
  const platform::TypeInfo* wanted = registry.Find(typeName);
  if (!wanted || wanted->kind != platform::TypeKind::Component) return {};
  for (const auto& component : holder.components()) {
    const platform::TypeInfo* type = registry.TypeOf(*component);
    // IsA also accepts types derived from the wanted one; the peer keeps the actual type, so its
    // own members can be reached as well.
    if (type && type->IsA(*wanted)) return {component.get(), type};
  }
  return {};
}

RegisteredPeer RegisteredPeer::InParents(platform::GameObject& start, std::string_view typeName) {
  for (platform::GameObject* o = &start; o; o = o->parent())
    if (RegisteredPeer peer = On(*o, typeName)) return peer;
  return {};
}

std::string_view RegisteredPeer::EnumFieldName(std::string_view field) const {
  const platform::TypeInfo* owner = nullptr;
  const platform::FieldInfo* info = type ? type->FindField(field, &owner) : nullptr;
  if (!info) return {};
  // The field may be declared in a base type, so the component is cast to that owner before the
  // address is taken.
  const platform::Value value = info->type->read(info->address(owner->cast(component)));
  const auto* enumValue = value.As<platform::EnumValue>();
  if (!enumValue || !enumValue->type) return {};
  const std::string* name = enumValue->type->NameOf(enumValue->value);
  return name ? std::string_view(*name) : std::string_view();
}

bool RegisteredPeer::Write(std::string_view field, const platform::Value& value) const {
  const platform::TypeInfo* owner = nullptr;
  const platform::FieldInfo* info = type ? type->FindField(field, &owner) : nullptr;
  // The write reports failure as text; an empty result means the value was stored.
  return info && info->type->write(info->address(owner->cast(component)), value).empty();
}

bool RegisteredPeer::Call(std::string_view method, std::span<const platform::Value> arguments) const {
  const platform::TypeInfo* owner = nullptr;
  const platform::MethodInfo* info = type ? type->FindMethod(method, &owner) : nullptr;
  return info && info->invoke(owner->cast(component), arguments).ok();
}

platform::Value RegisteredEnumValue(std::string_view enumName, std::string_view valueName) {
  const platform::EnumInfo* info = platform::Engine::Instance().registry().FindEnum(enumName);
  long long value = 0;
  if (!info || !info->Lookup(valueName, value)) return {};
  return platform::EnumValue{info, value};
}

}  // namespace Prowler
