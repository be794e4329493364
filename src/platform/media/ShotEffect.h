#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Registry;

// A visible shot (tracer, cannon ball, beam bolt) that flies in a straight line from a muzzle to a
// target point at `speed`, in game time, and disappears when it gets there. It deals no damage:
// the game decides hits with its own ray casts. Hiding the object or disabling the effect removes
// the shots in flight.
class ShotEffect : public Component {
 public:
  struct Shot {
    glm::vec3 position{0.0f};
    glm::vec3 target{0.0f};
  };

  static void Register(Registry& registry);

  float speed = 100.0f;    // metres per second
  float range = 100.0f;    // metres a shot flies when fired without a target
  Ref<GameObject> muzzle;  // where shots leave; this object when empty
  int shotsFired = 0;      // since the effect was created

  // From the muzzle along its forward direction, `range` metres.
  void Fire();
  // From the muzzle to a point.
  void FireAt(glm::vec3 target);
  void Fire(glm::vec3 from, glm::vec3 to);

  [[nodiscard]] const std::vector<Shot>& shots() const noexcept { return shots_; }
  [[nodiscard]] bool IsFlying() const noexcept { return !shots_.empty(); }

  void Update() override;
  void OnDisable() override;

 private:
  [[nodiscard]] Transform& MuzzleTransform() const;

  std::vector<Shot> shots_;  // in flight, oldest first
};

}  // namespace platform
