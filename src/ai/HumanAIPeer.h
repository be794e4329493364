#pragma once

#include <optional>
#include <string_view>

#include "ai/AIEnums.h"
#include "platform/core/Object.h"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace AIPackage {

// The on-foot character that owns a sensor or a carried object, reached through its registered
// type name and its registered fields `AI_State` and `target`, so that these parts work with
// whichever character component a build registers under that name.
struct HumanAIPeer {
  static constexpr std::string_view kTypeName = "AIPackage::HumanAI";

  // The nearest character on `start` or one of its parents; empty when there is none.
  [[nodiscard]] static platform::Ref<platform::Component> FindInParents(platform::GameObject& start);
  // The character's AI_State; none when it is gone or its state cannot be read as a State.
  [[nodiscard]] static std::optional<State> StateOf(const platform::Ref<platform::Component>& ai);
  // Writes the character's target (null clears it); false when it is gone or has no such field.
  static bool SetTarget(const platform::Ref<platform::Component>& ai, platform::GameObject* target);
};

}  // namespace AIPackage
