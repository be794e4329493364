#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Material;
class Registry;
}  // namespace platform

namespace Prowler {

// A random paint job: when the level starts, the renderer on this object takes one of `_mat`,
// drawn uniformly.
class RandomMaterial : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::vector<std::shared_ptr<platform::Material>> _mat;

 protected:
  void Start() override;
};

}  // namespace Prowler
