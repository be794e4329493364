/*
 * Turns a written reach such as `Waves[1].Count` into a FieldSlot that can be read and written.
 * The text is first parsed into steps. The first step is looked up as a field of a component or as
 * a class-wide member, then Follow walks the remaining steps, replacing the slot with the list
 * element or record field each one names. Bad syntax and failed lookups end in a CommandError.
 */
#include "console/FieldReach.h"

#include <charconv>
#include <fmt/format.h>
#include <span>
#include <string>
#include <vector>

#include "console/CommandError.h"
#include "console/Lookup.h"
#include "console/Suggestions.h"

namespace prowler::console {

namespace {

// `name` is a view into the parsed reach, so a step must not outlive that text. An empty name can
// mark an index because parsing refuses empty names.
struct ReachStep {
  std::string_view name;  // a field; empty for an index
  std::size_t index = 0;
};

bool IsNameChar(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Needs a name first, then loops over `.NAME` and `[INDEX]` parts: `Waves[1].Count` gives the name
// Waves, the index 1 and the name Count. The result has at least one step, which callers rely on
// when they take the front and skip it.
std::vector<ReachStep> ParseReach(std::string_view reach) {
  auto malformed = [&] { return CommandError(fmt::format("\"{}\" is not a field reach (NAME, NAME[i], NAME.NAME)", reach)); };
  std::vector<ReachStep> steps;
  std::size_t i = 0;
  auto readName = [&] {
    std::size_t start = i;
    while (i < reach.size() && IsNameChar(reach[i])) ++i;
    if (i == start) throw malformed();
    steps.push_back({reach.substr(start, i - start)});
  };
  readName();
  while (i < reach.size()) {
    if (reach[i] == '.') {
      ++i;
      readName();
    } else if (reach[i] == '[') {
      std::size_t close = reach.find(']', i);
      if (close == std::string_view::npos) throw malformed();
      std::string_view digits = reach.substr(i + 1, close - i - 1);
      ReachStep step;
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
      // The number must fill the brackets: `[2x]` stops before the x, `[-1]` does not parse as
      // unsigned, and a value too large for size_t reports an error.
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) throw malformed();
      steps.push_back(step);
      i = close + 1;
    } else {
      throw malformed();
    }
  }
  return steps;
}

// Follows the steps after the first from a slot; `label` is the text reached so far.
FieldSlot Follow(FieldSlot slot, std::span<const ReachStep> steps, std::string label) {
  for (const ReachStep& step : steps) {
    const platform::TypeDesc& type = *slot.type;
    if (step.name.empty()) {
      if (type.kind != platform::ValueKind::List)
        throw CommandError(fmt::format("{} is a {}, not a list", label, type.Name()));
      std::size_t size = type.size(slot.address);
      // The index is unsigned, so the upper bound is enough: with 3 elements, 2 passes and 3
      // throws.
      if (step.index >= size)
        throw CommandError(fmt::format("{}[{}]: index out of range ({} element(s))", label, step.index, size));
      // The new slot is built from the old address and type before it replaces them; `type`
      // belongs to the old slot and is not used after this.
      slot = {type.at(slot.address, step.index), type.element};
      label += fmt::format("[{}]", step.index);
    } else {
      const platform::TypeInfo* record = type.kind == platform::ValueKind::Record ? type.Type() : nullptr;
      if (!record) throw CommandError(fmt::format("{} is a {}, not a record", label, type.Name()));
      const platform::FieldInfo* field = record->FindField(step.name);
      if (!field)
        throw CommandError(fmt::format("{} has no field \"{}\"{}", record->qualifiedName, step.name,
                                       DidYouMean(step.name, FieldNames(*record))));
      slot = {field->address(slot.address), field->type};
      label += fmt::format(".{}", step.name);
    }
  }
  return slot;
}

}  // namespace

// Splits at the first dot, so later ones stay in the reach: `A.B.C` gives `A` and `B.C`, while
// `.B` and `A.` are refused. Both parts are views into `word`.
std::pair<std::string_view, std::string_view> SplitMember(std::string_view word, std::string_view what) {
  std::size_t dot = word.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == word.size())
    throw CommandError(fmt::format("expected {}, got \"{}\"", what, word));
  return {word.substr(0, dot), word.substr(dot + 1)};
}

FieldSlot ReachField(platform::Component& component, const platform::TypeInfo& type, std::string_view reach) {
  std::vector<ReachStep> steps = ParseReach(reach);
  const platform::TypeInfo* owner = nullptr;
  const platform::FieldInfo* field = type.FindField(steps.front().name, &owner);
  if (!field)
    throw CommandError(fmt::format("{} has no field \"{}\"{}", type.qualifiedName, steps.front().name,
                                   DidYouMean(steps.front().name, FieldNames(type))));
  // The address is taken from the component seen as the type that owns the field, which FindField
  // reports and which may differ from `type`.
  FieldSlot slot{field->address(InstanceAs(component, *owner)), field->type};
  return Follow(slot, std::span(steps).subspan(1), fmt::format("{}.{}", type.qualifiedName, field->name));
}

FieldSlot ReachStatic(const platform::TypeInfo& type, std::string_view reach) {
  std::vector<ReachStep> steps = ParseReach(reach);
  const platform::StaticFieldInfo* member = type.FindStatic(steps.front().name);
  if (!member)
    throw CommandError(fmt::format("{} has no class-wide member \"{}\"{}", type.qualifiedName, steps.front().name,
                                   DidYouMean(steps.front().name, StaticNames(type))));
  // Without an address there is nothing to step into, so a property must be the whole reach. Its
  // slot carries the member itself, through which Read and Write call its functions.
  if (!member->address) {
    if (steps.size() > 1)
      throw CommandError(fmt::format("{}.{} is a property: it is read and set whole", type.qualifiedName, member->name));
    return FieldSlot{nullptr, member->type, member};
  }
  FieldSlot slot{member->address, member->type};
  return Follow(slot, std::span(steps).subspan(1), fmt::format("{}.{}", type.qualifiedName, member->name));
}

}  // namespace prowler::console
