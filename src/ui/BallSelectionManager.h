#pragma once

#include <string>

#include "ui/SelectionScreen.h"

namespace Prowler {

// The ball screen: browses the ball skins; owned balls 1 and 2 are stored under MyKeyring::ball1
// and ball2. The preview ball wears one material per ball.
class BallSelectionManager final : public SelectionScreen {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static int currentBall;  // browsed ball; the ball the missions dress

 protected:
  [[nodiscard]] int& BrowsedIndex() const override { return currentBall; }
  [[nodiscard]] const std::string& OwnershipKey(int index) const override;
};

}  // namespace Prowler
