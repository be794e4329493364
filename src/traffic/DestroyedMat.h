#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace platform {
class Material;
class Registry;
}  // namespace platform

namespace Prowler {

// The scene-wide holder of the wreck material and the explosion template that traffic cars and
// props read. The first one created in a run becomes `instance`; later ones leave it alone.
class DestroyedMat : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::Ref<DestroyedMat> instance;

  std::shared_ptr<platform::Material> DestroyedMaterial;
  platform::TemplateRef Explsoion;  // explosion effect

 protected:
  void Awake() override;
};

}  // namespace Prowler
