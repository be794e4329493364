#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Template.h"

namespace platform {
class GameObject;
class Registry;
class Transform;
}  // namespace platform

namespace Kestrel {

// Chooses the player's template by the stored avatar index and places a copy of it. A plain
// record, held by the menu framework's level controller.
struct StoreSelector {
  static void Register(platform::Registry& registry);

  static constexpr std::string_view kSelectedPlayerPref = "SelectedPlayer";  // int, absent = 0

  std::vector<platform::TemplateRef> storeObjects;  // player templates, by avatar index

  // A copy of storeObjects[stored "SelectedPlayer"] at `location`'s world position and rotation.
  // A stored index outside the list (or naming an empty entry) falls back to the first template,
  // with a warning; null, with an error, when there is none or it does not build.
  platform::GameObject* Initialize(const platform::Transform& location) const;
};

}  // namespace Kestrel
