#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace prowler::console {

// "Did you mean" hints for names that were not found: the candidates nearest to the word by edit
// distance (letter case counts as no difference), at most three, and only those close enough to
// be a slip (about a third of the word's letters).
[[nodiscard]] std::vector<std::string> Nearest(std::string_view word, const std::vector<std::string>& candidates);
// ` (did you mean "A" or "B"?)` for these names, or nothing when there are none.
[[nodiscard]] std::string Hint(const std::vector<std::string>& names);
// The hint for the candidates near the word.
[[nodiscard]] std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates);

// The hint for a path that names no object: the nearest names at the first step that is missing,
// written as whole paths.
[[nodiscard]] std::string DidYouMeanPath(platform::Engine& engine, std::string_view path);

// Names of every registered type, qualified and short, for hints and completion.
[[nodiscard]] std::vector<std::string> TypeNames(const platform::Registry& registry);
// The names of a type's fields, methods or class-wide members and methods, bases included.
[[nodiscard]] std::vector<std::string> FieldNames(const platform::TypeInfo& type);
[[nodiscard]] std::vector<std::string> MethodNames(const platform::TypeInfo& type);
[[nodiscard]] std::vector<std::string> StaticNames(const platform::TypeInfo& type);

// The objects directly under a path ("" for the roots of the running scene, then of the
// persistent objects), skipping those being destroyed.
[[nodiscard]] std::vector<platform::GameObject*> ChildrenAt(platform::Engine& engine, std::string_view path);

}  // namespace prowler::console
