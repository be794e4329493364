/*
 * Keeps the mode picture and the shared mode value in step across a restart. SwitchScene writes
 * the new mode and restarts the level, and Start picks the picture from that mode.
 */
#include "flow/ModeChanger.h"

#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {
constexpr std::size_t kOpenWorldSprite = 0;
constexpr std::size_t kOtherModeSprite = 1;
}  // namespace

void ModeChanger::Register(platform::Registry& r) {
  r.Component<ModeChanger>("Prowler::ModeChanger")
      .Field("Mode_Panel", &ModeChanger::Mode_Panel).Needed()
      .Field("sprites", &ModeChanger::sprites)
      .Method("SwitchScene", &ModeChanger::SwitchScene);
}

void ModeChanger::Start() {
  const std::size_t index =
      GameConstants::mode == GameMode::OpenWorldMode ? kOpenWorldSprite : kOtherModeSprite;
  // With an unset image or a missing sprite the picture stays as it is.
  if (Mode_Panel && index < sprites.size()) Mode_Panel->sprite = sprites[index];
}

void ModeChanger::SwitchScene() {
  GameConstants::mode =
      GameConstants::mode == GameMode::OpenWorldMode ? GameMode::StoryMode : GameMode::OpenWorldMode;
  // The mode is changed before this call, so the restarted level runs in the new one.
  if (GameManager* game = GameManager::Instance.Get()) game->Restart();
}

}  // namespace Prowler
