/*
 * Runs the data checker over fixture folders and named files and compares the faults it returns,
 * one string each, with an empty list for faultless data. The checker is not handed an engine, but
 * each test keeps one with the test registry alive during the check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LoaderTestTypes.h"
#include "platform/core/SceneChecker.h"

namespace platform::loadertest {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

TEST(SceneChecker, CleanDataHasNoFaults) {
  Engine engine(MakeRegistry());
  EXPECT_EQ(CheckData(Fixtures() / "data"), std::vector<std::string>{});
}

TEST(SceneChecker, ReportsEveryFaultOfADataFolderOnce) {
  Engine engine(MakeRegistry());
  // Order and number must match exactly. For the syntax error only the start is compared, which
  // leaves column and wording open.
  EXPECT_THAT(CheckData(Fixtures() / "baddata"),
              ElementsAre("build.json: scenes[1]: no scene \"Missing\" in scenes/",
                          StartsWith("Typo.prefab.json: line 3, column "),
                          "Broken.scene.json: B: template \"Typo\" does not load",
                          "Broken.scene.json: A/Test::Probe: no field \"nope\"",
                          "Broken.scene.json: Unused: unknown key \"colour\"",
                          "Loop.prefab.json: Loop/Again: template \"Loop\" contains itself"));
}

TEST(SceneChecker, ChecksTheNamedFiles) {
  Engine engine(MakeRegistry());
  // The good file between the two faulty ones adds no line.
  EXPECT_THAT(CheckFiles({Fixtures() / "faults" / "bad-layer.scene.json", Fixtures() / "data/prefabs/Crate.prefab.json",
                          Fixtures() / "faults" / "unknown-key.scene.json"},
                         Fixtures() / "data"),
              ElementsAre((Fixtures() / "faults" / "bad-layer.scene.json").string() +
                              ": Player: layer 40 is out of range 0..31",
                          (Fixtures() / "faults" / "unknown-key.scene.json").string() +
                              ": Player: unknown key \"positon\""));
}

}  // namespace
}  // namespace platform::loadertest
