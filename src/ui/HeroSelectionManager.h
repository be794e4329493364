#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/SelectionScreen.h"

namespace Prowler {

// The hero screen: browses the hero suits; owned heroes 1 and 2 are stored under MyKeyring::robot1
// and robot2. The preview model wears two materials per hero.
class HeroSelectionManager final : public SelectionScreen {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static int currentRobot;  // browsed hero; the hero the missions dress

  std::vector<std::shared_ptr<platform::Material>> secondBlitzerMaterial;  // per hero, slot 1

 protected:
  [[nodiscard]] int& BrowsedIndex() const override { return currentRobot; }
  [[nodiscard]] const std::string& OwnershipKey(int index) const override;
  void DressPreview(platform::Renderer& preview, int index) override;
};

}  // namespace Prowler
