#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/IgnoredPairs.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RayMeeting.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionWorld;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;

namespace platform {

class BulletScene;
class CharacterMotor;
class Collider;
class RigidBody;
class WheelCollider;
struct BodyEntry;
struct VolumeEntry;

// The physics of the running scenes, on Bullet. Volumes and bodies join when they are enabled on
// shown objects and leave when they are disabled, hidden or destroyed; the Bullet world is made
// afresh whenever a scene has loaded, with everything then in it. Each physics step (0.02 s of
// game time) the world takes up the placements and settings changed by code, drives the wheels,
// steps Bullet once, moves the objects of dynamic bodies to where their bodies went, and
// delivers the trigger and collision notices of the step. Placements and shapes changed by code
// between steps reach ray casts after SyncTransforms() or the next step, except that a volume
// added since the last step is taken up as it stands when the next query runs (code usually sets
// a volume up right after adding it); everything else (joining, leaving, ignoring pairs, body
// settings) takes effect at once.
class PhysicsWorld final : public EngineSystem {
 public:
  // Rays reach no further than this, m.
  static constexpr float kMaxRayDistance = 10000.0f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the running engine; null without one.
  [[nodiscard]] static PhysicsWorld* Running();

  [[nodiscard]] glm::vec3 gravity() const noexcept { return gravity_; }
  void SetGravity(glm::vec3 gravity);  // m/s²

  // The nearest volume along the ray within maxDistance whose object's layer is in layerMask
  // (bit n for layer n), trigger volumes included or not. A zero direction hits nothing.
  [[nodiscard]] std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                  int layerMask, QueryTriggers triggers);
  // Every such volume along the ray, nearest first.
  [[nodiscard]] std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                   int layerMask, QueryTriggers triggers);
  // Whether the two volumes pass through each other (no contacts, no trigger notices); a pair that
  // touches when told to ignore gets its exit with the next step. Forgotten when either is destroyed.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  [[nodiscard]] bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
  // Takes up at once the placements, shapes and settings changed by code since the last step.
  void SyncTransforms();

  [[nodiscard]] std::size_t bodyCount() const noexcept { return bodies_.size(); }
  [[nodiscard]] std::size_t volumeCount() const noexcept { return volumes_.size(); }
  [[nodiscard]] std::size_t touchingPairCount() const noexcept { return contacts_.pairCount(); }
  // The Bullet world behind it, for tools and measurements.
  [[nodiscard]] btDiscreteDynamicsWorld& bulletWorld();

  void PhysicsStep(float stepSeconds) override;
  void SceneLoaded(Scene& scene) override;

 private:
  friend class Collider;
  friend class RigidBody;
  friend class WheelCollider;
  friend class CharacterMotor;

  // Membership, driven by the components.
  void AddVolume(Collider& volume);
  void RemoveVolume(Collider& volume);
  void DeliverPartingOf(Collider& volume);
  void ForgetVolume(Collider& volume);
  void AddBody(RigidBody& component);
  void RemoveBody(RigidBody& component);
  void ForgetBody(RigidBody& component);
  void AddWheel(WheelCollider& wheel);
  void RemoveWheel(WheelCollider& wheel);

  // Building the Bullet side.
  void Place(VolumeEntry& volume, bool rebuildBody = true);
  void Unplace(VolumeEntry& volume);
  void Detach(VolumeEntry& volume);
  void BuildOwnObject(VolumeEntry& volume);
  void RebuildBody(BodyEntry& body);
  void ApplyMotionSettings(BodyEntry& body);
  void Adopt(BodyEntry& body);
  void Release(BodyEntry& body, bool replace);
  [[nodiscard]] BodyEntry* LiveBodyFor(const Collider& volume) const;
  [[nodiscard]] BodyEntry* LiveBodyAbove(const GameObject& object) const;
  [[nodiscard]] Pose BodyFrame(const BodyEntry& body, const Pose& objectPose) const;
  [[nodiscard]] static Pose VolumePose(const VolumeEntry& volume);

  // Keeping Bullet in step with the scene.
  void RefreshBody(BodyEntry& body);
  void SyncBody(BodyEntry& body);
  void SyncVolume(VolumeEntry& volume);
  void PlaceOwnObject(VolumeEntry& volume, const Pose& objectPose);
  void WakeAround(const btCollisionObject& object);
  void ApplyMoves(BodyEntry& body);
  void WriteBack(BodyEntry& body);
  void SimulateWheels(float stepSeconds);
  void CaptureStepVelocities();
  static void PreTick(btDynamicsWorld* world, float stepSeconds);
  void EnsureBounds();
  void SettleNewcomers();
  void RebuildScene();
  void AddToScene(BodyEntry& body);
  void AddToScene(VolumeEntry& volume);

  // Queries shared by ray casts, wheels and motors.
  [[nodiscard]] std::optional<RayMeeting> CastRay(glm::vec3 from, glm::vec3 to, int layerMask, bool triggers,
                                                  const BodyEntry* ignoredBody);
  [[nodiscard]] std::vector<RayMeeting> CastRayAll(glm::vec3 from, glm::vec3 to, int layerMask, bool triggers);
  [[nodiscard]] static RaycastHit HitFor(const RayMeeting& meeting, glm::vec3 origin, glm::vec3 direction,
                                         float distance);
  [[nodiscard]] btCollisionWorld& collisionWorld();

  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  IgnoredPairs ignored_;
  std::unique_ptr<BulletScene> scene_;
  std::vector<std::unique_ptr<VolumeEntry>> volumes_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<WheelCollider*> wheels_;
  // Volumes joined since the last sync: code usually sets them up right after adding them, and
  // queries take that up before they run.
  std::vector<VolumeEntry*> newcomers_;
  ContactTracker contacts_;
  std::uint64_t nextId_ = 0;
  float stepSeconds_ = 0.02f;  // the physics step drag is converted for, s
  bool boundsStale_ = false;  // moved bodies' broadphase bounds lag behind their last step
};

}  // namespace platform
