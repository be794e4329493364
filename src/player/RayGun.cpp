/*
 * Polls the held pointer each frame and, once the cooldown is over, casts a camera ray to choose
 * the target. The effect itself starts at this object, so the camera decides only where it ends. A
 * miss spawns nothing and leaves the last struck point in place.
 */
#include "player/RayGun.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/media/Camera.h"
#include "platform/media/ShotEffect.h"
#include "platform/physics/Physics.h"

namespace Prowler {

void RayGun::Register(platform::Registry& r) {
  r.Component<RayGun>("Prowler::RayGun")
      .Field("shootRate", &RayGun::shootRate)
      .Field("m_shootRateTimeStamp", &RayGun::m_shootRateTimeStamp)
      .Field("shotPrefab", &RayGun::shotPrefab)
      .Field("hit", &RayGun::hit)
      .Field("range", &RayGun::range)
      .Field("mask", &RayGun::mask);
}

void RayGun::Update() {
  platform::Engine& engine = platform::Engine::Instance();
  // Equality still refuses: after a shot at 3.0 with a rate of 0.2, a frame at exactly 3.2 is too
  // early.
  if (!engine.input().GetPointer() || platform::Time::time() <= m_shootRateTimeStamp) return;
  if (const platform::Camera* camera = platform::Camera::main()) {
    const auto struck = platform::Physics::Raycast(camera->ScreenPointToRay(engine.input().pointerPosition()), range, mask,
                                                    platform::QueryTriggers::Ignore);
    if (struck && shotPrefab) {
      hit = struck->point;
      if (platform::GameObject* shot = engine.Instantiate(*shotPrefab, transform().position(), transform().rotation())) {
        if (auto* effect = shot->GetComponent<platform::ShotEffect>()) effect->FireAt(hit);
        engine.Destroy(*shot, kShotLifetime);
      }
    }
  }
  // Reached on a miss or without a camera too, so a ray into empty space also costs a full
  // shootRate.
  m_shootRateTimeStamp = platform::Time::time() + shootRate;
}

}  // namespace Prowler
