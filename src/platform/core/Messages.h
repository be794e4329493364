#pragma once

#include <string_view>

#include "platform/core/Value.h"

namespace platform {

class GameObject;

// Calls, on every component of a shown object (enabled or not), the registered method of this
// name whose parameter accepts the value (or that takes none). No receiver is not an error.
// Returns how many methods were called.
int SendMessage(GameObject& target, std::string_view method, const Value& value = {});
// The same on the object and then each of its parents.
int SendMessageUpwards(GameObject& target, std::string_view method, const Value& value = {});

}  // namespace platform
