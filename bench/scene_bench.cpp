// Loading a scene of 10,000 objects: parsing the document, building the trees through the
// registry (objects, components, fields, references), and waking them in a scene. Beside it, the
// same objects, components and field values made directly in code, so the loader's cost reads as
// a ratio to the work it stands for.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kGroups = 2500;  // 4 objects per group: 10,000 objects

// Each group: a parent with a label, two children with a label and a button whose click hook
// targets a sibling, and one more placed and tagged child.
std::string SceneText() {
  std::string objects;
  for (int g = 0; g < kGroups; ++g) {
    if (g) objects += ",";
    objects += fmt::format(
        R"({{"name":"G{0}","position":[{0},0,1],"components":[{{"type":"Label","fields":{{"text":"group {0}"}}}}],)"
        R"("children":[{{"name":"A","components":[{{"type":"Label","fields":{{"text":"a","color":[1,0,0,1]}}}}]}},)"
        R"({{"name":"B","components":[{{"type":"Button","fields":{{"onClick":{{"calls":[{{"target":"G{0}/A","method":"SetActive","arg":false}}]}}}}}}]}},)"
        R"({{"name":"C","tag":"Enemy","layer":8,"rotation":[0,90,0],"scale":[2,2,2]}}]}})",
        g);
  }
  return R"({"name":"Big","objects":[)" + objects + "]}";
}

void BM_ParseDocument(benchmark::State& state) {
  const std::string text = SceneText();
  platform::Engine engine;
  for (auto _ : state) {
    std::vector<std::string> faults;
    auto doc = platform::SceneDocument::Parse(text, "Big.scene.json", platform::SceneDocument::Kind::Scene, faults);
    benchmark::DoNotOptimize(doc);
  }
  state.SetItemsProcessed(state.iterations() * kGroups * 4);
}

void BM_LoadScene(benchmark::State& state) {
  const std::string text = SceneText();
  platform::Engine engine;
  std::vector<std::string> faults;
  auto doc = platform::SceneDocument::Parse(text, "Big.scene.json", platform::SceneDocument::Kind::Scene, faults);
  platform::SceneLoader loader(engine.registry(), nullptr);
  for (auto _ : state) {
    std::vector<std::unique_ptr<platform::GameObject>> roots;
    if (!loader.BuildScene(doc, roots, faults)) state.SkipWithError("the scene did not build");
    platform::Scene scene("Big", 0);
    scene.AttachRoots(std::move(roots));
  }
  state.SetItemsProcessed(state.iterations() * kGroups * 4);
}

// The same trees, built and woken directly in code.
void BM_Baseline_BuildInCode(benchmark::State& state) {
  platform::Engine engine;
  for (auto _ : state) {
    std::vector<std::unique_ptr<platform::GameObject>> roots;
    for (int g = 0; g < kGroups; ++g) {
      auto root = std::make_unique<platform::GameObject>(fmt::format("G{}", g));
      root->transform().SetLocalPosition({static_cast<float>(g), 0, 1});
      root->AddComponent<platform::Label>().text = fmt::format("group {}", g);
      auto& a = root->CreateChild("A");
      auto& label = a.AddComponent<platform::Label>();
      label.text = std::string(1, 'a');  // a one-char literal trips a false GCC 12 -Wrestrict warning
      label.color = {1, 0, 0, 1};
      auto& b = root->CreateChild("B");
      auto& button = b.AddComponent<platform::Button>();
      platform::HookCall call;
      call.target = &a;
      call.type = engine.registry().Find("GameObject");
      call.method = call.type->FindMethod("SetActive");
      call.arg = std::make_shared<platform::Value>(false);
      button.onClick.SetPersistentCalls({call});
      auto& c = root->CreateChild("C", 8);
      c.SetTag("Enemy");
      c.transform().SetLocalEulerAngles({0, 90, 0});
      c.transform().SetLocalScale({2, 2, 2});
      roots.push_back(std::move(root));
    }
    platform::Scene scene("Big", 0);
    scene.AttachRoots(std::move(roots));
  }
  state.SetItemsProcessed(state.iterations() * kGroups * 4);
}

}  // namespace

BENCHMARK(BM_ParseDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_BuildInCode)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
