// Files that would exhaust the stack or the memory, or reach outside the data folder, are refused
// with a fault naming the file. The big ones are generated here from a few lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fstream>
#include <string>

#include "LoaderTestTypes.h"
#include "platform/core/FileSceneProvider.h"
#include "platform/core/SceneChecker.h"
#include "platform/core/SceneLoader.h"
#include "platform/store/TempDirectory.h"

namespace platform::loadertest {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A scene whose own templates T0..T(n-1) each hold `copies` children built from the next one;
// the scene holds one object built from T0.
std::string TemplateChain(int n, int copies, std::string_view lastComponents = "") {
  std::string prefabs;
  for (int i = 0; i < n; ++i) {
    std::string children;
    for (int c = 0; i + 1 < n && c < copies; ++c)
      children += fmt::format("{}{{\"name\": \"C{}\", \"template\": \"T{}\"}}", c ? ", " : "", c, i + 1);
    prefabs += fmt::format("{}\"T{}\": {{\"children\": [{}], \"components\": [{}]}}", i ? ", " : "", i, children,
                           i + 1 == n ? lastComponents : "");
  }
  return fmt::format("{{\"name\": \"Big\", \"prefabs\": {{{}}}, \"objects\": [{{\"name\": \"Top\", \"template\": \"T0\"}}]}}",
                     prefabs);
}

class SceneLimits : public ::testing::Test {
 protected:
  // Builds the scene file `text` from a fresh data folder; returns its faults.
  std::vector<std::string> Build(const std::string& text) {
    Write(folder_.path() / "scenes" / "Big.scene.json", text);
    return BuildNamed("Big");
  }
  std::vector<std::string> BuildNamed(const std::string& name) {
    FileSceneProvider provider(engine_, folder_.path());
    std::string canonical;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::string> faults;
    EXPECT_FALSE(provider.Build(name, canonical, roots, faults));
    EXPECT_TRUE(roots.empty());
    return faults;
  }

  Engine engine_{MakeRegistry()};
  storetest::TempDirectory folder_;
};

// Nesting a plain parse would follow until the stack ran out: objects, and arrays in a field.
TEST_F(SceneLimits, DeepNestingIsAFault) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"10,000 levels of children",
       "{\"objects\": [" + Repeat("{\"name\": \"A\", \"children\": [", 10000) + Repeat("]}", 10000) + "]}"},
      {"a name of 50,000 nested arrays",
       "{\"objects\": [{\"name\": " + Repeat("[", 50000) + Repeat("]", 50000) + "}]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(Build(c.text), ElementsAre(AllOf(StartsWith("Big.scene.json: objects[0]"),
                                                 HasSubstr(": nesting deeper than 128 levels"))));
  }
}

// Templates multiply what a small file builds: a chain nesting too deep, copies doubling at every
// step (2^40 objects from a 2 KB file), and many components on each copy.
TEST_F(SceneLimits, TemplateExpansionIsBounded) {
  struct Case {
    const char* name;
    std::string text;
    const char* fault;
  };
  const std::string probes =
      Repeat("{\"type\": \"Test::Probe\"}, ", 299) + "{\"type\": \"Test::Probe\"}";
  const Case cases[] = {
      {"a chain of 200 templates", TemplateChain(200, 1), "objects nest deeper than 100 levels"},
      {"two copies of the next template, 40 times", TemplateChain(40, 2), "the build makes more than 100000 objects"},
      {"1,000 copies of 300 components", TemplateChain(4, 10, probes),
       "the build makes more than 200000 components"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(Build(c.text), ElementsAre(AllOf(StartsWith("Big.scene.json: "), HasSubstr(c.fault))));
  }
}

// The same bound holds under `prowler check`, which builds every scene's templates.
TEST_F(SceneLimits, CheckReportsTheBoundInsteadOfRunningOutOfMemory) {
  Write(folder_.path() / "scenes" / "Big.scene.json", TemplateChain(40, 2));
  EXPECT_THAT(CheckFiles({folder_.path() / "scenes" / "Big.scene.json"}, folder_.path()),
              testing::Contains(HasSubstr("the build makes more than 100000 objects")));
}

// Names join the data folder only as plain file names, and links may not lead out of it.
TEST_F(SceneLimits, NamesStayInsideTheDataFolder) {
  const fs::path outside = folder_.path() / "outside";
  Write(outside / "Secret.scene.json", R"({"objects": [{"name": "Stolen"}]})");
  Write(outside / "Secret.prefab.json", R"({"name": "Stolen"})");
  fs::create_directories(folder_.path() / "prefabs");
  fs::create_directories(folder_.path() / "scenes");
  fs::create_symlink(outside / "Secret.scene.json", folder_.path() / "scenes" / "Link.scene.json");
  fs::create_symlink(outside / "Secret.prefab.json", folder_.path() / "prefabs" / "Link.prefab.json");

  EXPECT_THAT(BuildNamed("../outside/Secret"),
              ElementsAre("no scene \"../outside/Secret\": scene name \"../outside/Secret\" is not a plain name: "
                          "names cannot hold folders or \"..\""));
  EXPECT_THAT(BuildNamed("Link"), ElementsAre(AllOf(StartsWith("no scene \"Link\": scene name "),
                                                    HasSubstr("Link.scene.json leads out of"))));
  EXPECT_THAT(Build(R"({"objects": [{"name": "Box", "template": "Link"}]})"),
              ElementsAre(AllOf(StartsWith("Big.scene.json: Box: template name "),
                                HasSubstr("Link.prefab.json leads out of"))));
}

// The build list and a scene of the build list are read by the same rules.
TEST_F(SceneLimits, BuildListFaultsNameTheFile) {
  Write(folder_.path() / "build.json", R"({"scenes": ["../Up", "A"], "scenes": ["A"], "count": 1e400})");
  FileSceneProvider provider(engine_, folder_.path());
  EXPECT_THAT(provider.setupFaults(),
              ElementsAre("build.json: duplicate key \"scenes\"",
                          "build.json: count: number 1e400 is outside the range of a double (line 1, column 54)"));
}

}  // namespace
}  // namespace platform::loadertest
