#include "player/FTPSManager.h"

#include "platform/core/Engine.h"

namespace Prowler {

void FTPSManager::Register(platform::Registry& r) {
  r.Component<FTPSManager>("Prowler::FTPSManager")
      .Priority(-100)
      .Field("Mode", &FTPSManager::Mode)
      .Field("PrevMode", &FTPSManager::PrevMode)
      .Field("PlayerSpwanPoint", &FTPSManager::PlayerSpwanPoint)
      .Field("CarSpwarnPoint", &FTPSManager::CarSpwarnPoint)
      .Method("SetPlayerToSpawnPoints", &FTPSManager::SetPlayerToSpawnPoints)
      .Method("SelectMode", &FTPSManager::SelectMode);
}

void FTPSManager::SetPlayerToSpawnPoints() {
  platform::GameObject* spawn = PlayerSpwanPoint.Get();
  platform::GameObject* player = platform::Engine::Instance().FindWithTag("Player");
  if (!spawn || !player) return;
  player->transform().SetPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
}

void FTPSManager::SelectMode(CharacterMode mode) {
  PrevMode = Mode;
  Mode = mode;
}

}  // namespace Prowler
