// Any bytes as a scenario: played by the interpreter in a fresh run over the data folder, as
// `prowler script` plays a file. Errors and failed checks are fine; crashes are not.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "console/Interpreter.h"
#include "console/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  prowler::console::SessionOptions options;
  options.dataDir = PROWLER_DATA_DIR;
  prowler::console::Session session(options);
  std::ostringstream out;
  prowler::console::Interpreter interpreter(session, out);
  interpreter.RunText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.scenario",
                      PROWLER_TEST_DIR);
  return 0;
}
