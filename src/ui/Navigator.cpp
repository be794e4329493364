/*
 * Leads the player to a target in two ways each frame: an arrow with a distance readout, and a
 * path line drawn by the Kestrel navigator. The arrow follows the static playerTargetDestination,
 * seen from the camera in use. The path prefers the current level's entry in Level_Targets and
 * falls back to that same static target, so the two can lead to different objects. Start must run
 * before the scene's target setters, because it may clear the target.
 */
#include "ui/Navigator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/media/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"
#include "vehicles/VehicleManager.h"

namespace Prowler {

platform::Ref<platform::GameObject> Navigator::playerTargetDestination;
float Navigator::MinDistance = Navigator::kDefaultHideDistance;

void Navigator::Register(platform::Registry& r) {
  Kestrel::Navigator::Register(r);
  r.Component<Navigator>("Prowler::Navigator")
      .Priority(-10)  // its start clears the target before the scene's target setters give theirs
      .Field("navigator", &Navigator::navigator)
      .Field("Level_Targets", &Navigator::Level_Targets)
      .Field("target", &Navigator::target)
      .Field("tpsCamera", &Navigator::tpsCamera).Needed()
      .Field("targetPointing_Arrow", &Navigator::targetPointing_Arrow).Needed()
      .Field("distance_Text", &Navigator::distance_Text).Needed()
      .Field("vm", &Navigator::vm)
      .Field("Target_T", &Navigator::Target_T)
      .Field("pathFrom", &Navigator::pathFrom)
      .Method("SetTarget", &Navigator::SetTarget)
      .Method("ResetTarget", &Navigator::ResetTarget)
      .Method("SetCarAsTarget", &Navigator::SetCarAsTarget)
      .StaticMethod("SetTargetDistance", &Navigator::SetTargetDistance)
      .Static("playerTargetDestination", &Navigator::playerTargetDestination)
      .Static("MinDistance", &Navigator::MinDistance);
}

void Navigator::ResetStatics() {
  playerTargetDestination.Reset();
  MinDistance = kDefaultHideDistance;
}

void Navigator::SetTarget(platform::Ref<platform::GameObject> newTarget) {
  playerTargetDestination = newTarget;
  Target_T = newTarget;
}

void Navigator::SetTargetDistance(float dis) { MinDistance = dis; }

void Navigator::ResetTarget() {
  playerTargetDestination.Reset();
  Target_T.Reset();
}

// Without a manager or a car object the previous target stays. Target_T is left as it was, unlike
// in SetTarget.
void Navigator::SetCarAsTarget() {
  const VehicleManager* manager = vm.Get();
  if (!manager) return;
  if (platform::GameObject* car = manager->CarObjectAt(manager->SelectedCar)) playerTargetDestination = car;
}

void Navigator::Start() {
  const int level = GameConstants::LEVELNO;
  // The scene's target replaces the list entry of the current level. A level number outside the
  // list changes nothing, and PathTarget then uses the player's target.
  if (level >= 0 && level < static_cast<int>(Level_Targets.size()))
    Level_Targets[static_cast<std::size_t>(level)] = target;
  MinDistance = kDefaultHideDistance;
  // The static target outlives a scene, so it is cleared here unless the demo mission is playing.
  if (!GameConstants::DemoMissionPlaying) ResetTarget();
}

void Navigator::Update() {
  ArrowRotation_To_TargetDirection();
  UpdatePath();
}

// Gives the full 3D angle between the view direction and the target, in degrees, with up deciding
// just the sign. Looking along +z with up +y, a target towards +x has a dot product of 0, hence
// 90, and a cross product pointing down, hence -90.
float Navigator::ArrowAngle(glm::vec3 offset, glm::vec3 forward, glm::vec3 up) {
  float angle = 0.0f;
  const float lengths = std::sqrt(glm::dot(offset, offset) * glm::dot(forward, forward));
  // A target at the camera's own position has no direction; the angle stays 0 and the division by
  // zero is avoided.
  if (lengths >= 1e-15f) {
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(offset, forward) / lengths, -1.0f, 1.0f);
    angle = std::acos(cosine) * platform::mathf::kRad2Deg;
  }
  // Straight ahead or behind, the cross product is zero and counts as positive, so a target
  // directly behind gives +180.
  const float side = glm::dot(glm::cross(offset, forward), up) >= 0.0f ? 1.0f : -1.0f;
  return angle * side;
}

void Navigator::ArrowRotation_To_TargetDirection() {
  const platform::GameObject* destination = playerTargetDestination.Get();
  const platform::Transform* view = ViewPoint();
  if (!destination || !view) {
    ShowReadout(false);
    return;
  }
  const glm::vec3 offset = destination->transform().position() - view->position();
  if (platform::GameObject* arrow = targetPointing_Arrow.Get())
    arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, ArrowAngle(offset, view->forward(), view->up())});

  // Measured from the viewing camera, not from the player. Truncation comes before formatting, so
  // 12.9 reads 12m where formatting alone would round to 13m.
  const float distance = glm::length(offset);
  if (platform::Label* label = distance_Text.Get())
    label->text = fmt::format("{:.0f}m", std::trunc(distance));  // no integer conversion to overflow
  // The readout disappears closer than MinDistance and still shows at exactly that distance.
  ShowReadout(distance >= MinDistance);
}

void Navigator::ShowReadout(bool shown) {
  platform::Label* label = distance_Text.Get();
  if (!label) return;
  platform::GameObject& readout = label->gameObject();
  // The label's object is switched only on a change, as this runs every frame.
  if (readout.activeSelf() != shown) readout.SetActive(shown);
  if (const platform::Transform* parent = readout.transform().parent())
    if (platform::Image* background = parent->gameObject().GetComponent<platform::Image>())
      background->SetEnabled(shown);
}

const platform::Transform* Navigator::ViewPoint() {
  const platform::GameObject* camera = tpsCamera.Get();
  if (camera && camera->activeInHierarchy()) return &camera->transform();
  // At the wheel or in first person the third-person camera is hidden and stands where it was
  // left: the arrow and the distance then follow the camera in use, looked up again only once
  // the one found last is no longer shown.
  const platform::Camera* inUse = cameraInUse_.Get();
  if (!inUse || !inUse->enabled() || !inUse->gameObject().activeInHierarchy()) {
    cameraInUse_.Reset();
    for (platform::Camera* each : platform::Engine::Instance().FindObjectsOfType<platform::Camera>())
      if (each->enabled()) {
        cameraInUse_ = each;
        break;
      }
  }
  if (const platform::Camera* found = cameraInUse_.Get()) return &found->transform();
  // With no other camera found, the hidden third-person camera still serves. Null is returned when
  // that is absent too, and the caller hides the readout.
  return camera ? &camera->transform() : nullptr;
}

platform::GameObject* Navigator::PathTarget() const {
  const int level = GameConstants::LEVELNO;
  if (level >= 0 && level < static_cast<int>(Level_Targets.size()))
    if (platform::GameObject* levelTarget = Level_Targets[static_cast<std::size_t>(level)].Get()) return levelTarget;
  return playerTargetDestination.Get();
}

void Navigator::UpdatePath() {
  const platform::GameObject* to = PathTarget();
  if (!to) {
    // Cleared once, when the target is lost; after that the empty list skips the call.
    if (!navigator.wayPoint.empty()) navigator.Clear();
    return;
  }
  // Without a pathFrom object the line starts at this component's own object.
  const platform::GameObject* from = pathFrom ? pathFrom.Get() : &gameObject();
  navigator.DoUpdate(from->transform().position(), to->transform().position());
}

}  // namespace Prowler
