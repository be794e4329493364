#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class Registry;

// A physics body: the volumes on its object and on its children move with it. This holds the
// body's settings and velocities only; nothing integrates or applies them yet.
class RigidBody : public Component {
 public:
  float mass = 1.0f;          // kg
  float drag = 0.0f;          // linear damping, 1/s
  float angularDrag = 0.05f;  // angular damping, 1/s
  bool useGravity = true;
  bool isKinematic = false;          // moved by code and placement only, never by forces
  glm::vec3 velocity{0.0f};          // world, m/s
  glm::vec3 angularVelocity{0.0f};   // world, rad/s

  static void Register(Registry& registry);
};

}  // namespace platform
