/*
 * Maps each object command to a handler that resolves its words into an object, a type and perhaps
 * a member, then acts on the engine at once. Lookups and parsing report bad words by throwing
 * CommandError, so handlers hold no error paths of their own beyond the kind check in Call.
 * Handlers index c.args without testing its size, which makes the minimum counts in the table at
 * the end part of their correctness.
 */
#include <fmt/format.h>
#include <typeinfo>

#include "console/Arguments.h"
#include "console/Calls.h"
#include "console/CommandError.h"
#include "console/CommandTable.h"
#include "console/FieldReach.h"
#include "console/Lookup.h"
#include "console/WordValue.h"
#include "platform/core/Messages.h"

// Commands on the objects of the running scene: activation, taps, registered methods and fields,
// placement, component flags and animation events.
namespace prowler::console {

namespace {

void Show(CommandContext& c) { FindObject(c.engine(), c.args[0]).SetActive(true); }
void Hide(CommandContext& c) { FindObject(c.engine(), c.args[0]).SetActive(false); }

// The button decides whether the tap counts (interactable, enabled, shown).
void Click(CommandContext& c) {
  // The type is looked up by name in the registry, and the call goes through CallMethod as a
  // `call` command's would, with no arguments.
  const platform::TypeInfo& button = FindComponentType(c.engine().registry(), "Button");
  CallMethod(c.engine(), FindComponent(FindObject(c.engine(), c.args[0]), button), button, "Click", {});
}

// Works on the object itself or on one of its components, depending on the type named before the
// dot. With `call Hero Mover.Go 3`, args is {Hero, Mover.Go, 3} and the method receives {3}.
void Call(CommandContext& c) {
  platform::GameObject& object = FindObject(c.engine(), c.args[0]);
  auto [typeName, method] = SplitMember(c.args[1], "TYPE.METHOD");
  const platform::TypeInfo& type = FindType(c.engine().registry(), typeName);
  auto args = c.args.subspan(2);
  // GameObject is not a component, so it must be handled before the kind check below. This is also
  // why the type comes from FindType and not from FindComponentType.
  if (type.cpp == typeid(platform::GameObject)) {
    CallObjectMethod(c.engine(), object, type, method, args);
    return;
  }
  if (type.kind != platform::TypeKind::Component)
    throw CommandError(fmt::format("\"{}\" is not a component type", type.qualifiedName));
  CallMethod(c.engine(), FindComponent(object, type), type, method, args);
}

// No object is involved, so the member is the first word and the method's arguments start at the
// second.
void CallStaticMethod(CommandContext& c) {
  auto [typeName, method] = SplitMember(c.args[0], "CLASS.METHOD");
  CallStatic(c.engine(), FindType(c.engine().registry(), typeName), method, c.args.subspan(1));
}

// The part after the type name goes to ReachField, which yields a slot; WriteWord then stores the
// value word in that slot.
void Set(CommandContext& c) {
  auto [typeName, reach] = SplitMember(c.args[1], "TYPE.FIELD");
  const platform::TypeInfo& type = FindComponentType(c.engine().registry(), typeName);
  FieldSlot slot = ReachField(FindComponent(FindObject(c.engine(), c.args[0]), type), type, reach);
  WriteWord(slot, c.args[2], c.engine(), c.args[1]);
}

void SetStatic(CommandContext& c) {
  auto [typeName, reach] = SplitMember(c.args[0], "CLASS.MEMBER");
  FieldSlot slot = ReachStatic(FindType(c.engine().registry(), typeName), reach);
  WriteWord(slot, c.args[1], c.engine(), c.args[0]);
}

// The heading replaces the world yaw and keeps any tilt.
void PlaceObject(CommandContext& c) {
  platform::Transform& transform = FindObject(c.engine(), c.args[0]).transform();
  // All three coordinates are parsed before the position is set, so a bad X, Y or Z leaves the
  // object where it was.
  glm::vec3 position(NumberArgument(c.args[1], "place X"), NumberArgument(c.args[2], "place Y"),
                     NumberArgument(c.args[3], "place Z"));
  transform.SetPosition(position);
  // Four words are the path and the coordinates; without a fifth the rotation is not touched.
  if (c.args.size() < 5) return;
  // Reads all three angles and writes them back with a new y: (10, 20, 0) with a YAW of 90 becomes
  // (10, 90, 0).
  glm::vec3 euler = transform.eulerAngles();
  euler.y = static_cast<float>(NumberArgument(c.args[4], "place YAW"));
  transform.SetEulerAngles(euler);
}

void Enable(CommandContext& c) { FindComponent(c.engine(), c.args[0], c.args[1]).SetEnabled(true); }
void Disable(CommandContext& c) { FindComponent(c.engine(), c.args[0], c.args[1]).SetEnabled(false); }

// As a clip's event: a message to the object's components; no receiver is not an error.
void Event(CommandContext& c) { platform::SendMessage(FindObject(c.engine(), c.args[0]), c.args[1]); }

}  // namespace

void AddObjectCommands(CommandTable& table) {
  // Each row gives the name, the fewest and most arguments, the usage text and the handler.
  // Arguments are counted after the whole name, so `call static` needs one where `call` needs two.
  // Raising an index in a handler means raising the minimum here.
  table.Add({
      {"show", 1, 1, "show PATH", &Show},
      {"hide", 1, 1, "hide PATH", &Hide},
      {"click", 1, 1, "click PATH", &Click},
      {"call", 2, kAnyArgs, "call PATH TYPE.METHOD [ARG...]", &Call},
      {"call static", 1, kAnyArgs, "call static CLASS.METHOD [ARG...]", &CallStaticMethod},
      {"set", 3, 3, "set PATH TYPE.FIELD VALUE", &Set},
      {"set static", 2, 2, "set static CLASS.MEMBER VALUE", &SetStatic},
      {"place", 4, 5, "place PATH X Y Z [YAW]", &PlaceObject},
      {"enable", 2, 2, "enable PATH TYPE", &Enable},
      {"disable", 2, 2, "disable PATH TYPE", &Disable},
      {"event", 2, 2, "event PATH NAME", &Event},
  });
}

}  // namespace prowler::console
