/*
 * Reads the stored player index from the preferences, checks it against the template list and
 * instantiates the chosen template at a given place.
 */
#include "util/StoreSelector.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"

namespace Kestrel {

void StoreSelector::Register(platform::Registry& r) {
  r.Record<StoreSelector>("Kestrel::StoreSelector").Field("storeObjects", &StoreSelector::storeObjects);
}

platform::GameObject* StoreSelector::Initialize(const platform::Transform& location) const {
  platform::Engine& engine = platform::Engine::Instance();
  const int selected = engine.prefs().GetInt(kSelectedPlayerPref, 0);
  // The range tests come first, so the list is not indexed with a bad value.
  const bool valid = selected >= 0 && selected < static_cast<int>(storeObjects.size()) && storeObjects[selected];
  if (!valid) {
    // Entry 0 is checked before the fallback uses it: with three templates, a stored 7 places
    // player 0.
    if (storeObjects.empty() || !storeObjects.front()) {
      platform::Debug::LogError("StoreSelector: no player template to place");
      return nullptr;
    }
    platform::Debug::LogWarning(
        fmt::format("StoreSelector: stored player {} is not in the list; placing player 0", selected));
  }
  const platform::Template& chosen = *storeObjects[valid ? selected : 0];
  return engine.Instantiate(chosen, location.position(), location.rotation());
}

}  // namespace Kestrel
