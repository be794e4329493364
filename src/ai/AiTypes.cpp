#include "ai/AiTypes.h"

namespace Prowler {

void RegisterAiTypes(platform::Registry& /*registry*/) {}

void ResetAiStatics() {}

}  // namespace Prowler
