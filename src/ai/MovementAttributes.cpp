/*
 * Registers the movement settings and steps a character along its patrol and escape points. Both
 * patrol steppers share one index, so changing from one to the other continues at the current
 * point. Steppers move the index before reading the point, so an unset point gives null although
 * the index has moved.
 */
#include "ai/MovementAttributes.h"

#include "platform/core/Registry.h"
#include "util/PatrolOrder.h"

namespace AIPackage {

void MovementAttributes::Register(platform::Registry& r) {
  r.Record<MovementAttributes>("AIPackage::MovementAttributes")
      .Field("WalkSpeed", &MovementAttributes::WalkSpeed)
      .Field("RunSpeed", &MovementAttributes::RunSpeed)
      .Field("WaitBeforeMove", &MovementAttributes::WaitBeforeMove)
      .Field("waitBeforeEscape", &MovementAttributes::waitBeforeEscape)
      .Field("waitBeforeChase", &MovementAttributes::waitBeforeChase)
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
  // Index and flag form one state: with three points, index 1 leads to 2 or to 0 depending on
  // BackToPatrolRoutine.
  Prowler::PatrolOrder::StepBackAndForth(currentPatrolPathIndex, BackToPatrolRoutine, static_cast<int>(PatrolPath.size()));
  return CurrentPatrolPath();
}

platform::GameObject* MovementAttributes::NextRandomPatrolPath(platform::Random& random) {
  Prowler::PatrolOrder::DrawAnother(currentPatrolPathIndex, static_cast<int>(PatrolPath.size()), random);
  return CurrentPatrolPath();
}

platform::GameObject* MovementAttributes::CurrentEscapePath() const {
  return Prowler::PatrolOrder::At(EscapePath, currentEscapePathIndex);
}

platform::GameObject* MovementAttributes::NextEscapePath() {
  // The cast keeps the subtraction signed: an empty path gives -1, so index 0 returns null, where
  // an unsigned size would wrap to a huge value. With three points the calls give 1, 2, then null;
  // point 0 comes only from CurrentEscapePath.
  if (currentEscapePathIndex >= static_cast<int>(EscapePath.size()) - 1) return nullptr;
  ++currentEscapePathIndex;
  return CurrentEscapePath();
}

}  // namespace AIPackage
