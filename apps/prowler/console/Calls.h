#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"

namespace prowler::console {

// Calls of registered methods with arguments written as script words, each read by its
// parameter's type. Each returns the method's result (nothing for a method without one) and
// throws CommandError for an unknown method, a wrong argument count or value, or a failed call.

// With `forResult` only a method that reads (a const member function) and returns a value may be
// called: `result` must not change the game.

// A method of the component's type or its bases.
platform::Value CallMethod(platform::Engine& engine, platform::Component& component, const platform::TypeInfo& type,
                           std::string_view method, std::span<const std::string> args, bool forResult = false);
// A method the object itself offers (`GameObject.SetActive`).
platform::Value CallObjectMethod(platform::Engine& engine, platform::GameObject& object,
                                 const platform::TypeInfo& objectType, std::string_view method,
                                 std::span<const std::string> args, bool forResult = false);
// A class-wide method.
platform::Value CallStatic(platform::Engine& engine, const platform::TypeInfo& type, std::string_view method,
                           std::span<const std::string> args);

}  // namespace prowler::console
