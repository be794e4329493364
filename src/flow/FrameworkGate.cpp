/*
 * Picks the scene's players from a flag that GameController sets just before loading. If it is
 * set, the gate clears it, switches the other roots off and then switches the framework's root on.
 */
#include "flow/FrameworkGate.h"

#include <vector>

#include "flow/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Kestrel {

namespace {
// Before every other component of the scene, so that the hidden mission never wakes.
constexpr int kFirstOfAll = -10000;
}  // namespace

void FrameworkGate::Register(platform::Registry& r) {
  r.Component<FrameworkGate>("Kestrel::FrameworkGate").Priority(kFirstOfAll).Field("Framework", &FrameworkGate::Framework);
}

void FrameworkGate::Awake() {
  if (!GameController::RunsFramework) return;
  // Cleared at once so that the request counts for a single load.
  GameController::RunsFramework = false;
  // Collected first, so that no root is switched off while the scene's list is being walked.
  std::vector<platform::GameObject*> others;
  for (const auto& root : platform::Engine::Instance().activeScene().roots())
    if (root.get() != &gameObject() && root.get() != Framework.Get()) others.push_back(root.get());
  for (platform::GameObject* root : others) root->SetActive(false);
  if (Framework) Framework->SetActive(true);
}

}  // namespace Kestrel
