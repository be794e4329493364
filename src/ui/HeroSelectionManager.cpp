/*
 * Supplies the shared selection screen with the hero-specific parts: the browsed index, the
 * ownership keys and a second preview material.
 */
#include "ui/HeroSelectionManager.h"

#include "platform/core/Registry.h"
#include "platform/media/Renderer.h"
#include "state/GameConstants.h"

namespace Prowler {

int HeroSelectionManager::currentRobot = SelectionScreen::kFirstIndex;

void HeroSelectionManager::Register(platform::Registry& r) {
  r.Component<HeroSelectionManager>("Prowler::HeroSelectionManager")
      .Base<SelectionScreen>()
      .Field("secondBlitzerMaterial", &HeroSelectionManager::secondBlitzerMaterial)
      .Static("currentRobot", &HeroSelectionManager::currentRobot);
}

void HeroSelectionManager::ResetStatics() { currentRobot = kFirstIndex; }

// Index 1 maps to robot1 and any other to robot2, so a further hero needs its own case.
const std::string& HeroSelectionManager::OwnershipKey(int index) const {
  return index == 1 ? MyKeyring::robot1 : MyKeyring::robot2;
}

// The base class dresses its share first; this adds the hero's entry for slot 1.
void HeroSelectionManager::DressPreview(platform::Renderer& preview, int index) {
  SelectionScreen::DressPreview(preview, index);
  SetSlot(preview, 1, secondBlitzerMaterial, index);
}

}  // namespace Prowler
