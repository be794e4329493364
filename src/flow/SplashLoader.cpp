/*
 * Moves from the splash scene to the menu scene through one delayed call queued in Start.
 */
#include "flow/SplashLoader.h"

#include "platform/core/Engine.h"

namespace Prowler {

void SplashLoader::Register(platform::Registry& r) { r.Component<SplashLoader>("Prowler::SplashLoader"); }

void SplashLoader::Start() {
  Invoke([] { platform::Engine::Instance().LoadScene(kMenuScene); }, kMenuDelay);
}

}  // namespace Prowler
