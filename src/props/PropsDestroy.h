#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Material;
class Registry;
class Renderer;
}  // namespace platform

namespace Prowler {

class DestroyedMat;

// A destructible prop: Destroy() loosens its pieces into thrown physics bodies painted with the
// wreck material, spawns the explosion, shows the "Destroyed" kill banner (with its cash bonus)
// and removes the prop two seconds later.
class PropsDestroy : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr std::string_view kBannerText = "Destroyed";
  static constexpr float kRemoveDelay = 2.0f;  // s from the blast to the prop's removal

  platform::Ref<DestroyedMat> DestroyedMatScript;         // kept for the scenes; not read
  bool Cardestroyed = false;                              // Destroy() has run at least once
  std::vector<platform::Ref<platform::Renderer>> Meshes;  // the pieces
  int Factor = 0;  // impulse strength: each piece gets Factor x a random direction, N s
  std::shared_ptr<platform::Material> DestroyedMaterial;  // the pieces' wreck paint; from the holder at start

  // Blows the prop apart. Every call does it again: the flag does not guard it.
  void Destroy();

 protected:
  void Start() override;

 private:
  void RemoveOwnVolumes();
  void LoosenPiece(platform::Renderer& piece);
  void SpawnExplosion() const;
};

}  // namespace Prowler
