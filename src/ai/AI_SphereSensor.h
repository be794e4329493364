#pragma once

#include <vector>

#include "ai/TagList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Collider;
class GameObject;
class Registry;
class SphereCollider;
}  // namespace platform

namespace AIPackage {

// What an on-foot character can notice: a trigger sphere around it that collects the scene
// objects carrying a tag it looks for, ranks them nearest first and hands the best one to the
// character (its `target`). The character creates it on a child object named "Sensor".
class HumanAI;

class AI_SphereSensor : public platform::Component {
 public:
  TagList tagsToDetect;         // tags that count; the owner makes it share its detection settings' list
  int obstacleLayer = 1;        // layer mask of what blocks sight, for the owner's sight test
  bool getFromDistance = true;  // rank the targets by distance, nearest first
  platform::Ref<HumanAI> AIComponent;  // the owning character, found when the level starts
  std::vector<platform::Ref<platform::GameObject>> targetsInArea;  // targets inside the sphere
  float SensorRadius = 5.0f;    // m; the owner sets it to its maxDetectDistance before the level starts

  // Sets the trigger sphere's radius, m, once the sphere exists.
  void SetColliderRadius(float radius);
  // The best target, or empty. Each call first drops at most one entry that is gone, hidden or a
  // player car nobody drives; when it drops one it returns the first remaining entry unsorted,
  // otherwise the nearest (the first in list order when getFromDistance is off).
  platform::Ref<platform::GameObject> GetTargetTransform();
  // Starts looking for the placement's tag and takes the placement as a target; nothing happens
  // when the tag is known already.
  void SetTagToDetect(platform::Ref<platform::GameObject> placement);
  // Stops looking for the placement's tag and drops the placement from the targets.
  void RemoveTag(platform::Ref<platform::GameObject> placement);

  static void Register(platform::Registry& registry);

 protected:
  void Start() override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  // The target a volume in the sphere stands for, or null when this sensor ignores it.
  [[nodiscard]] platform::GameObject* CandidateFor(platform::Collider& other) const;
  [[nodiscard]] bool InArea(const platform::GameObject& target) const;
  // Hands the ranked result to the owner; an empty result while it attacks keeps its target
  // when `keepWhileAttacking`.
  void PushTarget(bool keepWhileAttacking);
  [[nodiscard]] bool PruneOne();
  void SortByDistance();

  platform::Ref<platform::SphereCollider> sphere;  // the trigger volume, added when the level starts
};

}  // namespace AIPackage
