// Any bytes as a scene file: parsed and built as the engine loads a scene, with the data folder's
// templates. Faults are fine; a crash, a hang or undefined behaviour is what the fuzzer looks for.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzData.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& engine = prowler::fuzz::FuzzEngine();
  std::vector<std::string> faults;
  auto document = platform::SceneDocument::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                 "fuzz.scene.json", platform::SceneDocument::Kind::Scene, faults);
  if (!document) return 0;
  std::vector<std::unique_ptr<platform::GameObject>> roots;
  platform::SceneLoader(engine.registry(), prowler::fuzz::DataPrefabs()).BuildScene(document, roots, faults);
  return 0;
}
