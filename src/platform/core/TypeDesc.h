#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/Value.h"

namespace platform {

class Registry;

// How the registry reads and writes one C++ type through Values: the static type of a field, a
// method argument, a list element or a hook argument.
struct TypeDesc {
  ValueKind kind = ValueKind::None;
  std::type_index cpp = typeid(void);
  const Registry* registry = nullptr;

  // Reads the value at address; writes one, returning an empty string or what was wrong.
  std::function<Value(const void*)> read;
  std::function<std::string(void*, const Value&)> write;

  // Lists: the element's description and access to the elements.
  std::shared_ptr<const TypeDesc> element;
  std::function<std::size_t(const void*)> size;
  std::function<void*(void*, std::size_t)> at;
  std::function<void(void*, std::size_t)> resize;

  // Hooks: the argument the hook carries (null for a hook without one).
  std::shared_ptr<const TypeDesc> hookArgument;
  // Assets: the asset kind's name ("Material", "AudioClip", ...).
  std::string assetKind;

  // The registered enumeration, record or component type this describes (lists: of the element).
  [[nodiscard]] const EnumInfo* Enum() const;
  [[nodiscard]] const TypeInfo* Type() const;
  // "int", "float", "list of Label", "Prowler::LevelTimerType", ...
  [[nodiscard]] std::string Name() const;
};

using TypeDescPtr = std::shared_ptr<const TypeDesc>;

}  // namespace platform
