/*
 * Looks up patrol stops and picks the next index, by walking back and forth or by random draw; the
 * caller keeps the state.
 */
#include "util/PatrolOrder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace Prowler::PatrolOrder {

platform::GameObject* At(const Stops& stops, int index) {
  if (index < 0 || index >= static_cast<int>(stops.size())) return nullptr;
  return stops[static_cast<std::size_t>(index)].Get();
}

// A call at an end only flips the direction, so that index comes up twice.
void StepBackAndForth(int& index, bool& walkingBack, int count) {
  if (count <= 0) return;
  if (!walkingBack) {
    if (index < count - 1) ++index;
    else walkingBack = true;
  } else {
    if (index > 0) --index;
    else walkingBack = false;
  }
}

// Capping the draws lets a one-element list, which has no other index, still finish.
void DrawAnother(int& index, int count, platform::Random& random) {
  for (int draw = 0; draw < count; ++draw) {
    const int drawn = random.Range(0, count);
    if (drawn != index) {
      index = drawn;
      return;
    }
  }
}

}  // namespace Prowler::PatrolOrder
