#include <gtest/gtest.h>

// The engine library keeps Recast's include folder to itself; reach the header by its installed path.
#include <recastnavigation/DetourNavMesh.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "NavTestScene.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWalkable.h"

namespace platform::test {
namespace {

namespace fs = std::filesystem;

// A fresh cache folder per test, removed afterwards.
class NavCacheTest : public ::testing::Test {
 protected:
  NavCacheTest() : folder(fs::temp_directory_path() / ("prowler-navcache-" + std::string(Name()))) {
    fs::remove_all(folder);
  }
  ~NavCacheTest() override { fs::remove_all(folder); }

  static const char* Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  [[nodiscard]] std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    if (fs::exists(folder))
      for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
  }

  // Bakes the wall scene (its wall shifted by `wallShift` along x) in a fresh engine through the
  // cache, and reads back a path round the wall and the surface's tiles.
  struct Result {
    bool baked = false;
    NavPath path;
    std::vector<std::vector<unsigned char>> tiles;
  };
  Result Bake(float wallShift = 0.0f) {
    Engine engine;
    WallScene::Build(engine);
    if (wallShift != 0.0f) {
      Transform& wall = engine.Find("Wall")->transform();
      wall.SetPosition(wall.position() + glm::vec3(wallShift, 0.0f, 0.0f));
    }
    NavSystem& nav = *engine.GetSystem<NavSystem>();
    nav.SetBakeCache(folder);
    Result result;
    result.baked = nav.Bake();
    if (!result.baked) return result;
    result.path = nav.CalculatePath(WallScene::kSouth, WallScene::kNorth);
    const dtNavMesh& mesh = *nav.navMesh();
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
      if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
        result.tiles.emplace_back(tile->data, tile->data + tile->dataSize);
    return result;
  }

  fs::path folder;
};

TEST_F(NavCacheTest, ALoadedSurfaceIsTheBakedOneTileForTileAndAnswersAlike) {
  const Result baked = Bake();
  ASSERT_TRUE(baked.baked);
  ASSERT_EQ(Files().size(), 1u);
  const auto stored = fs::last_write_time(Files().front());

  const Result loaded = Bake();
  ASSERT_TRUE(loaded.baked);
  EXPECT_EQ(fs::last_write_time(Files().front()), stored);  // read, not written again
  EXPECT_EQ(loaded.tiles, baked.tiles);
  ASSERT_EQ(loaded.path.status, NavPathStatus::Complete);
  ASSERT_EQ(loaded.path.corners.size(), baked.path.corners.size());
  for (std::size_t i = 0; i < baked.path.corners.size(); ++i) EXPECT_EQ(loaded.path.corners[i], baked.path.corners[i]);
}

TEST_F(NavCacheTest, MovedGeometryBakesAfreshIntoItsOwnFile) {
  const Result before = Bake();
  const Result moved = Bake(-6.0f);  // the gap round the wall's end widens
  ASSERT_TRUE(before.baked);
  ASSERT_TRUE(moved.baked);
  EXPECT_EQ(Files().size(), 2u);
  EXPECT_NE(moved.tiles, before.tiles);
}

// A file under the right name whose contents do not match (damaged, another input, another
// layout) is never used: the surface is baked and the file replaced.
TEST_F(NavCacheTest, AFileThatDoesNotMatchIsBakedOverAndReplaced) {
  const Result reference = Bake();
  ASSERT_EQ(Files().size(), 1u);
  const fs::path file = Files().front();
  for (const std::string& contents : {std::string("not a surface"), std::string()}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
    const Result again = Bake();
    ASSERT_TRUE(again.baked);
    EXPECT_EQ(again.tiles, reference.tiles);
    EXPECT_GT(fs::file_size(file), 100u);
  }
  // Same length, one byte of the stored input changed: stale.
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  bytes[20] = static_cast<char>(bytes[20] ^ 0x5a);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_EQ(Bake().tiles, reference.tiles);
}

TEST_F(NavCacheTest, WithoutACacheFolderNothingIsWritten) {
  Engine engine;
  WallScene::Build(engine);
  EXPECT_TRUE(engine.GetSystem<NavSystem>()->Bake());
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace platform::test
