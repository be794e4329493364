#include "flow/SceneSwitcher.h"

#include "platform/core/Registry.h"

namespace Prowler {

SceneName SceneSwitcher::CurrentScene = SceneName::MainMenu;

void SceneSwitcher::Register(platform::Registry& r) {
  r.Component<SceneSwitcher>("Prowler::SceneSwitcher").Static("CurrentScene", &SceneSwitcher::CurrentScene);
}

void SceneSwitcher::ResetStatics() { CurrentScene = SceneName::MainMenu; }

}  // namespace Prowler
