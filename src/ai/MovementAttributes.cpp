#include "ai/MovementAttributes.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"

namespace AIPackage {

namespace {

using Points = std::vector<platform::Ref<platform::GameObject>>;

[[nodiscard]] platform::GameObject* PointAt(const Points& points, int index) {
  if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
  return points[static_cast<std::size_t>(index)].Get();
}

[[nodiscard]] int LastIndex(const Points& points) { return static_cast<int>(points.size()) - 1; }

}  // namespace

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
  return PointAt(PatrolPath, currentPatrolPathIndex);
}

platform::GameObject* MovementAttributes::NextPatrolPath() {
  if (PatrolPath.empty()) return nullptr;
  const int last = LastIndex(PatrolPath);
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
  for (int draw = 0; draw < count; ++draw) {
    const int index = random.Range(0, count);
    if (index != currentPatrolPathIndex) {
      currentPatrolPathIndex = index;
      break;
    }
  }
  return CurrentPatrolPath();
}

platform::GameObject* MovementAttributes::CurrentEscapePath() const {
  return PointAt(EscapePath, currentEscapePathIndex);
}

platform::GameObject* MovementAttributes::NextEscapePath() {
  if (currentEscapePathIndex >= LastIndex(EscapePath)) return nullptr;
  ++currentEscapePathIndex;
  return CurrentEscapePath();
}

}  // namespace AIPackage
