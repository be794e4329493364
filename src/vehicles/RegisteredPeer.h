#pragma once

#include <span>
#include <string_view>

#include "platform/core/Value.h"

namespace platform {
class Component;
class GameObject;
struct TypeInfo;
}  // namespace platform

namespace Prowler {

// A component of another subsystem reached through its registered type name, so that the cars
// work with whichever of those subsystems a build and a scene contain.
struct RegisteredPeer {
  platform::Component* component = nullptr;
  const platform::TypeInfo* type = nullptr;

  // The first component of the named type on `start` or one of its parents; empty when the type
  // is not registered or no object carries it.
  [[nodiscard]] static RegisteredPeer InParents(platform::GameObject& start, std::string_view typeName);
  // The first component of the named type on `holder` itself.
  [[nodiscard]] static RegisteredPeer On(platform::GameObject& holder, std::string_view typeName);

  explicit operator bool() const noexcept { return component != nullptr; }
  // The value name of an enumeration field; empty when it has no such field.
  [[nodiscard]] std::string_view EnumFieldName(std::string_view field) const;
  // Writes a field; false when it has no such field or the value does not fit.
  bool Write(std::string_view field, const platform::Value& value) const;
  // Calls a registered method; false when it has none of that name or the call failed.
  bool Call(std::string_view method, std::span<const platform::Value> arguments) const;
};

// The value of a registered enumeration, by name; none when either is unknown.
[[nodiscard]] platform::Value RegisteredEnumValue(std::string_view enumName, std::string_view valueName);

}  // namespace Prowler
