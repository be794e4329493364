#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/core/SceneDocument.h"

namespace platform {

class GameObject;

// A loaded scene's objects by the paths they had when it loaded, and the descriptions of those
// written in the scene file itself. A scene object used as a template resolves the paths that
// lead outside it through this, so its copies refer to the same scene objects it does.
struct SceneIndex {
  std::unordered_map<std::string, Ref<GameObject>> objects;
  std::unordered_map<std::string, const SceneDocument::Json*> descriptions;
};

}  // namespace platform
