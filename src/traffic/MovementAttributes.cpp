/*
 * Registers the driving settings and picks the patrol path to drive. The index is the state shared
 * by the three path methods: two move it and then resolve it through CurrentPatrolPath, so each
 * can return null, with the index already moved.
 */
#include "traffic/MovementAttributes.h"

#include "platform/core/Registry.h"
#include "util/PatrolOrder.h"

namespace MyCarAI {

void MovementAttributes::Register(platform::Registry& r) {
  r.Record<MovementAttributes>("MyCarAI::MovementAttributes")
      .Field("NormalSpeed", &MovementAttributes::NormalSpeed)
      .Field("EscapeSpeed", &MovementAttributes::EscapeSpeed)
      .Field("WaitBeforeMove", &MovementAttributes::WaitBeforeMove)
      .Field("waitBeforeEscape", &MovementAttributes::waitBeforeEscape)
      .Field("WaitAtPatrolPoint", &MovementAttributes::WaitAtPatrolPoint)
      .Field("WaitAtEscapePoint", &MovementAttributes::WaitAtEscapePoint)
      .Field("PatrolPath", &MovementAttributes::PatrolPath)
      .Field("EscapePath", &MovementAttributes::EscapePath)
      .Field("currentPatrolPathIndex", &MovementAttributes::currentPatrolPathIndex)
      .Field("currentEscapePathIndex", &MovementAttributes::currentEscapePathIndex)
      .Field("BackToPatrolRoutine", &MovementAttributes::BackToPatrolRoutine);
}

platform::GameObject* MovementAttributes::CurrentPatrolPath() const {
  return Prowler::PatrolOrder::At(PatrolPath, currentPatrolPathIndex);
}

platform::GameObject* MovementAttributes::NextPatrolPath() {
  // The step updates both the index and the walking direction in place, which is why the direction
  // flag has to persist between calls.
  Prowler::PatrolOrder::StepBackAndForth(currentPatrolPathIndex, BackToPatrolRoutine, static_cast<int>(PatrolPath.size()));
  return CurrentPatrolPath();
}

platform::GameObject* MovementAttributes::NextRandomPatrolPath(platform::Random& random) {
  // The direction flag is left alone, so a later ping-pong step goes on in the direction last
  // stored, from the index drawn here.
  Prowler::PatrolOrder::DrawAnother(currentPatrolPathIndex, static_cast<int>(PatrolPath.size()), random);
  return CurrentPatrolPath();
}

}  // namespace MyCarAI
