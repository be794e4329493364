#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace prowler::console {

// What a scene holds and what a type offers, one item per line, for the console's listings.

// The names of the objects under the path (the roots of the running scene, then the persistent
// ones, for an empty path).
[[nodiscard]] std::vector<std::string> ChildLines(platform::Engine& engine, std::string_view path);
// The components on the object, by qualified type name; a disabled one says so.
[[nodiscard]] std::vector<std::string> ComponentLines(const platform::Registry& registry, platform::GameObject& object);
// The registered fields, methods and class-wide members and methods of a type, its bases' after
// its own, each with its kind: `field speed: float`, `method Add(int)`, `method Total(): int`,
// `static level: int`, `static method Twice(int): int`.
[[nodiscard]] std::vector<std::string> MemberLines(const platform::TypeInfo& type);
// The registered types whose qualified name holds the filter (any letter case), sorted, each
// with its kind: `Label (component)`.
[[nodiscard]] std::vector<std::string> TypeLines(const platform::Registry& registry, std::string_view filter);
// The object (every root for an empty path) and everything under it, two blanks deeper per
// level, each with its components in brackets and `(inactive)` when its own flag is off.
[[nodiscard]] std::vector<std::string> TreeLines(platform::Engine& engine, std::string_view path);

}  // namespace prowler::console
