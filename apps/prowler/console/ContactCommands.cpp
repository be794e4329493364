#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "console/Arguments.h"
#include "console/CommandError.h"
#include "console/CommandTable.h"
#include "console/Lookup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDelivery.h"

// Contacts delivered as the physics world delivers them, between the volumes on two objects.
namespace prowler::console {

namespace {

// Below this distance (m) two objects count as standing in the same place.
constexpr float kSamePlace = 1e-6f;

platform::Collider& VolumeOn(const CommandContext& c, std::size_t arg) {
  platform::GameObject& object = FindObject(c.engine(), c.args[arg]);
  auto* volume = object.GetComponent<platform::Collider>();
  if (!volume) throw CommandError(fmt::format("\"{}\" has no collider", c.args[arg]));
  return *volume;
}

template <platform::TriggerPhase Phase>
void Trigger(CommandContext& c) {
  platform::DeliverTrigger(Phase, VolumeOn(c, 0), VolumeOn(c, 1));
}

struct CollisionOptions {
  float speed = 0.0f;                // m/s
  std::optional<glm::vec3> point;   // world
};

CollisionOptions ReadCollisionOptions(const CommandContext& c) {
  CollisionOptions options;
  auto rest = c.args.subspan(2);
  for (std::size_t i = 0; i < rest.size();) {
    if (rest[i] == "speed" && i + 1 < rest.size()) {
      options.speed = static_cast<float>(NumberArgument(rest[i + 1], "speed"));
      i += 2;
    } else if (rest[i] == "point" && i + 3 < rest.size()) {
      options.point = glm::vec3(NumberArgument(rest[i + 1], "point X"), NumberArgument(rest[i + 2], "point Y"),
                                NumberArgument(rest[i + 3], "point Z"));
      i += 4;
    } else {
      throw CommandError(fmt::format("unexpected \"{}\" (speed V, point X Y Z)", rest[i]));
    }
  }
  return options;
}

// The relative velocity points from A toward B (along A's forward when they stand in the same
// place) with the given speed; the normal points from B toward A; the point defaults to B's position.
template <platform::CollisionPhase Phase>
void Collide(CommandContext& c) {
  platform::Collider& a = VolumeOn(c, 0);
  platform::Collider& b = VolumeOn(c, 1);
  CollisionOptions options = ReadCollisionOptions(c);
  glm::vec3 from = a.transform().position();
  glm::vec3 to = b.transform().position();
  glm::vec3 direction = glm::length(to - from) > kSamePlace ? glm::normalize(to - from) : a.transform().forward();
  platform::DeliverCollision(Phase, a, b, direction * options.speed, options.point.value_or(to), -direction);
}

}  // namespace

void AddContactCommands(CommandTable& table) {
  using platform::CollisionPhase;
  using platform::TriggerPhase;
  constexpr std::string_view kTriggerUsage = "contact trigger-enter|trigger-stay|trigger-exit BODY ZONE";
  constexpr std::string_view kCollisionUsage = "contact collision-enter|collision-stay|collision-exit A B [speed V] [point X Y Z]";
  table.Add({
      {"contact trigger-enter", 2, 2, kTriggerUsage, &Trigger<TriggerPhase::Enter>},
      {"contact trigger-stay", 2, 2, kTriggerUsage, &Trigger<TriggerPhase::Stay>},
      {"contact trigger-exit", 2, 2, kTriggerUsage, &Trigger<TriggerPhase::Exit>},
      {"contact collision-enter", 2, 8, kCollisionUsage, &Collide<CollisionPhase::Enter>},
      {"contact collision-stay", 2, 8, kCollisionUsage, &Collide<CollisionPhase::Stay>},
      {"contact collision-exit", 2, 8, kCollisionUsage, &Collide<CollisionPhase::Exit>},
  });
}

}  // namespace prowler::console
