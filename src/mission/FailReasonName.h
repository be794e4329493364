#pragma once

#include <string>

#include "state/SharedEnums.h"

namespace Prowler {

// The registered name of a failure reason ("TimeUp"); the number for a value outside the
// enumeration.
[[nodiscard]] std::string FailReasonName(int value);

}  // namespace Prowler
