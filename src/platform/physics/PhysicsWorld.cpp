/*
 * Runs a Bullet world alongside the scene's components: each volume and body gets an entry that
 * owns its Bullet side and is reached through the component's physicsEntry_. A volume's role
 * decides whether its shape joins a body or gets an object of its own. A physics step copies scene
 * changes into Bullet, applies move targets and wheels, simulates, writes poses and velocities
 * back, then collects and delivers contact notices. Entries remember the values last exchanged, so
 * changes made by code can be told from Bullet's. Ray casts settle newly joined volumes and stale
 * bounds first.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/RayCast.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

namespace {

// Bullet multiplies the friction of two surfaces: two default ones make about 0.6.
constexpr float kFriction = 0.775f;
// Below these speeds for two seconds a body falls asleep.
constexpr float kSleepSpeed = 0.05f;         // m/s
constexpr float kSleepAngularSpeed = 0.05f;  // rad/s
// A kinematic body moved by code further than this in one step jumps there instead of travelling.
constexpr float kTeleportDistance = 5.0f;  // m
// A dynamic body's mass is never below this.
constexpr float kLeastMass = 1e-6f;  // kg

// Bullet's damping d scales a velocity by (1 - d)^dt per step; a drag k (1/s) scales it by
// 1 / (1 + k dt). The two agree when (1 - d) = (1 + k dt)^(-1/dt).
[[nodiscard]] float DampingFor(float drag, float stepSeconds) {
  if (drag <= 0.0f || stepSeconds <= 0.0f) return 0.0f;
  // With drag 1 and a step of 0.02 s, 1.02^-50 is about 0.37, so d is about 0.63; Bullet then
  // scales by 0.37^0.02 per step, which is 1 / 1.02 again.
  return std::clamp(1.0f - std::pow(1.0f + drag * stepSeconds, -1.0f / stepSeconds), 0.0f, 1.0f);
}

[[nodiscard]] BodySettings SettingsOf(const RigidBody& component) {
  return {component.mass,       component.drag,        component.angularDrag, component.useGravity,
          component.isKinematic, component.constraints, component.centerOfMass};
}

// Turns frozen axes into Bullet's per-axis factors: 0 blocks motion along an axis, 1 leaves it
// free.
[[nodiscard]] btVector3 FreedomOf(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                                  RigidbodyConstraints z) {
  return {Has(constraints, x) ? 0.0f : 1.0f, Has(constraints, y) ? 0.0f : 1.0f, Has(constraints, z) ? 0.0f : 1.0f};
}

[[nodiscard]] btRigidBody& MotorBody(VolumeEntry& volume) { return *btRigidBody::upcast(volume.object.get()); }

// The Bullet object that carries the volume's shape.
[[nodiscard]] btCollisionObject* ObjectOf(const VolumeEntry& volume) {
  // Parts have no object of their own, so they answer with their body's; two parts of one body
  // therefore share a result. Null means the volume is not built.
  if (volume.object) return volume.object.get();
  return volume.role == VolumeRole::Part && volume.body ? volume.body->body.get() : nullptr;
}

template <class Entry>
void EraseEntry(std::vector<std::unique_ptr<Entry>>& list, Entry& entry) {
  // Erases in constant time by moving the last entry into the gap: erasing index 1 of 4 puts entry
  // 3 at index 1. The list thus loses its joining order, which is why entries also carry an id.
  // The erased entry is destroyed here, so callers must have dropped their pointers to it.
  const std::size_t index = entry.index;
  if (index + 1 != list.size()) {
    list[index] = std::move(list.back());
    list[index]->index = index;
  }
  list.pop_back();
}

}  // namespace

// `this` comes back as the world's user info in PreTick, which casts it to PhysicsWorld.
PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<BulletScene>(ignored_, gravity_, &PreTick, this)) {}

PhysicsWorld::~PhysicsWorld() {
  // The Bullet world goes first, while the objects in it still exist; the entries that own them
  // are destroyed with the members afterwards. Components that outlive this world then find a null
  // entry and count as outside it.
  scene_.reset();
  for (const auto& volume : volumes_) volume->volume->physicsEntry_ = nullptr;
  for (const auto& body : bodies_) body->component->physicsEntry_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Running() {
  Engine* engine = Engine::TryInstance();
  return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() { return scene_->world(); }

btCollisionWorld& PhysicsWorld::collisionWorld() { return scene_->world(); }

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  scene_->world().setGravity(bullet::ToBt(gravity));
  for (const auto& body : bodies_) {
    // Bullet's own setGravity passes over sleeping bodies, so each body gets its gravity here and
    // is woken to feel it.
    ApplyMotionSettings(*body);
    body->body->activate(true);
  }
}

// Membership.

void PhysicsWorld::AddVolume(Collider& volume) {
  if (volume.physicsEntry_) return;
  auto entry = std::make_unique<VolumeEntry>();
  entry->volume = &volume;
  entry->id = ++nextId_;
  entry->index = volumes_.size();
  volume.physicsEntry_ = entry.get();
  // Code may still move or change the volume before the next step, so it is remembered for
  // SettleNewcomers to sync again before a ray cast.
  newcomers_.push_back(entry.get());
  volumes_.push_back(std::move(entry));
  Place(*volume.physicsEntry_);
}

void PhysicsWorld::RemoveVolume(Collider& volume) {
  VolumeEntry* entry = volume.physicsEntry_;
  if (!entry) return;
  const bool destroyed = volume.IsGone() || volume.gameObject().IsDestroying();
  // The contact pairs refer to the entry, so they are ended while it still exists.
  contacts_.Part(*entry, false);
  Unplace(*entry);
  volume.physicsEntry_ = nullptr;
  std::erase(newcomers_, entry);
  EraseEntry(volumes_, *entry);
  // A volume on its way out will not be there at the next step to have its exits told.
  if (destroyed) contacts_.DeliverPartingOf(volume);
}

void PhysicsWorld::DeliverPartingOf(Collider& volume) { contacts_.DeliverPartingOf(volume); }

void PhysicsWorld::ForgetVolume(Collider& volume) {
  // Done before the entry check, because ignored pairs can be recorded for a volume that is not in
  // the world. A pair left behind would hold the address of a destroyed volume.
  ignored_.Forget(volume);
  VolumeEntry* entry = volume.physicsEntry_;
  if (!entry) return;
  contacts_.Forget(*entry);
  Unplace(*entry);
  volume.physicsEntry_ = nullptr;
  std::erase(newcomers_, entry);
  EraseEntry(volumes_, *entry);
}

void PhysicsWorld::AddBody(RigidBody& component) {
  if (component.physicsEntry_) return;
  auto entry = std::make_unique<BodyEntry>();
  BodyEntry& body = *entry;
  body.component = &component;
  body.id = ++nextId_;
  body.index = bodies_.size();
  body.applied = SettingsOf(component);
  body.placed = WorldPose(component.transform());
  // The body starts massless with an empty shape; Adopt ends in RebuildBody, which gives it its
  // real shape, mass and pose and puts it in the scene.
  body.ownShape = std::make_unique<btEmptyShape>();
  body.body = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, body.ownShape.get()));
  body.tag = {&body, nullptr, false, !body.applied.isKinematic, true};
  body.body->setUserPointer(&body.tag);
  // Adopt finds the nearest body through this pointer, so it has to be set before that call.
  component.physicsEntry_ = &body;
  bodies_.push_back(std::move(entry));
  Adopt(body);
  if (!body.applied.isKinematic) {
    body.body->setLinearVelocity(bullet::ToBt(component.velocity_));
    body.body->setAngularVelocity(bullet::ToBt(component.angularVelocity_));
  }
  // Matching the mirrors to the fields keeps the next SyncBody from taking the starting velocity
  // for a new change by code.
  body.mirroredVelocity = component.velocity_;
  body.mirroredAngularVelocity = component.angularVelocity_;
}

void PhysicsWorld::RemoveBody(RigidBody& component) {
  BodyEntry* body = component.physicsEntry_;
  if (!body) return;
  if (!body->applied.isKinematic) {
    // The last velocities stay in the component, and AddBody starts from them if it joins again as
    // a dynamic body.
    component.velocity_ = bullet::ToGlm(body->body->getLinearVelocity());
    component.angularVelocity_ = bullet::ToGlm(body->body->getAngularVelocity());
  }
  Release(*body, true);
}

void PhysicsWorld::ForgetBody(RigidBody& component) {
  if (BodyEntry* body = component.physicsEntry_) Release(*body, false);
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
  if (std::find(wheels_.begin(), wheels_.end(), &wheel) == wheels_.end()) wheels_.push_back(&wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) { std::erase(wheels_, &wheel); }

// Building.

BodyEntry* PhysicsWorld::LiveBodyAbove(const GameObject& object) const {
  // The search starts at the object itself and climbs, passing over bodies that are not in the
  // world, so the nearest live one wins.
  for (const GameObject* o = &object; o; o = o->parent())
    if (const RigidBody* body = o->GetComponent<RigidBody>(); body && body->physicsEntry_) return body->physicsEntry_;
  return nullptr;
}

BodyEntry* PhysicsWorld::LiveBodyFor(const Collider& volume) const { return LiveBodyAbove(volume.gameObject()); }

Pose PhysicsWorld::BodyFrame(const BodyEntry& body, const Pose& objectPose) const {
  // Bullet places a body by its centre of mass, not by its object's origin. An unrotated object at
  // height 1 with an offset of -0.5 gets a frame at height 0.5; WriteBack undoes this.
  return {objectPose.Apply(body.centerOffset), objectPose.rotation};
}

Pose PhysicsWorld::VolumePose(const VolumeEntry& volume) {
  return WorldPose(volume.volume->transform()) * Pose{volume.shape.center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
}

// Chooses the role, then builds the shape to suit it. A solid below a live body becomes a Part of
// it, a trigger there a Rider, and anything without a body is Fixed. Motors stand alone even below
// a body and are not triggers whatever isTrigger says. Callers that place many parts pass
// rebuildBody as false and rebuild once themselves.
void PhysicsWorld::Place(VolumeEntry& volume, bool rebuildBody) {
  Collider& collider = *volume.volume;
  volume.shape = collider.shape();
  const bool motor = dynamic_cast<CharacterMotor*>(&collider) != nullptr;
  volume.trigger = collider.isTrigger && !motor;
  volume.body = motor ? nullptr : LiveBodyFor(collider);
  if (motor) volume.role = VolumeRole::Motor;
  else if (volume.body) volume.role = volume.trigger ? VolumeRole::Rider : VolumeRole::Part;
  else volume.role = VolumeRole::Fixed;
  volume.built = BuildBulletShape(volume.shape, volume.role != VolumeRole::Fixed);
  // A body of several volumes has no single volume in its tag, so the shape itself has to name the
  // one it came from.
  volume.built.shape->setUserPointer(&volume);
  if (volume.role == VolumeRole::Part) {
    volume.body->parts.push_back(&volume);
    if (rebuildBody) RebuildBody(*volume.body);
    return;
  }
  if (volume.role == VolumeRole::Rider) volume.body->riders.push_back(&volume);
  BuildOwnObject(volume);
}

void PhysicsWorld::Unplace(VolumeEntry& volume) {
  BodyEntry* body = volume.body;
  if (volume.role == VolumeRole::Part && body) {
    std::erase(body->parts, &volume);
    volume.body = nullptr;
    // The body must be given a shape without this part before Detach frees the part's own shape,
    // which Bullet would otherwise still point to.
    RebuildBody(*body);
  }
  if (volume.role == VolumeRole::Rider && body) std::erase(body->riders, &volume);
  Detach(volume);
}

void PhysicsWorld::Detach(VolumeEntry& volume) {
  // The order matters: out of the scene, then the object, then the shape it uses.
  if (volume.object) scene_->Remove(*volume.object);
  volume.object.reset();
  volume.built = {};
  volume.body = nullptr;
  volume.role = VolumeRole::None;
}

void PhysicsWorld::BuildOwnObject(VolumeEntry& volume) {
  btCollisionShape* shape = volume.built.shape.get();
  int flags = 0;
  if (volume.role == VolumeRole::Motor) {
    // A motor is a rigid body rather than a plain object because only those carry a velocity,
    // which CaptureStepVelocities reads.
    volume.object = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, shape));
    flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    volume.object = std::make_unique<btCollisionObject>();
    volume.object->setCollisionShape(shape);
    flags = volume.role == VolumeRole::Fixed ? btCollisionObject::CF_STATIC_OBJECT
                                             : btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  if (volume.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  volume.object->setCollisionFlags(flags);
  volume.object->setFriction(kFriction);
  volume.tag = {volume.body, &volume, volume.trigger, false, volume.role != VolumeRole::Fixed};
  // Bullet keeps this raw pointer, so the entry must not move; the list holds entries by
  // unique_ptr, and growing or reordering it leaves them in place.
  volume.object->setUserPointer(&volume.tag);
  volume.placed = WorldPose(volume.volume->transform());
  const btTransform pose = bullet::ToBt(VolumePose(volume).position, VolumePose(volume).rotation);
  volume.object->setWorldTransform(pose);
  volume.object->setInterpolationWorldTransform(pose);
  AddToScene(volume);
}

// Sets what depends on the scene as well as adding the object, because RebuildScene calls it for
// objects that are already built.
void PhysicsWorld::AddToScene(VolumeEntry& volume) {
  if (volume.role == VolumeRole::Motor) scene_->AddBody(MotorBody(volume));
  else scene_->AddObject(*volume.object);
  // Bullet widens bounds by its contact threshold only when it refreshes them.
  collisionWorld().updateSingleAabb(volume.object.get());
  // Static solids sleep, so resting bodies on them cost nothing; triggers stay awake, so that they
  // notice sleeping bodies too.
  if (volume.role == VolumeRole::Fixed && !volume.trigger) volume.object->setActivationState(ISLAND_SLEEPING);
  else volume.object->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::AddToScene(BodyEntry& body) {
  scene_->AddBody(*body.body);
  const bool falls = body.applied.useGravity && !body.applied.isKinematic;
  // Set after adding, since Bullet may assign the world's gravity to a body as it is added.
  body.body->setGravity(falls ? bullet::ToBt(gravity_) : btVector3(0.0f, 0.0f, 0.0f));
}

// The volumes below a new body that have no nearer body join it.
void PhysicsWorld::Adopt(BodyEntry& body) {
  for (Collider* collider : body.component->gameObject().GetComponentsInChildren<Collider>()) {
    VolumeEntry* volume = collider->physicsEntry_;
    // Volumes with a nearer live body stay with that one, and motors belong to none.
    if (!volume || volume->role == VolumeRole::Motor || LiveBodyFor(*collider) != &body) continue;
    Unplace(*volume);
    // The rebuild is put off, so taking in ten volumes costs this body one rebuild instead of ten.
    Place(*volume, false);
  }
  RebuildBody(body);
}

void PhysicsWorld::Release(BodyEntry& body, bool replace) {
  if (body.body->isInWorld()) scene_->Remove(*body.body);
  // The lists are copied because the entry is erased before the volumes are placed again. Detach
  // is used rather than Unplace, which would rebuild the departing body for each part.
  std::vector<VolumeEntry*> volumes = body.parts;
  volumes.insert(volumes.end(), body.riders.begin(), body.riders.end());
  body.parts.clear();
  body.riders.clear();
  for (VolumeEntry* volume : volumes) Detach(*volume);
  // From here LiveBodyAbove passes over this component, so volumes placed below join the next body
  // up or become Fixed.
  body.component->physicsEntry_ = nullptr;
  EraseEntry(bodies_, body);
  if (!replace) return;
  // The volumes still shown stay in the world, static or with the next body up.
  for (VolumeEntry* volume : volumes)
    if (volume->volume->gameObject().activeInHierarchy() && volume->volume->isActiveAndEnabled()) Place(*volume);
}

// Takes the body out of the scene, gives it the shape, mass and frame that follow from its parts
// and applied settings, and adds it again. It must run whenever the list of parts, the mass, the
// centre of mass or the kinematic state changes.
void PhysicsWorld::RebuildBody(BodyEntry& body) {
  btRigidBody& rigid = *body.body;
  if (rigid.isInWorld()) scene_->Remove(rigid);
  body.centerOffset = body.applied.centerOfMass == glm::vec3(0.0f)
                          ? glm::vec3(0.0f)
                          : body.applied.centerOfMass * body.component->transform().lossyScale();
  const Pose frame = BodyFrame(body, body.placed);
  const Pose frameInverse = frame.Inverse();
  // Keeps the old shape alive until the end of the function, when the body already points to its
  // replacement.
  std::unique_ptr<btCollisionShape> previous = std::move(body.ownShape);
  VolumeEntry* only = body.parts.size() == 1 ? body.parts.front() : nullptr;
  // A lone volume centred on the body's own object needs no compound, as its frame equals the
  // body's. ownShape then stays null.
  const bool direct = only && &only->volume->gameObject() == &body.component->gameObject() &&
                      only->shape.center == glm::vec3(0.0f) && body.centerOffset == glm::vec3(0.0f);
  if (direct) {
    only->placed = {};
    rigid.setCollisionShape(only->built.shape.get());
  } else if (body.parts.empty()) {
    body.ownShape = std::make_unique<btEmptyShape>();
    rigid.setCollisionShape(body.ownShape.get());
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size()));
    // Children are added in the order of parts, which lets SyncVolume use a part's position in
    // that list as its child index.
    for (VolumeEntry* part : body.parts) {
      part->placed = frameInverse * VolumePose(*part);
      compound->addChildShape(bullet::ToBt(part->placed.position, part->placed.rotation), part->built.shape.get());
    }
    body.ownShape = std::move(compound);
    rigid.setCollisionShape(body.ownShape.get());
  }
  body.tag.volume = direct ? only : nullptr;
  // Bullet treats a mass of zero as immovable, so a dynamic body is kept above it.
  const float mass = std::max(body.applied.mass, kLeastMass);
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  if (!body.applied.isKinematic) {
    if (body.parts.empty()) inertia = btVector3(1.0f, 1.0f, 1.0f) * (0.1f * mass);  // a ball of 0.5 m radius
    else rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
  }
  rigid.setMassProps(body.applied.isKinematic ? 0.0f : mass, inertia);
  rigid.updateInertiaTensor();
  const btTransform transform = bullet::ToBt(frame.position, frame.rotation);
  rigid.setWorldTransform(transform);
  rigid.setInterpolationWorldTransform(transform);
  ApplyMotionSettings(body);
  AddToScene(body);
  rigid.activate(true);
}

void PhysicsWorld::ApplyMotionSettings(BodyEntry& body) {
  btRigidBody& rigid = *body.body;
  const BodySettings& settings = body.applied;
  // Setting a mass of zero makes Bullet mark a body static, so for kinematic bodies this has to
  // run after setMassProps, to replace that mark with the kinematic one.
  int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (settings.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  // Kinematic bodies are kept from sleeping. On the way back to dynamic only that special state is
  // lifted, so a body asleep for ordinary reasons is left asleep.
  if (settings.isKinematic) rigid.forceActivationState(DISABLE_DEACTIVATION);
  else if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
  // Damping depends on the step length, so PhysicsStep applies the settings again when the length
  // changes.
  rigid.setDamping(DampingFor(settings.drag, stepSeconds_), DampingFor(settings.angularDrag, stepSeconds_));
  using C = RigidbodyConstraints;
  const btVector3 linear = FreedomOf(settings.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
  const btVector3 angular = FreedomOf(settings.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
  rigid.setLinearFactor(linear);
  rigid.setAngularFactor(angular);
  // The factors hold back later changes only; speed already present along a newly frozen axis has
  // to be removed here.
  rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
  rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
  rigid.setSleepingThresholds(kSleepSpeed, kSleepAngularSpeed);
  rigid.setFriction(kFriction);
  rigid.setFlags((rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) | (settings.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY));
  const bool falls = settings.useGravity && !settings.isKinematic;
  rigid.setGravity(falls ? bullet::ToBt(gravity_) : btVector3(0.0f, 0.0f, 0.0f));
  body.tag.dynamic = !settings.isKinematic;
}

// Keeping Bullet in step with the scene.

void PhysicsWorld::RefreshBody(BodyEntry& body) {
  RigidBody& component = *body.component;
  const BodySettings settings = SettingsOf(component);
  const glm::vec3 centerOffset = settings.centerOfMass == glm::vec3(0.0f)
                                     ? glm::vec3(0.0f)
                                     : settings.centerOfMass * component.transform().lossyScale();
  if (settings == body.applied && centerOffset == body.centerOffset) return;
  const bool switched = settings.isKinematic != body.applied.isKinematic;
  // Mass, centre of mass and the kinematic switch affect inertia or the body's frame and need a
  // rebuild; drag, gravity use and constraints can be changed in place.
  const bool reshaped = switched || settings.mass != body.applied.mass || centerOffset != body.centerOffset;
  body.applied = settings;
  // Speed does not carry across the switch. Clearing Bullet, the component's fields and the
  // mirrors together keeps SyncBody from seeing a difference and restoring it.
  if (switched) {
    body.body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    component.velocity_ = component.angularVelocity_ = glm::vec3(0.0f);
    body.mirroredVelocity = body.mirroredAngularVelocity = glm::vec3(0.0f);
  }
  if (reshaped) {
    RebuildBody(body);
  } else {
    ApplyMotionSettings(body);
    body.body->activate(true);
  }
}

void PhysicsWorld::SyncBody(BodyEntry& body) {
  // Settings come first, as the kinematic state and centre offset decide how the pose below is
  // applied.
  RefreshBody(body);
  RigidBody& component = *body.component;
  btRigidBody& rigid = *body.body;
  const Pose pose = WorldPose(component.transform());
  if (pose != body.placed) {
    const Pose frame = BodyFrame(body, pose);
    const btTransform transform = bullet::ToBt(frame.position, frame.rotation);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation and world
    // transforms. Leaving the old interpolation transform makes a move of 0.1 m in a 0.02 s step
    // count as 5 m/s, which pushes what it meets; a jump of 6 m sets both and gives no speed.
    const bool travels = body.applied.isKinematic &&
                         glm::length(pose.position - body.placed.position) <= kTeleportDistance;
    rigid.setWorldTransform(transform);
    if (!travels) rigid.setInterpolationWorldTransform(transform);
    rigid.activate(true);
    body.placed = pose;
    boundsStale_ = true;
  }
  if (body.applied.isKinematic) return;
  // A field that differs from its mirror was written by code since the last exchange; an equal one
  // leaves Bullet's velocity alone.
  if (component.velocity_ != body.mirroredVelocity) {
    rigid.setLinearVelocity(bullet::ToBt(component.velocity_) * rigid.getLinearFactor());
    rigid.activate(true);
    body.mirroredVelocity = component.velocity_;
  }
  if (component.angularVelocity_ != body.mirroredAngularVelocity) {
    rigid.setAngularVelocity(bullet::ToBt(component.angularVelocity_) * rigid.getAngularFactor());
    rigid.activate(true);
    body.mirroredAngularVelocity = component.angularVelocity_;
  }
}

void PhysicsWorld::SyncVolume(VolumeEntry& volume) {
  Collider& collider = *volume.volume;
  // Release leaves volumes unbuilt when it does not place them again; the first sync that finds
  // their object active builds them.
  if (volume.role == VolumeRole::None) {
    if (collider.gameObject().activeInHierarchy()) Place(volume);
    return;
  }
  const bool trigger = collider.isTrigger && volume.role != VolumeRole::Motor;
  // Shape, role and flags are fixed when built, so a change to either value means building the
  // volume anew.
  if (collider.shape() != volume.shape || trigger != volume.trigger) {
    Unplace(volume);
    Place(volume);
    return;
  }
  if (volume.role != VolumeRole::Part) {
    const Pose pose = WorldPose(collider.transform());
    if (pose != volume.placed) PlaceOwnObject(volume, pose);
    return;
  }
  BodyEntry& body = *volume.body;
  // A part on the body's own object moves with it exactly, so its relative pose cannot drift.
  if (&collider.gameObject() == &body.component->gameObject()) return;
  const Pose relative = BodyFrame(body, WorldPose(body.component->transform())).Inverse() * VolumePose(volume);
  if (relative == volume.placed) return;
  // The cast holds because RebuildBody skips the compound only for a lone part on the body's own
  // object, a case that has already returned.
  auto* compound = static_cast<btCompoundShape*>(body.ownShape.get());
  const auto child = std::find(body.parts.begin(), body.parts.end(), &volume) - body.parts.begin();
  volume.placed = relative;
  compound->updateChildTransform(static_cast<int>(child), bullet::ToBt(relative.position, relative.rotation));
  boundsStale_ = true;
}

void PhysicsWorld::PlaceOwnObject(VolumeEntry& volume, const Pose& objectPose) {
  // Measured before `placed` is overwritten with the new pose.
  const bool jumps = glm::length(objectPose.position - volume.placed.position) > kTeleportDistance;
  volume.placed = objectPose;
  const Pose pose = VolumePose(volume);
  const btTransform transform = bullet::ToBt(pose.position, pose.rotation);
  volume.object->setWorldTransform(transform);
  // A motor that moved a short way keeps its old interpolation transform, so Bullet gives it a
  // velocity; other volumes are put in place without one.
  if (volume.role != VolumeRole::Motor || jumps) volume.object->setInterpolationWorldTransform(transform);
  collisionWorld().updateSingleAabb(volume.object.get());
  if (volume.role == VolumeRole::Fixed && !volume.trigger) WakeAround(*volume.object);
}

// Bodies asleep where a static solid has been put must wake to be pushed out of it.
void PhysicsWorld::WakeAround(const btCollisionObject& object) {
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      if (auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
          body && !body->isStaticOrKinematicObject())
        body->activate(true);
      return true;
    }
  } waker;
  btVector3 low, high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  scene_->world().getBroadphase()->aabbTest(low, high, waker);
}

void PhysicsWorld::SyncTransforms() {
  newcomers_.clear();
  // Bodies go before volumes: a part's relative pose is measured from the centre offset, which
  // RefreshBody may change. This pass covers newcomers too, hence the cleared list.
  for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
  for (std::size_t i = 0; i < volumes_.size(); ++i) SyncVolume(*volumes_[i]);
}

void PhysicsWorld::SettleNewcomers() {
  if (newcomers_.empty()) return;
  // The list is taken over first, so each newcomer is settled once and later ray casts find
  // nothing left to do.
  const std::vector<VolumeEntry*> newcomers = std::move(newcomers_);
  newcomers_.clear();
  for (VolumeEntry* volume : newcomers) SyncVolume(*volume);
}

void PhysicsWorld::ApplyMoves(BodyEntry& body) {
  if (!body.movePosition && !body.moveRotation) return;
  // A target may name just a position or a rotation; the other half comes from the last synced
  // pose.
  const Pose target{body.movePosition.value_or(body.placed.position), body.moveRotation.value_or(body.placed.rotation)};
  body.movePosition.reset();
  body.moveRotation.reset();
  const Pose frame = BodyFrame(body, target);
  const btTransform transform = bullet::ToBt(frame.position, frame.rotation);
  body.body->setWorldTransform(transform);
  // A kinematic body keeps its old interpolation transform and so travels to the target with a
  // velocity, however far it is; a dynamic one is simply put there.
  if (!body.applied.isKinematic) body.body->setInterpolationWorldTransform(transform);
  body.body->activate(true);
  body.moved = true;
}

void PhysicsWorld::WriteBack(BodyEntry& body) {
  btRigidBody& rigid = *body.body;
  RigidBody& component = *body.component;
  const bool kinematic = body.applied.isKinematic;
  // Bullet does not move a sleeping body, and a kinematic one needs writing only after a move
  // target, so other transforms are left untouched.
  if ((kinematic && body.moved) || (!kinematic && rigid.isActive())) {
    const btTransform& transform = rigid.getWorldTransform();
    const glm::quat rotation = bullet::ToGlm(transform.getRotation());
    // Reverses BodyFrame: a centre at height 0.5 with an offset of -0.5 puts the unrotated object
    // back at height 1.
    const glm::vec3 position = bullet::ToGlm(transform.getOrigin()) - rotation * body.centerOffset;
    Transform& placement = component.transform();
    if (component.gameObject().parent()) {
      placement.SetRotation(rotation);
      placement.SetPosition(position);
    } else {
      placement.SetLocalRotation(rotation);
      placement.SetLocalPosition(position);
    }
    // Read back from the transform instead of reusing the values above, so rounding through the
    // parents does not look like a move by code at the next sync.
    body.placed = WorldPose(placement);
  }
  body.moved = false;
  component.velocity_ = body.mirroredVelocity = bullet::ToGlm(rigid.getLinearVelocity());
  component.angularVelocity_ = body.mirroredAngularVelocity = bullet::ToGlm(rigid.getAngularVelocity());
}

void PhysicsWorld::SimulateWheels(float stepSeconds) {
  if (wheels_.empty()) return;
  EnsureBounds();
  for (const auto& body : bodies_) body->wheelCount = 0;
  // The wheels are counted for every body before any is simulated, so each wheel sees the final
  // count. An entry stays null for a wheel without a live body.
  std::vector<BodyEntry*> bearing(wheels_.size());
  for (std::size_t i = 0; i < wheels_.size(); ++i)
    if ((bearing[i] = LiveBodyAbove(wheels_[i]->gameObject()))) ++bearing[i]->wheelCount;
  // Iterating over a copy keeps the loop and the indices of `bearing` intact if wheels_ changes
  // during a call.
  const std::vector<WheelCollider*> wheels = wheels_;
  for (std::size_t i = 0; i < wheels.size(); ++i) wheels[i]->Simulate(*this, bearing[i], stepSeconds);
}

void PhysicsWorld::CaptureStepVelocities() {
  for (const auto& body : bodies_) body->stepVelocity = bullet::ToGlm(body->body->getLinearVelocity());
  for (const auto& volume : volumes_)
    if (volume->role == VolumeRole::Motor) volume->stepVelocity = bullet::ToGlm(MotorBody(*volume).getLinearVelocity());
}

// Bullet calls this inside stepSimulation, before contacts are solved, so the stored velocities
// are those from before any collision response.
void PhysicsWorld::PreTick(btDynamicsWorld* world, float /*stepSeconds*/) {
  static_cast<PhysicsWorld*>(world->getWorldUserInfo())->CaptureStepVelocities();
}

void PhysicsWorld::EnsureBounds() {
  if (!boundsStale_) return;
  scene_->world().updateAabbs();
  boundsStale_ = false;
}

void PhysicsWorld::PhysicsStep(float stepSeconds) {
  if (stepSeconds != stepSeconds_) {
    stepSeconds_ = stepSeconds;
    for (const auto& body : bodies_) ApplyMotionSettings(*body);
  }
  SyncTransforms();
  for (const auto& body : bodies_) ApplyMoves(*body);
  SimulateWheels(stepSeconds);
  // With zero substeps Bullet takes one step of exactly this length instead of saving up time for
  // fixed ones.
  scene_->world().stepSimulation(stepSeconds, 0, stepSeconds);
  boundsStale_ = true;
  for (const auto& body : bodies_) {
    WriteBack(*body);
    // Riders are separate objects that Bullet does not carry along, so they are moved once their
    // body's new pose is in the scene.
    for (VolumeEntry* rider : body->riders)
      if (const Pose pose = WorldPose(rider->volume->transform()); pose != rider->placed) PlaceOwnObject(*rider, pose);
  }
  contacts_.Collect(scene_->dispatcher());
  // Notices go out after all bodies are written back, so receivers see the poses this step
  // produced.
  contacts_.Deliver();
}

void PhysicsWorld::SceneLoaded(Scene& /*scene*/) { RebuildScene(); }

// A fresh Bullet world with everything now in the world, added in the order it joined.
void PhysicsWorld::RebuildScene() {
  scene_ = std::make_unique<BulletScene>(ignored_, gravity_, &PreTick, this);
  struct Joiner {
    std::uint64_t id;
    BodyEntry* body;
    VolumeEntry* volume;
  };
  std::vector<Joiner> joiners;
  for (const auto& body : bodies_) joiners.push_back({body->id, body.get(), nullptr});
  // Parts are left out because they return as part of their body's shape.
  for (const auto& volume : volumes_)
    if (volume->object) joiners.push_back({volume->id, nullptr, volume.get()});
  // The lists are not in joining order once entries have been erased; ids come from one counter
  // shared by bodies and volumes, so sorting by them restores it.
  std::sort(joiners.begin(), joiners.end(), [](const Joiner& a, const Joiner& b) { return a.id < b.id; });
  for (const Joiner& joiner : joiners) {
    if (joiner.body) AddToScene(*joiner.body);
    else AddToScene(*joiner.volume);
  }
  boundsStale_ = false;
}

// Queries.

std::optional<RayMeeting> PhysicsWorld::CastRay(glm::vec3 from, glm::vec3 to, int layerMask, bool triggers,
                                                const BodyEntry* ignoredBody) {
  // Other volumes and bodies moved by code since the last sync are not updated here; that takes
  // SyncTransforms or the next step.
  SettleNewcomers();
  EnsureBounds();
  RayCast ray(bullet::ToBt(from), bullet::ToBt(to), {layerMask, triggers, ignoredBody}, RayCast::Keep::Nearest);
  ray.Run(scene_->world());
  if (ray.meetings().empty()) return std::nullopt;
  return ray.meetings().front();
}

std::vector<RayMeeting> PhysicsWorld::CastRayAll(glm::vec3 from, glm::vec3 to, int layerMask, bool triggers) {
  SettleNewcomers();
  EnsureBounds();
  RayCast ray(bullet::ToBt(from), bullet::ToBt(to), {layerMask, triggers, nullptr}, RayCast::Keep::Every);
  ray.Run(scene_->world());
  std::vector<RayMeeting>& meetings = ray.meetings();
  // Meetings at the same distance are ordered by joining, so the result does not depend on the
  // order in which Bullet reports them.
  std::stable_sort(meetings.begin(), meetings.end(), [](const RayMeeting& a, const RayMeeting& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.volume->id < b.volume->id;
  });
  return std::move(meetings);
}

RaycastHit PhysicsWorld::HitFor(const RayMeeting& meeting, glm::vec3 origin, glm::vec3 direction, float distance) {
  RaycastHit hit;
  // The direction must be a unit vector and the distance the length actually cast: a fraction of
  // 0.25 on a 40 m ray is a hit at 10 m.
  hit.distance = meeting.fraction * distance;
  hit.point = origin + direction * hit.distance;
  hit.normal = meeting.normal;
  hit.collider = meeting.volume->volume;
  // Fixed volumes and motors have no body, so their hits leave the rigidbody unset.
  if (meeting.volume->body) hit.rigidbody = meeting.volume->body->component;
  return hit;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                int layerMask, QueryTriggers triggers) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  const glm::vec3 unit = direction / length;
  // The default distance is infinite, and multiplying it by a zero component of the direction
  // would give NaN, so the length is capped before the end point is computed.
  const float distance = std::min(maxDistance, kMaxRayDistance);
  const std::optional<RayMeeting> meeting =
      CastRay(origin, origin + unit * distance, layerMask, triggers == QueryTriggers::Collide, nullptr);
  if (!meeting) return std::nullopt;
  return HitFor(*meeting, origin, unit, distance);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 int layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  const float length = glm::length(direction);
  // The same limits as in Raycast, with an empty list for a ray that cannot be cast.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return hits;
  const glm::vec3 unit = direction / length;
  const float distance = std::min(maxDistance, kMaxRayDistance);
  for (const RayMeeting& meeting :
       CastRayAll(origin, origin + unit * distance, layerMask, triggers == QueryTriggers::Collide))
    hits.push_back(HitFor(meeting, origin, unit, distance));
  return hits;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  // Recorded even while either volume is outside the world, so the choice holds once both have
  // joined.
  ignored_.Set(a, b, ignore);
  btCollisionObject* objectA = a.physicsEntry_ ? ObjectOf(*a.physicsEntry_) : nullptr;
  btCollisionObject* objectB = b.physicsEntry_ ? ObjectOf(*b.physicsEntry_) : nullptr;
  // Two parts of one body share a Bullet object, so there is no pair between them to reset.
  if (objectA && objectB && objectA != objectB) scene_->ResetPair(*objectA, *objectB);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const { return ignored_.Contains(a, b); }

}  // namespace platform
