/*
 * Looks a component type up in the engine's registry to name its singleton's holder.
 */
#include "util/SingletonBase.h"

namespace Kestrel::detail {

std::string SingletonObjectName(std::type_index type) {
  const platform::TypeInfo* info = platform::Engine::Instance().registry().Find(type);
  return info ? info->shortName : type.name();
}

}  // namespace Kestrel::detail
