#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/TypeTraits.h"

namespace platform {

class GameObject;

// A description an object tree can be built from: a prefab, or a scene object's description.
class Template {
 public:
  virtual ~Template() = default;
  [[nodiscard]] virtual const std::string& name() const = 0;
  // Builds a detached tree (no scene, not yet woken). Faults are `FILE: PATH: message` lines; on
  // any fault the result is null.
  [[nodiscard]] virtual std::unique_ptr<GameObject> Build(std::vector<std::string>& faults) const = 0;
};

using TemplateRef = std::shared_ptr<const Template>;

template <>
struct TypeTraits<TemplateRef> {
  static TypeDescPtr Describe(const Registry& r);
};

}  // namespace platform
