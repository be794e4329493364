// Loading the gameplay scene with its city and a 220 m navigation floor (the floor the mission
// benchmark's crowd walks on): the frame that carries the load, from the request to the scene
// woken, its physics world made and its navigation surface in place. The surface comes from the
// bake cache once the first load has stored it; that first, baking load is shown beside it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Interleaved.h"
#include "console/Session.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavSystem.h"

namespace {

namespace fs = std::filesystem;

// The gameplay scene file with the floor added as one more root object, written to `folder`.
fs::path SceneWithFloor(const fs::path& folder) {
  std::ifstream in(fs::path(PROWLER_DATA_DIR) / "scenes" / "GamePlay.scene.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json scene = nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  scene["objects"].push_back(nlohmann::json::parse(
      R"({"name":"NavFloor","position":[0,-0.5,0],"components":[{"type":"NavWalkable","fields":{"size":[220,1,220]}}]})"));
  fs::create_directories(folder);
  const fs::path file = folder / "GamePlayWithFloor.scene.json";
  std::ofstream(file) << scene.dump();
  return file;
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / "prowler-load-bench";
  fs::remove_all(folder);
  const fs::path scene = SceneWithFloor(folder);
  prowler::console::SessionOptions options;
  options.dataDir = PROWLER_DATA_DIR;
  prowler::console::Session session(options);
  platform::Engine& engine = session.engine();
  platform::NavSystem& nav = *engine.GetSystem<platform::NavSystem>();
  nav.SetBakeCache(folder / "navcache");
  auto load = [&] {
    return bench::Seconds([&] {
      engine.LoadScene(scene.string());
      engine.Step(session.frameSeconds());
    });
  };
  const double first = load();
  if (!engine.lastLoadFaults().empty() || !nav.hasSurface()) {
    std::printf("the gameplay scene did not load with its surface\n");
    for (const std::string& fault : engine.lastLoadFaults()) std::printf("%s\n", fault.c_str());
    return 1;
  }
  std::vector<double> rounds;
  for (int i = 0; i < 15; ++i) rounds.push_back(load());
  bench::Info("first load, baking the surface", first * 1e3, " ms");
  const bool pass = bench::Goal("gameplay-scene-load", bench::Median(rounds) * 1e3, " ms", 50.0, true);
  fs::remove_all(folder);
  return pass ? 0 : 1;
}
