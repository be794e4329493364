#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::test {

inline constexpr double kPhysicsStep = 0.02;

// Writes "enter OTHER" / "stay OTHER" / "exit OTHER" for trigger notices and "hit-enter OTHER" /
// "hit-stay OTHER" / "hit-exit OTHER" for collisions, naming the other volume's object; keeps the
// collisions.
struct ContactLog : Component {
  std::vector<std::string> lines;
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.gameObject().name()); }
  void OnTriggerStay(Collider& other) override { lines.push_back("stay " + other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override { Hit("hit-enter", c); }
  void OnCollisionStay(const Collision& c) override { Hit("hit-stay", c); }
  void OnCollisionExit(const Collision& c) override { Hit("hit-exit", c); }

  [[nodiscard]] int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // The lines with the stays left out.
  [[nodiscard]] std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const std::string& line : lines)
      if (line.find("stay") == std::string::npos) out.push_back(line);
    return out;
  }

 private:
  void Hit(const char* what, const Collision& c) {
    collisions.push_back(c);
    lines.push_back(std::string(what) + " " + c.collider->gameObject().name());
  }
};

// An engine with a few ways of putting volumes and bodies in its world.
class PhysicsTest : public ::testing::Test {
 protected:
  GameObject& StaticBox(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
    GameObject& object = engine.CreateObject(name);
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return object;
  }
  // A box body; the object is placed before the volume and body join.
  GameObject& BoxBody(const std::string& name, glm::vec3 position, glm::vec3 size, float mass = 1.0f,
                      bool gravity = true) {
    GameObject& object = engine.CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<BoxCollider>().size = size;
    auto& body = object.AddComponent<RigidBody>();
    body.mass = mass;
    body.useGravity = gravity;
    return object;
  }
  GameObject& SphereBody(const std::string& name, glm::vec3 position, float radius, float mass = 1.0f,
                         bool gravity = true) {
    GameObject& object = engine.CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<SphereCollider>().radius = radius;
    auto& body = object.AddComponent<RigidBody>();
    body.mass = mass;
    body.useGravity = gravity;
    return object;
  }
  // A 100 m square floor whose top is at y = 0.
  GameObject& Floor() { return StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}); }
  ContactLog& LogOn(GameObject& object) { return object.AddComponent<ContactLog>(); }

  // Frames of one physics step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kPhysicsStep);
  }
  void Seconds(double seconds) { Steps(static_cast<int>(seconds / kPhysicsStep + 0.5)); }

  Engine engine;
  PhysicsWorld& world = *engine.GetSystem<PhysicsWorld>();
};

}  // namespace platform::test
