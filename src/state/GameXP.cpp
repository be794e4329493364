/*
 * Draws the run's XP as a bar, a level and a value, and announces a new level. Update compares
 * GAME_XP with the copy in tempxp and redraws only on a change.
 */
#include "state/GameXP.h"

#include <fmt/format.h>

#include "platform/core/Messages.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"

namespace Prowler {

void GameXP::Register(platform::Registry& r) {
  r.Component<GameXP>("Prowler::GameXP")
      .Field("XP", &GameXP::XP).Needed()
      .Field("LVLTxt", &GameXP::LVLTxt).Needed()
      .Field("ValTxt", &GameXP::ValTxt).Needed()
      .Field("tempxp", &GameXP::tempxp)
      .Field("currentLevel", &GameXP::currentLevel)
      .Field("maxLevel", &GameXP::maxLevel)
      .Method("SetXP", &GameXP::SetXP);
}

void GameXP::Start() {
  tempxp = GameConstants::GAME_XP;
  SetXP();
  // Taking the starting level as the highest keeps Start from causing an announcement.
  maxLevel = currentLevel;
}

void GameXP::Update() {
  if (tempxp == GameConstants::GAME_XP) return;
  tempxp = GameConstants::GAME_XP;
  SetXP();
  if (currentLevel > maxLevel) {
    maxLevel = currentLevel;
    AnnounceLevelUp();
  }
}

void GameXP::SetXP() {
  if (platform::Image* bar = XP.Get()) bar->SetFillAmount(static_cast<float>(tempxp % 100) * 0.01f);
  // Example: 250 XP gives level 250 / 100 + 1 = 3, a half-full bar and "250/300"; exactly 100 XP
  // gives level 2 and an empty bar.
  currentLevel = tempxp / 100 + 1;
  if (platform::Label* level = LVLTxt.Get()) level->text = fmt::format("LVL-{}", currentLevel);
  if (platform::Label* value = ValTxt.Get()) value->text = fmt::format("{}/{}", tempxp, currentLevel * 100);
}

void GameXP::AnnounceLevelUp() {
  platform::GameObject* parent = gameObject().parent();
  if (!parent) return;
  // The message goes to every child of the parent, this object included.
  for (const auto& sibling : parent->children()) platform::SendMessage(*sibling, "ShowMsg");
}

}  // namespace Prowler
