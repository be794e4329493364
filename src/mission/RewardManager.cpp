/*
 * Pays out a pickup on the first entry of a collider with the player's tag. The collected flag
 * closes the pickup before anything is granted; sound and particles follow, then either cash or
 * healing according to Coin. The model disappears at once, while the object itself is destroyed
 * later.
 */
#include "mission/RewardManager.h"

#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/HealthController.h"
#include "platform/physics/Collider.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {
constexpr int kCoinCash = 100;
constexpr float kHealthPack = 100.0f;  // health points
constexpr float kRemoveDelay = 5.0f;  // seconds, for the pickup sound to finish
}  // namespace

void RewardManager::Register(platform::Registry& r) {
  r.Component<RewardManager>("Prowler::RewardManager")
      .Field("onCoinCollectParticles", &RewardManager::onCoinCollectParticles)
      .Field("coinSound", &RewardManager::coinSound)
      .Field("Coin", &RewardManager::Coin)
      .Field("collected", &RewardManager::collected);
}

// Replaces whatever scene data put in coinSound, with null if the object has no sound source.
void RewardManager::Start() { coinSound = GetComponent<platform::AudioSource>(); }

void RewardManager::OnTriggerEnter(platform::Collider& other) {
  if (collected || !other.CompareTag("PlayerAITrigger")) return;
  collected = true;
  platform::Engine& engine = platform::Engine::Instance();
  if (coinSound) coinSound->Play();
  if (onCoinCollectParticles)
    engine.Instantiate(*onCoinCollectParticles, transform().position(), transform().rotation());
  if (Coin) {
    // Reads the stored total and writes it back raised, so 250 becomes 350; the manager is told
    // only afterwards.
    GameConstants::SetGAME_CASH(GameConstants::GAME_CASH() + kCoinCash);
    if (GameManager* manager = GameManager::Instance.Get()) manager->updateCoins();
  } else if (platform::HealthController* hero = platform::HealthController::Find()) {
    hero->Heal(kHealthPack);
  }
  // Only the first child is hidden, because the object itself carries the sound source.
  if (platform::Transform* model = transform().GetChild(0)) model->gameObject().SetActive(false);
  engine.Destroy(gameObject(), kRemoveDelay);
}

}  // namespace Prowler
