/*
 * Builds the engine and the prefab library on first use, then hands out those same ones, so inputs
 * share the engine's state.
 */
#include "FuzzData.h"

#include "GameRegistry.h"
#include "platform/PlatformRegistry.h"
#include "platform/core/PrefabLibrary.h"

namespace prowler::fuzz {

platform::Engine& FuzzEngine() {
  static platform::Engine* engine = [] {
    auto registry = std::make_unique<platform::Registry>();
    // Types are registered before the move, after which registry is null.
    platform::RegisterPlatformTypes(*registry);
    RegisterGameTypes(*registry);
    return new platform::Engine(std::move(registry));  // lives as long as the process
  }();
  return *engine;
}

std::shared_ptr<platform::PrefabLibrary> DataPrefabs() {
  static auto prefabs = std::make_shared<platform::PrefabLibrary>(std::filesystem::path(PROWLER_DATA_DIR) / "prefabs");
  return prefabs;
}

}  // namespace prowler::fuzz
