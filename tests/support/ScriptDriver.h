#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "console/Interpreter.h"
#include "console/Session.h"

namespace prowler::test {

// The game driven from a GoogleTest through the scenario language, for what a script cannot do
// itself (read state that is not registered, call code directly, add stand-in types). One console
// session over a data folder; scenario text runs as if it stood in a script named `scriptName` in
// tests/<folder>, so fixture scenes there load by file name. Run returns what the lines printed:
// failed checks and errors, empty when all held.
class ScriptDriver {
 public:
  struct Setup {
    std::string folder;      // under tests/, where the fixture scenes are
    std::string scriptName;  // names the lines in what Run prints
    std::function<void(platform::Registry&)> extraTypes = {};  // registered in every run
    std::filesystem::path dataDir = PROWLER_DATA_DIR;
  };

  explicit ScriptDriver(Setup setup)
      : folder_(std::filesystem::path(PROWLER_TEST_DIR) / setup.folder),
        scriptName_(std::move(setup.scriptName)),
        session_(Options(std::move(setup))) {}

  std::string Run(std::string_view text) {
    interpreter_.RunText(text, scriptName_, folder_);
    return std::exchange(out_, std::ostringstream()).str();
  }

  [[nodiscard]] console::Session& session() { return session_; }
  [[nodiscard]] platform::Engine& engine() { return session_.engine(); }
  [[nodiscard]] console::Interpreter& interpreter() { return interpreter_; }

 private:
  static console::SessionOptions Options(Setup setup) {
    console::SessionOptions options;
    options.dataDir = std::move(setup.dataDir);
    options.extraTypes = std::move(setup.extraTypes);
    return options;
  }

  std::filesystem::path folder_;
  std::string scriptName_;
  console::Session session_;
  std::ostringstream out_;
  console::Interpreter interpreter_{session_, out_};
};

}  // namespace prowler::test
