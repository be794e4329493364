/*
 * Turns the words of a command into references to live engine objects and registered types.
 * Failure is reported by throwing CommandError, so a caller can use a returned reference without a
 * test; FirstComponent is the exception and returns null. The stricter lookups are built on the
 * looser ones, ending in FindComponent, which joins a path and a type name. The references point
 * into the engine or registry and are good while those keep the object.
 */
#include "console/Lookup.h"

#include <fmt/format.h>

#include "console/CommandError.h"
#include "console/Suggestions.h"

namespace prowler::console {

// Removes one slash at most, and leaves a path that is just `/` as it is.
platform::GameObject& FindObject(platform::Engine& engine, std::string_view path) {
  // `Canvas/HUD/`, as completion leaves a path with children, names `Canvas/HUD`.
  if (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  platform::GameObject* object = engine.FindPath(path);
  // An object being destroyed counts as absent, though the engine can still find it.
  if (!object || object->IsDestroying())
    throw CommandError(fmt::format("no object \"{}\"{}", path, DidYouMeanPath(engine, path)));
  return *object;
}

const platform::TypeInfo& FindType(const platform::Registry& registry, std::string_view name) {
  std::string error;
  const platform::TypeInfo* type = registry.Find(name, &error);
  if (!type) throw CommandError(error + DidYouMean(name, TypeNames(registry)));
  return *type;
}

const platform::TypeInfo& FindComponentType(const platform::Registry& registry, std::string_view name) {
  const platform::TypeInfo& type = FindType(registry, name);
  if (type.kind != platform::TypeKind::Component)
    throw CommandError(fmt::format("\"{}\" is not a component type", type.qualifiedName));
  return type;
}

// Takes the first match in component order. The cast decides, so type.cast must be set.
platform::Component* FirstComponent(const platform::GameObject& object, const platform::TypeInfo& type) {
  for (const auto& component : object.components())
    if (!component->IsGone() && type.cast(component.get())) return component.get();
  return nullptr;
}

platform::Component& FindComponent(platform::GameObject& object, const platform::TypeInfo& type) {
  if (platform::Component* component = FirstComponent(object, type)) return *component;
  throw CommandError(fmt::format("\"{}\" has no {}", object.Path(), type.qualifiedName));
}

platform::Component& FindComponent(platform::Engine& engine, std::string_view path, std::string_view typeName) {
  // The type is resolved first: when both words are wrong, the error is about the type.
  const platform::TypeInfo& type = FindComponentType(engine.registry(), typeName);
  return FindComponent(FindObject(engine, path), type);
}

void* InstanceAs(platform::Component& component, const platform::TypeInfo& type) {
  // A type without a cast is treated like a failed one.
  void* instance = type.cast ? type.cast(&component) : nullptr;
  if (!instance) throw CommandError(fmt::format("the component is not a {}", type.qualifiedName));
  return instance;
}

}  // namespace prowler::console
