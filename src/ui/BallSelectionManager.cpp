/*
 * Supplies the shared selection screen with the ball-specific parts: the browsed index and the
 * ownership keys.
 */
#include "ui/BallSelectionManager.h"

#include "platform/core/Registry.h"
#include "state/GameConstants.h"

namespace Prowler {

int BallSelectionManager::currentBall = SelectionScreen::kFirstIndex;

void BallSelectionManager::Register(platform::Registry& r) {
  r.Component<BallSelectionManager>("Prowler::BallSelectionManager")
      .Base<SelectionScreen>()
      .Static("currentBall", &BallSelectionManager::currentBall);
}

void BallSelectionManager::ResetStatics() { currentBall = kFirstIndex; }

// Index 1 maps to ball1 and any other to ball2, so a further ball needs its own case.
const std::string& BallSelectionManager::OwnershipKey(int index) const {
  return index == 1 ? MyKeyring::ball1 : MyKeyring::ball2;
}

}  // namespace Prowler
