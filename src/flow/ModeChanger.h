#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Image;
class Registry;
class Sprite;
}  // namespace platform

namespace Prowler {

// The in-level toggle between story and open-world play: its picture tells the mode the level
// runs in, and its button restarts the level in the other one.
class ModeChanger : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Image> Mode_Panel;
  // [0] shown in open-world mode, [1] in every other mode.
  std::vector<std::shared_ptr<platform::Sprite>> sprites;

  // Open-world mode becomes story mode, any other mode open-world mode; then the level restarts.
  void SwitchScene();

 protected:
  void Start() override;
};

}  // namespace Prowler
