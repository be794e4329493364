#pragma once

#include <string_view>
#include <utility>

#include "platform/core/Engine.h"

namespace prowler::console {

// A registered field reached from a component or a class-wide member: where it lives and how
// to read and write it.
// A class-wide property (no address) reads and writes through its functions instead.
struct FieldSlot {
  void* address = nullptr;
  platform::TypeDescPtr type;
  const platform::StaticFieldInfo* property = nullptr;

  [[nodiscard]] platform::Value Read() const { return property ? property->get() : type->read(address); }
  [[nodiscard]] std::string Write(const platform::Value& value) const {
    return property ? property->set(value) : type->write(address, value);
  }
};

// "Prowler::Level.LevelTask[2]" as the type name and the reach after the first dot. Throws
// CommandError when there is no dot, naming `what` ("TYPE.FIELD").
[[nodiscard]] std::pair<std::string_view, std::string_view> SplitMember(std::string_view word,
                                                                        std::string_view what);

// A reach is a field name followed by any number of `[INDEX]` (into a list) and `.NAME` (into a
// record): `KillReward`, `Reward.KillReward`, `LevelTask[2]`, `Waves[1].Count`. Throws CommandError
// for an unknown name, an index out of range or a step into something that is not a list or record.
[[nodiscard]] FieldSlot ReachField(platform::Component& component, const platform::TypeInfo& type,
                                   std::string_view reach);
[[nodiscard]] FieldSlot ReachStatic(const platform::TypeInfo& type, std::string_view reach);

}  // namespace prowler::console
