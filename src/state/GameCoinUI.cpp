/*
 * Writes the cash total into a label every frame; the label is looked up once in Start, and
 * without one Update does nothing.
 */
#include "state/GameCoinUI.h"

#include <string>

#include "platform/core/Registry.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"

namespace Prowler {

void GameCoinUI::Register(platform::Registry& r) { r.Component<GameCoinUI>("Prowler::GameCoinUI"); }

void GameCoinUI::Start() { label_ = GetComponentInChildren<platform::Label>(true); }

void GameCoinUI::Update() {
  if (platform::Label* label = label_.Get()) label->text = std::to_string(GameConstants::GAME_CASH());
}

}  // namespace Prowler
