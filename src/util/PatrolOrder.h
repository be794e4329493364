#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Random;
}  // namespace platform

namespace Prowler::PatrolOrder {

using Stops = std::vector<platform::Ref<platform::GameObject>>;

// The element at `index`; null when the index is outside the list or the element is unset or gone.
[[nodiscard]] platform::GameObject* At(const Stops& stops, int index);
// One step back and forth along `count` elements, each end taken twice in a row: from index 0 of
// three the indices run 1, 2, 2, 1, 0, 0, 1, ... `walkingBack` holds the direction between calls.
// An empty list changes nothing.
void StepBackAndForth(int& index, bool& walkingBack, int count);
// Up to one uniform draw per element; the first drawn index that differs from `index` becomes it
// (when none does, it stays).
void DrawAnother(int& index, int count, platform::Random& random);

}  // namespace Prowler::PatrolOrder
