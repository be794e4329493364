// Any bytes as a template file, expanded as an instantiation would, then instantiated into the
// running engine and stepped one frame, so that its creation steps run too.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzData.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/SceneDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& engine = prowler::fuzz::FuzzEngine();
  std::vector<std::string> faults;
  auto document = platform::SceneDocument::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                 "Fuzz.prefab.json", platform::SceneDocument::Kind::Prefab, faults);
  if (!document) return 0;
  platform::ObjectTemplate tpl(document->name(), document, document->json(), prowler::fuzz::DataPrefabs());
  if (platform::GameObject* built = engine.Instantiate(tpl)) {
    engine.Step(1.0 / 60.0);
    engine.Destroy(*built);
    engine.Step(1.0 / 60.0);
  }
  return 0;
}
