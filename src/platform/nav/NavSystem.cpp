/*
 * Bakes the navigation surface or loads it from the cache, and moves agents over it with a Detour
 * crowd. Each frame AfterUpdate carries outside changes from the objects into the crowd, steps it
 * once and writes the results back. Agents stay listed by raw pointer from Enlist to Dismiss; a
 * crowdIndex_ of -1 means off the surface, otherwise it is a slot of the current crowd. The crowd
 * points into the surface's mesh, so the surface is set up first and dropped last.
 */
#include "platform/nav/NavSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavWalkable.h"

namespace platform {

namespace {

constexpr int kMinCrowdCapacity = 64;
constexpr int kMaxPathCorners = 256;
constexpr float kTurnMinSpeed = 0.05f;  // m/s: slower agents keep their heading
constexpr float kCollisionRangeRadii = 3.0f;  // neighbours within this many radii steer apart
constexpr float kPathOptimisationRadii = 30.0f;
constexpr float kSeparationWeight = 2.0f;
// Agents keep apart by separation and collision; Detour's velocity-sampling avoidance is left
// out, since it also shies away from the surface's edges and would keep agents from goals there.
constexpr unsigned char kUpdateFlags =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

[[nodiscard]] glm::vec3 ToVec(const float* v) noexcept { return {v[0], v[1], v[2]}; }

// Doubles from the minimum: 64 agents give 64, 65 give 128.
[[nodiscard]] int CapacityFor(std::size_t agents) noexcept {
  int capacity = kMinCrowdCapacity;
  while (static_cast<std::size_t>(capacity) < agents) capacity *= 2;
  return capacity;
}

// Length of the polyline from `from` through the corners.
[[nodiscard]] float PolylineLength(const float* from, const float* corners, int count) noexcept {
  float length = 0.0f;
  const float* previous = from;
  for (int i = 0; i < count; ++i) {
    length += dtVdist(previous, corners + i * 3);
    previous = corners + i * 3;
  }
  return length;
}

// The path left after a crowd step when its end is among the steering corners, else infinite.
[[nodiscard]] float PathLeftNearEnd(const dtCrowdAgent& a) noexcept {
  if (a.targetState != DT_CROWDAGENT_TARGET_VALID) return std::numeric_limits<float>::infinity();
  // With a valid target, an empty corner list means the agent is already at it.
  if (a.ncorners == 0) return 0.0f;
  // Steering looks only a few corners ahead, so the last one may be a bend with an unknown length
  // behind it.
  if (!(a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END)) return std::numeric_limits<float>::infinity();
  return PolylineLength(a.npos, a.cornerVerts, a.ncorners);
}

}  // namespace

void NavSystem::CrowdDeleter::operator()(dtCrowd* crowd) const noexcept { dtFreeCrowd(crowd); }

NavSystem::NavSystem() = default;

NavSystem::~NavSystem() {
  // Agents can outlive the system, so none may keep a pointer to it or a slot of its crowd.
  for (NavAgent* agent : agents_) {
    agent->system_ = nullptr;
    agent->crowdIndex_ = -1;
  }
}

dtNavMesh* NavSystem::navMesh() const noexcept { return surface_ ? &surface_->mesh() : nullptr; }

int NavSystem::agentsOnSurface() const noexcept {
  return static_cast<int>(
      std::count_if(agents_.begin(), agents_.end(), [](const NavAgent* a) { return a->isOnNavMesh(); }));
}

NavGeometry NavSystem::CollectGeometry() const {
  NavGeometry geometry;
  Engine::Instance().ForEachShown([&](GameObject& object) {
    for (const NavWalkable* walkable : object.GetComponents<NavWalkable>())
      if (walkable->enabled())
        geometry.walkables.push_back(
            NavBox::Place(object.transform().localToWorldMatrix(), walkable->center, walkable->size));
    for (const NavObstacle* obstacle : object.GetComponents<NavObstacle>())
      if (obstacle->enabled())
        geometry.obstacles.push_back(
            NavBox::Place(object.transform().localToWorldMatrix(), obstacle->center, obstacle->size));
  });
  return geometry;
}

void NavSystem::SetBakeCache(const std::filesystem::path& directory) {
  cache_ = directory.empty() ? nullptr : std::make_unique<NavMeshCache>(directory);
}

bool NavSystem::Bake() { return Bake(CollectGeometry()); }

bool NavSystem::Bake(const NavGeometry& geometry) {
  // Cleared before anything can fail, so a bake without a result leaves no surface rather than an
  // outdated one.
  Clear();
  NavMeshPtr mesh = cache_ ? cache_->Load(geometry, settings_) : nullptr;
  if (!mesh) {
    mesh = BuildNavMesh(geometry, settings_);
    if (mesh && cache_ && !cache_->Store(geometry, settings_, *mesh))
      Debug::LogWarning(fmt::format("navigation surface not cached in {}", cache_->directory().string()));
  }
  if (!mesh) return false;
  surface_ = std::make_unique<NavSurface>(std::move(mesh));
  ResetCrowd(CapacityFor(agents_.size()));
  for (NavAgent* agent : agents_) PlaceAndResume(*agent, agent->transform().position());
  return true;
}

void NavSystem::Clear() {
  // The crowd goes first because it refers to the mesh. Destinations are left in the agents, which
  // lets the next bake resume them.
  crowd_.reset();
  crowdCapacity_ = 0;
  surface_.reset();
  for (NavAgent* agent : agents_) agent->crowdIndex_ = -1;
}

std::optional<NavHit> NavSystem::SamplePosition(glm::vec3 p, float maxDistance) const {
  if (!surface_) return std::nullopt;
  return surface_->SamplePosition(p, maxDistance);
}

NavPath NavSystem::CalculatePath(glm::vec3 from, glm::vec3 to) const {
  if (!surface_) return {};
  return surface_->CalculatePath(from, to);
}

void NavSystem::SceneLoaded(Scene& /*scene*/) { Bake(); }

void NavSystem::SceneUnloading(Scene& /*scene*/) { Clear(); }

// Needs a surface. Slots of the old crowd are void from here on, so callers place the agents
// again. If the setup fails the crowd stays null: path and point queries still work, but no agent
// can be placed.
void NavSystem::ResetCrowd(int capacity) {
  for (NavAgent* agent : agents_) agent->crowdIndex_ = -1;
  crowd_.reset(dtAllocCrowd());
  crowdCapacity_ = capacity;
  if (!crowd_ || !crowd_->init(capacity, settings_.agentRadius, &surface_->mesh())) {
    crowd_.reset();
    crowdCapacity_ = 0;
    Debug::LogError("navigation: the agent crowd could not be set up");
    return;
  }
}

void NavSystem::GrowCrowd() {
  // A new crowd of twice the size takes every placed agent where it stands; paths are replanned.
  std::vector<std::pair<NavAgent*, glm::vec3>> placed;
  // Positions are gathered before ResetCrowd, which clears the slots they are read through. The
  // agent that Place is adding was unplaced there, so it is not among them, and the doubled crowd
  // has room for it: 64 placed agents move to 128 slots, leaving 64 free.
  for (NavAgent* agent : agents_)
    if (const dtCrowdAgent* a = agent->crowdAgent()) placed.emplace_back(agent, ToVec(a->npos));
  ResetCrowd(crowdCapacity_ * 2);
  for (auto& [agent, position] : placed) PlaceAndResume(*agent, position);
}

dtCrowdAgentParams NavSystem::ParamsFor(const NavAgent& agent) const {
  dtCrowdAgentParams params{};
  params.radius = settings_.agentRadius;
  params.height = settings_.agentHeight;
  params.maxAcceleration = std::max(0.0f, agent.acceleration);
  params.maxSpeed = agent.CrowdSpeed();
  params.collisionQueryRange = settings_.agentRadius * kCollisionRangeRadii;
  params.pathOptimizationRange = settings_.agentRadius * kPathOptimisationRadii;
  params.separationWeight = kSeparationWeight;
  params.updateFlags = kUpdateFlags;
  // Has no effect while kUpdateFlags leaves out obstacle avoidance.
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = 0;
  return params;
}

bool NavSystem::Place(NavAgent& agent, glm::vec3 position) {
  // Giving up the old slot first keeps an agent from holding two, and means each failure below
  // leaves it off the surface.
  Unplace(agent);
  if (!crowd_) return false;
  const std::optional<NavSurfacePoint> point = surface_->Snap(position);
  if (!point) return false;
  const float at[3] = {point->position.x, point->position.y, point->position.z};
  const dtCrowdAgentParams params = ParamsFor(agent);
  int index = crowd_->addAgent(at, &params);
  // A negative index means the crowd is full. Growing replaces the crowd, so it is tested for null
  // before the second try.
  if (index < 0) {
    GrowCrowd();
    if (!crowd_) return false;
    index = crowd_->addAgent(at, &params);
    if (index < 0) return false;
  }
  agent.crowdIndex_ = index;
  agent.pathLeft_ = std::numeric_limits<float>::infinity();
  agent.crowdSpeed_ = params.maxSpeed;
  agent.crowdAcceleration_ = params.maxAcceleration;
  agent.transform().SetPosition(point->position);
  // Read back from the transform because BeforeCrowdStep compares exactly: a rounding difference
  // between the position set and the one read would pass for a move by other code.
  agent.placedPosition_ = agent.transform().position();
  return true;
}

void NavSystem::PlaceAndResume(NavAgent& agent, glm::vec3 position) {
  if (Place(agent, position) && agent.hasDestination_) RequestMove(agent, agent.destination_);
}

void NavSystem::Unplace(NavAgent& agent) {
  if (agent.crowdIndex_ < 0) return;
  if (crowd_) crowd_->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
}

void NavSystem::Enlist(NavAgent& agent) {
  agents_.push_back(&agent);
  agent.system_ = this;
  if (surface_) Place(agent, agent.transform().position());
}

void NavSystem::Dismiss(NavAgent& agent) {
  Unplace(agent);
  std::erase(agents_, &agent);
  agent.system_ = nullptr;
}

// The agent must be on the surface. The target is kept as asked for, not as snapped, so that a
// rebake can match it to the new surface, even when it is unreachable now.
bool NavSystem::RequestMove(NavAgent& agent, glm::vec3 target) {
  agent.destination_ = target;
  agent.hasDestination_ = true;
  agent.pathLeft_ = std::numeric_limits<float>::infinity();
  const std::optional<NavSurfacePoint> point = surface_->Snap(target);
  agent.destinationUnreachable_ = !point;
  if (!point) {
    // Drops the earlier target, or the agent would keep walking to it.
    crowd_->resetMoveTarget(agent.crowdIndex_);
    return false;
  }
  const float at[3] = {point->position.x, point->position.y, point->position.z};
  return crowd_->requestMoveTarget(agent.crowdIndex_, point->polygon, at);
}

void NavSystem::ResetMove(NavAgent& agent) {
  agent.hasDestination_ = false;
  agent.destinationUnreachable_ = false;
  if (agent.crowdIndex_ >= 0) crowd_->resetMoveTarget(agent.crowdIndex_);
}

bool NavSystem::Warp(NavAgent& agent, glm::vec3 position) {
  // Checked before anything changes, so a warp to a place without surface keeps the agent's
  // position and destination.
  if (!surface_ || !surface_->Snap(position)) return false;
  ResetMove(agent);
  return Place(agent, position);
}

float NavSystem::RemainingDistance(const NavAgent& agent) const {
  dtCrowdAgent* a = crowd_->getEditableAgent(agent.crowdIndex_);
  float corners[kMaxPathCorners * 3];
  unsigned char flags[kMaxPathCorners];
  dtPolyRef polygons[kMaxPathCorners];
  // Follows the whole corridor, not just the steering corners; beyond 256 corners the rest of the
  // route is not counted.
  const int count = a->corridor.findCorners(corners, flags, polygons, kMaxPathCorners, &surface_->query(),
                                            &surface_->filter());
  return PolylineLength(a->npos, corners, count);
}

bool NavSystem::RemainingDistanceAtMost(const NavAgent& agent, float distance) const {
  const dtCrowdAgent* a = crowd_->getAgent(agent.crowdIndex_);
  // Below the corner limit the corners end at the path's target, unless the target lies within
  // Detour's pruning distance of the agent (1 cm across); beyond that, the path left is at least
  // the straight line to the target.
  constexpr float kPruned = 0.01f;
  const float* target = a->corridor.getTarget();
  // Spares the corner search for distant targets: with distance 2, a target 5 m away gives 5 >
  // 2.01 and returns false. A corridor of fewer than 256 polygons has at most 256 corners, so its
  // corner list is complete.
  if (a->corridor.getPathCount() < kMaxPathCorners && dtVdist2D(a->npos, target) > distance + kPruned) return false;
  return RemainingDistance(agent) <= distance;
}

void NavSystem::BeforeCrowdStep(NavAgent& agent) {
  const glm::vec3 position = agent.transform().position();
  if (position != agent.placedPosition_) {
    // Moved by other code: take the agent there, or off the surface when no surface is near.
    PlaceAndResume(agent, position);
    if (agent.crowdIndex_ < 0) return;
  }
  const float speed = agent.CrowdSpeed();
  const float acceleration = std::max(0.0f, agent.acceleration);
  // A placement above has already stored both values, so this then returns without a second
  // update.
  if (speed == agent.crowdSpeed_ && acceleration == agent.crowdAcceleration_) return;
  const dtCrowdAgentParams params = ParamsFor(agent);
  crowd_->updateAgentParameters(agent.crowdIndex_, &params);
  agent.crowdSpeed_ = speed;
  agent.crowdAcceleration_ = acceleration;
}

void NavSystem::AfterCrowdStep(NavAgent& agent, float deltaSeconds) {
  const dtCrowdAgent* a = agent.crowdAgent();
  Transform& transform = agent.transform();
  transform.SetPosition(ToVec(a->npos));
  agent.placedPosition_ = transform.position();
  const glm::vec2 heading(a->vel[0], a->vel[2]);
  if (glm::dot(heading, heading) > kTurnMinSpeed * kTurnMinSpeed) {
    const glm::vec3 forward = transform.forward();
    // Yaw is measured from +z towards +x. The heading holds the x and z velocity, so (1, 0) is 90
    // degrees.
    const float current = std::atan2(forward.x, forward.z) * mathf::kRad2Deg;
    const float target = std::atan2(heading.x, heading.y) * mathf::kRad2Deg;
    // With angularSpeed 120 and a step of 0.05 s the turn is at most 6 degrees.
    const float yaw = mathf::MoveTowardsAngle(current, target, std::max(0.0f, agent.angularSpeed) * deltaSeconds);
    // Only yaw is set, which removes any pitch or roll.
    transform.SetRotation(glm::angleAxis(yaw * mathf::kDeg2Rad, glm::vec3(0.0f, 1.0f, 0.0f)));
  }
  agent.pathLeft_ = PathLeftNearEnd(*a);
}

void NavSystem::AfterUpdate(float deltaSeconds) {
  // A frame without game time leaves the crowd alone; an object moved meanwhile is picked up at
  // the next step.
  if (!crowd_ || deltaSeconds <= 0.0f) return;
  for (NavAgent* agent : agents_)
    if (agent->crowdIndex_ >= 0) BeforeCrowdStep(*agent);
  crowd_->update(deltaSeconds, nullptr);
  // The slot is tested again because BeforeCrowdStep can take an agent off the surface.
  for (NavAgent* agent : agents_)
    if (agent->crowdIndex_ >= 0) AfterCrowdStep(*agent, deltaSeconds);
}

}  // namespace platform
