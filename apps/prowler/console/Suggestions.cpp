/*
 * Turns a name or path that was not found into a "did you mean" hint, and collects the names such
 * hints choose from. Nearest ranks candidates by edit distance and Hint puts the survivors into
 * words; DidYouMean and DidYouMeanPath both pass through the two. The collectors read the type
 * registry or walk a type's base chain and keep the first occurrence of a name. Nothing is
 * remembered between calls.
 */
#include "console/Suggestions.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace prowler::console {

namespace {

constexpr std::size_t kMostHints = 3;

// The cast comes first because std::tolower is undefined for a negative char, which bytes outside
// ASCII can be.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Optimal string alignment distance, ignoring letter case.
std::size_t Distance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i letters of a and the first j of b. Row and column
  // 0 compare with an empty text, so they cost one edit per letter.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // Two neighbouring letters swapped count as one edit: "paly" is 1 away from "play", where
      // two replacements would make it 2.
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

void AddUnique(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::vector<std::string> Nearest(std::string_view word, const std::vector<std::string>& candidates) {
  // The limit grows with the word but is at least 1: 4 letters allow 1 edit, 5 allow 2, 8 allow 3.
  const std::size_t limit = std::max<std::size_t>(1, (word.size() + 1) / 3);
  std::vector<std::pair<std::size_t, std::string>> near;
  for (const std::string& candidate : candidates) {
    // The word itself is no help as a hint. A candidate that differs only in letter case has
    // distance 0 and stays.
    if (candidate == word) continue;
    std::size_t distance = Distance(word, candidate);
    if (distance <= limit) near.emplace_back(distance, candidate);
  }
  // The sort is stable, so equally near names keep the order of the candidates.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& [distance, name] : near) {
    // The cut comes after repeats are dropped, so a repeated name does not use up one of the
    // places.
    if (out.size() == kMostHints) break;
    AddUnique(out, name);
  }
  return out;
}

std::string Hint(const std::vector<std::string>& near) {
  if (near.empty()) return {};
  std::string list;
  // Three names read as "A", "B" or "C"; two are joined by " or " alone.
  for (std::size_t i = 0; i < near.size(); ++i)
    list += fmt::format("{}\"{}\"", i == 0 ? "" : (i + 1 == near.size() ? " or " : ", "), near[i]);
  return fmt::format(" (did you mean {}?)", list);
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates) {
  return Hint(Nearest(word, candidates));
}

std::vector<platform::GameObject*> ChildrenAt(platform::Engine& engine, std::string_view path) {
  // The pointers are borrowed from the scenes, which own the objects, so they must not be kept
  // past the objects' lives.
  std::vector<platform::GameObject*> out;
  auto collect = [&out](const std::vector<std::unique_ptr<platform::GameObject>>& objects) {
    for (const auto& object : objects)
      if (!object->IsDestroying()) out.push_back(object.get());
  };
  if (path.empty()) {
    collect(engine.activeScene().roots());
    collect(engine.persistentScene().roots());
  } else if (platform::GameObject* parent = engine.FindPath(path); parent && !parent->IsDestroying()) {
    collect(parent->children());
  }
  return out;
}

std::string DidYouMeanPath(platform::Engine& engine, std::string_view path) {
  // The longest prefix that names an object; the step after it is the one that went wrong.
  std::string_view found;
  std::size_t start = 0;
  // For "A/Bx/C" where only A exists, "A" resolves and "A/Bx" does not, so found is "A" and start
  // points at "Bx". The loop also stops at the last step, which has no slash after it.
  while (true) {
    std::size_t slash = path.find('/', start);
    std::string_view prefix = path.substr(0, slash);
    platform::GameObject* object = engine.FindPath(prefix);
    if (!object || object->IsDestroying() || slash == std::string_view::npos) break;
    found = prefix;
    start = slash + 1;
  }
  std::size_t end = path.find('/', start);
  std::string_view step = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  std::vector<std::string> names;
  for (platform::GameObject* child : ChildrenAt(engine, found)) AddUnique(names, child->name());
  std::vector<std::string> near = Nearest(step, names);
  // The rest keeps its leading slash, so "A/Bx/C" with B nearby becomes "A/B/C". Whether the rest
  // exists under B is not checked.
  std::string rest = end == std::string_view::npos ? "" : std::string(path.substr(end));
  for (std::string& name : near) name = (found.empty() ? "" : std::string(found) + "/") + name + rest;
  return Hint(near);
}

std::vector<std::string> TypeNames(const platform::Registry& registry) {
  std::vector<std::string> names;
  for (const platform::TypeInfo* type : registry.Types()) {
    AddUnique(names, type->qualifiedName);
    AddUnique(names, type->shortName);
  }
  return names;
}

std::vector<std::string> FieldNames(const platform::TypeInfo& type) {
  std::vector<std::string> names;
  // The walk goes from the type towards its bases, so its own names come first and win ties in
  // Nearest.
  for (const platform::TypeInfo* t = &type; t; t = t->Base())
    for (const auto& field : t->fields) AddUnique(names, field.name);
  return names;
}

std::vector<std::string> MethodNames(const platform::TypeInfo& type) {
  std::vector<std::string> names;
  for (const platform::TypeInfo* t = &type; t; t = t->Base())
    for (const auto& method : t->methods) AddUnique(names, method.name);
  return names;
}

std::vector<std::string> StaticNames(const platform::TypeInfo& type) {
  std::vector<std::string> names;
  for (const auto& member : type.statics) AddUnique(names, member.name);
  for (const auto& method : type.staticMethods) AddUnique(names, method.name);
  return names;
}

}  // namespace prowler::console
