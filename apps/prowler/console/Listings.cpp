/*
 * Turns the live object graph and the type registry into lines of text, which go back to the
 * caller as a vector; nothing is printed or changed here. Components that are gone and children
 * being destroyed are left out, so a listing agrees with what FindObject and FirstComponent would
 * accept. A path that names no object ends in the CommandError FindObject throws. The line formats
 * are shared through the small helpers at the top, while base types and child objects are reached
 * by a loop and a recursion.
 */
#include "console/Listings.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "console/Lookup.h"
#include "console/Suggestions.h"

namespace prowler::console {

namespace {

// A component whose type is not in the registry still gets a line, under a placeholder name.
std::string TypeNameOf(const platform::Registry& registry, const platform::Component& component) {
  const platform::TypeInfo* type = registry.TypeOf(component);
  return type ? type->qualifiedName : std::string("(unregistered)");
}

std::string Parameters(const std::vector<platform::TypeDescPtr>& params) {
  std::string out;
  for (const auto& param : params) out += (out.empty() ? "" : ", ") + param->Name();
  return out;
}

// A null result adds nothing, so such a method's line ends at its closing parenthesis.
std::string Returns(const platform::TypeDescPtr& result) { return result ? ": " + result->Name() : ""; }

const char* KindName(platform::TypeKind kind) {
  switch (kind) {
    case platform::TypeKind::Component: return "component";
    case platform::TypeKind::Record: return "record";
    case platform::TypeKind::Class: return "class";
  }
  // Reached just for a value outside the three enumerators; the switch has no default, so a
  // compiler can warn when a new kind is added.
  return "class";
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters: std::tolower is undefined for a negative char, which bytes
  // beyond ASCII can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Appends the object's own line before its children's, so each parent precedes its subtree. A
// child being destroyed is skipped with everything under it.
void AddTree(const platform::Registry& registry, const platform::GameObject& object, int depth,
             std::vector<std::string>& lines) {
  std::string components;
  for (const auto& component : object.components())
    if (!component->IsGone()) components += (components.empty() ? "" : ", ") + TypeNameOf(registry, *component);
  // The empty string is padded to the given width: at depth 2 that is four blanks, at depth 0
  // none.
  lines.push_back(fmt::format("{:{}}{}{}{}", "", 2 * depth, object.name(),
                              components.empty() ? "" : " [" + components + "]",
                              object.activeSelf() ? "" : " (inactive)"));
  for (const auto& child : object.children())
    if (!child->IsDestroying()) AddTree(registry, *child, depth + 1, lines);
}

}  // namespace

std::vector<std::string> ChildLines(platform::Engine& engine, std::string_view path) {
  // Called for its throw alone; the children come from ChildrenAt.
  if (!path.empty()) (void)FindObject(engine, path);
  std::vector<std::string> lines;
  for (platform::GameObject* child : ChildrenAt(engine, path)) lines.push_back(child->name());
  return lines;
}

std::vector<std::string> ComponentLines(const platform::Registry& registry, platform::GameObject& object) {
  std::vector<std::string> lines;
  for (const auto& component : object.components())
    if (!component->IsGone())
      lines.push_back(TypeNameOf(registry, *component) + (component->enabled() ? "" : " (disabled)"));
  return lines;
}

std::vector<std::string> MemberLines(const platform::TypeInfo& type) {
  std::vector<std::string> lines;
  // Climbs from the type to its last base. Inherited lines carry their origin, as in `field speed:
  // float (from Mover)`, and a name declared at two levels is listed twice.
  for (const platform::TypeInfo* t = &type; t; t = t->Base()) {
    std::string from = t == &type ? "" : fmt::format(" (from {})", t->qualifiedName);
    for (const auto& field : t->fields)
      lines.push_back(fmt::format("field {}: {}{}", field.name, field.type->Name(), from));
    for (const auto& method : t->methods)
      lines.push_back(
          fmt::format("method {}({}){}{}", method.name, Parameters(method.params), Returns(method.result), from));
  }
  // Statics are taken from the type itself, without the climb through its bases.
  for (const auto& member : type.statics)
    lines.push_back(fmt::format("static {}: {}", member.name, member.type->Name()));
  for (const auto& method : type.staticMethods)
    lines.push_back(
        fmt::format("static method {}({}){}", method.name, Parameters(method.params), Returns(method.result)));
  return lines;
}

std::vector<std::string> TypeLines(const platform::Registry& registry, std::string_view filter) {
  // Both sides are lowered before the search. An empty filter is found in any name, so it lists
  // every registered type.
  std::string wanted = Lowered(filter);
  std::vector<const platform::TypeInfo*> types;
  for (const platform::TypeInfo* type : registry.Types())
    if (Lowered(type->qualifiedName).find(wanted) != std::string::npos) types.push_back(type);
  // Plain string order, in which capitals come before small letters: `Zone` precedes `area`.
  std::sort(types.begin(), types.end(),
            [](const auto* a, const auto* b) { return a->qualifiedName < b->qualifiedName; });
  std::vector<std::string> lines;
  for (const platform::TypeInfo* type : types)
    lines.push_back(fmt::format("{} ({})", type->qualifiedName, KindName(type->kind)));
  return lines;
}

std::vector<std::string> TreeLines(platform::Engine& engine, std::string_view path) {
  std::vector<std::string> lines;
  if (!path.empty()) {
    AddTree(engine.registry(), FindObject(engine, path), 0, lines);
    return lines;
  }
  for (platform::GameObject* root : ChildrenAt(engine, "")) AddTree(engine.registry(), *root, 0, lines);
  return lines;
}

}  // namespace prowler::console
