/*
 * Looks a value up in the registered enum and falls back to its decimal digits when the enum or
 * the name is not found.
 */
#include "mission/FailReasonName.h"

#include "platform/core/Engine.h"

namespace Prowler {

std::string FailReasonName(int value) {
  const platform::EnumInfo* info = platform::Engine::Instance().registry().FindEnum(typeid(FailReason));
  const std::string* name = info ? info->NameOf(value) : nullptr;
  return name ? *name : std::to_string(value);
}

}  // namespace Prowler
