#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/nav/NavBakeSettings.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavPath.h"

class dtCrowd;
class dtNavMesh;
struct dtCrowdAgentParams;

namespace platform {

class NavAgent;
class NavMeshCache;
class NavSurface;

// The navigation surface of the running scenes and the crowd that moves every enabled NavAgent
// over it. The surface is baked when a scene has loaded, from the enabled NavWalkable and
// NavObstacle components of shown objects; code that builds a scene itself calls Bake(). Agents
// move in AfterUpdate, by the frame's game time.
class NavSystem final : public EngineSystem {
 public:
  NavSystem();
  ~NavSystem() override;
  NavSystem(const NavSystem&) = delete;
  NavSystem& operator=(const NavSystem&) = delete;

  [[nodiscard]] const NavBakeSettings& settings() const noexcept { return settings_; }
  // Used from the next bake on.
  void SetSettings(const NavBakeSettings& settings) { settings_ = settings; }
  // Bakes keep their surfaces in files in this folder and load them from there while the
  // geometry and settings are unchanged (NavMeshCache); an empty path turns this off (the default).
  void SetBakeCache(const std::filesystem::path& directory);

  // Rebakes from the shown objects' geometry, then places every enabled agent at the surface
  // point nearest its object, keeping its destination. False when nothing walkable results:
  // there is no surface then, and no agent is on one.
  bool Bake();
  bool Bake(const NavGeometry& geometry);
  // Drops the surface; agents stay enlisted, off the surface, until the next bake.
  void Clear();
  [[nodiscard]] bool hasSurface() const noexcept { return surface_ != nullptr; }
  // The baked Detour mesh, or null.
  [[nodiscard]] dtNavMesh* navMesh() const noexcept;

  // The surface point nearest to p within maxDistance (m, straight-line).
  [[nodiscard]] std::optional<NavHit> SamplePosition(glm::vec3 p, float maxDistance) const;
  // A path over the surface; Invalid without a surface or when an end is not near it.
  [[nodiscard]] NavPath CalculatePath(glm::vec3 from, glm::vec3 to) const;

  // How many enabled agents are on the surface.
  [[nodiscard]] int agentsOnSurface() const noexcept;

  void AfterUpdate(float deltaSeconds) override;
  void SceneLoaded(Scene& scene) override;
  void SceneUnloading(Scene& scene) override;

 private:
  friend class NavAgent;

  struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const noexcept;
  };

  // Agent membership and requests, used by NavAgent.
  void Enlist(NavAgent& agent);
  void Dismiss(NavAgent& agent);
  bool RequestMove(NavAgent& agent, glm::vec3 target);
  void ResetMove(NavAgent& agent);
  bool Warp(NavAgent& agent, glm::vec3 position);
  [[nodiscard]] float RemainingDistance(const NavAgent& agent) const;
  [[nodiscard]] bool RemainingDistanceAtMost(const NavAgent& agent, float distance) const;
  [[nodiscard]] const NavSurface* surface() const noexcept { return surface_.get(); }
  [[nodiscard]] dtCrowd* crowd() const noexcept { return crowd_.get(); }

  [[nodiscard]] NavGeometry CollectGeometry() const;
  void ResetCrowd(int capacity);
  void GrowCrowd();
  // Puts the agent in the crowd at the surface point nearest to position and moves its object
  // there; false (agent off the surface) when none is near.
  bool Place(NavAgent& agent, glm::vec3 position);
  void PlaceAndResume(NavAgent& agent, glm::vec3 position);
  void Unplace(NavAgent& agent);
  [[nodiscard]] dtCrowdAgentParams ParamsFor(const NavAgent& agent) const;
  void BeforeCrowdStep(NavAgent& agent);
  void AfterCrowdStep(NavAgent& agent, float deltaSeconds);

  NavBakeSettings settings_;
  std::unique_ptr<NavMeshCache> cache_;
  std::unique_ptr<NavSurface> surface_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;  // declared after the surface it refers to
  int crowdCapacity_ = 0;
  std::vector<NavAgent*> agents_;  // enabled agents, in the order they were enabled
};

}  // namespace platform
