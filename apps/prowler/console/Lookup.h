#pragma once

#include <string_view>

#include "platform/core/Engine.h"

namespace prowler::console {

// Name lookups shared by commands and expressions. Each throws CommandError with a message that
// names what was not found.

// The object at a path from the root of the running scene or of a persistent object, shown or not;
// a `/` at the end is allowed.
[[nodiscard]] platform::GameObject& FindObject(platform::Engine& engine, std::string_view path);

// A registered type by qualified or unique short name.
[[nodiscard]] const platform::TypeInfo& FindType(const platform::Registry& registry, std::string_view name);
// The same, required to be a component type.
[[nodiscard]] const platform::TypeInfo& FindComponentType(const platform::Registry& registry,
                                                          std::string_view name);

// The first live component of the type on the object, or null.
[[nodiscard]] platform::Component* FirstComponent(const platform::GameObject& object,
                                                  const platform::TypeInfo& type);
// The same, required to be there.
[[nodiscard]] platform::Component& FindComponent(platform::GameObject& object, const platform::TypeInfo& type);
// By path and type name together.
[[nodiscard]] platform::Component& FindComponent(platform::Engine& engine, std::string_view path,
                                                 std::string_view typeName);

// The component seen as `type` (the type itself or one of its bases), for field addresses and calls.
[[nodiscard]] void* InstanceAs(platform::Component& component, const platform::TypeInfo& type);

}  // namespace prowler::console
