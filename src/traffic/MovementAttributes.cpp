#include "traffic/MovementAttributes.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"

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
  if (currentPatrolPathIndex < 0 || currentPatrolPathIndex >= static_cast<int>(PatrolPath.size())) return nullptr;
  return PatrolPath[static_cast<std::size_t>(currentPatrolPathIndex)].Get();
}

platform::GameObject* MovementAttributes::NextPatrolPath() {
  const int last = static_cast<int>(PatrolPath.size()) - 1;
  if (!BackToPatrolRoutine) {
    if (currentPatrolPathIndex < last) ++currentPatrolPathIndex;
    else BackToPatrolRoutine = true;
  } else {
    if (currentPatrolPathIndex > 0) --currentPatrolPathIndex;
    else BackToPatrolRoutine = false;
  }
  return CurrentPatrolPath();
}

platform::GameObject* MovementAttributes::NextRandomPatrolPath(platform::Random& random) {
  const int count = static_cast<int>(PatrolPath.size());
  for (int attempt = 0; attempt < count; ++attempt) {
    const int drawn = random.Range(0, count);
    if (drawn != currentPatrolPathIndex) {
      currentPatrolPathIndex = drawn;
      break;
    }
  }
  return CurrentPatrolPath();
}

}  // namespace MyCarAI
