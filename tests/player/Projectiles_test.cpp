#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/media/Camera.h"
#include "platform/media/ShotEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "player/Projectiles.h"
#include "player/RayGun.h"

namespace Prowler::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A shot effect built in code, as a scene's shot template would give it.
class ShotTemplate final : public platform::Template {
 public:
  [[nodiscard]] const std::string& name() const override { return name_; }
  [[nodiscard]] std::unique_ptr<platform::GameObject> Build(std::vector<std::string>&) const override {
    auto shot = std::make_unique<platform::GameObject>(name_);
    shot->AddComponent<platform::ShotEffect>();
    return shot;
  }

 private:
  std::string name_ = "Shot";
};

// A main camera at the origin looking along +z at a wall 10 m away, and a ray gun 1 m to its
// right firing one shot every half second.
struct RayGunFixture : ::testing::Test {
  platform::Engine engine;
  platform::GameObject& camera = engine.CreateObject("Camera");
  platform::GameObject& wall = engine.CreateObject("Wall");
  platform::GameObject& gun = engine.CreateObject("Gun");
  RayGun& rayGun = gun.AddComponent<RayGun>();

  RayGunFixture() {
    camera.SetTag(platform::Camera::kMainCameraTag);
    camera.AddComponent<platform::Camera>();
    wall.transform().SetPosition({0.0f, 0.0f, 10.0f});
    wall.AddComponent<platform::BoxCollider>().size = {20.0f, 20.0f, 1.0f};
    gun.transform().SetPosition({1.0f, 0.0f, 0.0f});
    rayGun.shotPrefab = std::make_shared<ShotTemplate>();
    rayGun.shootRate = 0.5f;
    engine.Step(kFrame);
  }

  void Point(bool held) { engine.input().SetPointer(platform::Camera::screenSize() * 0.5f, held); }
  [[nodiscard]] std::vector<platform::ShotEffect*> Shots() { return engine.FindObjectsOfType<platform::ShotEffect>(); }
};

TEST_F(RayGunFixture, AHeldPointerFiresAtWhatTheCameraRayMeetsAtTheShootRate) {
  Point(true);
  engine.Step(kFrame);
  ASSERT_EQ(Shots().size(), 1u);
  EXPECT_NEAR(rayGun.hit.z, 9.5f, 1e-3f);
  EXPECT_EQ(Shots()[0]->transform().position(), glm::vec3(1.0f, 0.0f, 0.0f));
  ASSERT_EQ(Shots()[0]->shots().size(), 1u);
  EXPECT_NEAR(Shots()[0]->shots()[0].target.z, 9.5f, 1e-3f);
  for (int i = 0; i < 25; ++i) engine.Step(kFrame);  // 0.42 s: within the shoot rate
  EXPECT_EQ(Shots().size(), 1u);
  for (int i = 0; i < 6; ++i) engine.Step(kFrame);
  EXPECT_EQ(Shots().size(), 2u);
  // Released, it stops; each shot goes 2 seconds after it was fired.
  Point(false);
  for (int i = 0; i < 120; ++i) engine.Step(kFrame);
  EXPECT_EQ(Shots().size(), 0u);
}

TEST_F(RayGunFixture, AMissStillWaitsForTheNextShot) {
  camera.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  Point(true);
  engine.Step(kFrame);
  EXPECT_TRUE(Shots().empty());
  const float next = rayGun.m_shootRateTimeStamp;
  EXPECT_GT(next, 0.0f);
  camera.transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
  engine.Step(kFrame);
  EXPECT_TRUE(Shots().empty());
  EXPECT_EQ(rayGun.m_shootRateTimeStamp, next);
}

// The hero carrying the gun stands in the camera ray: its solid body is left out by the mask, its
// sensing sphere (a trigger) is always passed.
TEST_F(RayGunFixture, TheRayPassesTriggersAndLayersOutsideItsMask) {
  platform::GameObject& sensor = engine.CreateObject("Sensor");
  sensor.transform().SetPosition({0.0f, 0.0f, 1.0f});
  auto& zone = sensor.AddComponent<platform::BoxCollider>();
  zone.size = {1.0f, 1.0f, 1.0f};
  zone.isTrigger = true;
  platform::GameObject& carrier = engine.CreateObject("Carrier");
  carrier.SetLayer(8);
  carrier.transform().SetPosition({0.0f, 0.0f, 2.0f});
  carrier.AddComponent<platform::BoxCollider>().size = {1.0f, 1.0f, 1.0f};
  Point(true);
  engine.Step(kFrame);
  EXPECT_NEAR(rayGun.hit.z, 1.5f, 1e-3f);  // the default mask meets the carrier's layer
  rayGun.mask = ~((1 << 2) | (1 << 8));
  rayGun.m_shootRateTimeStamp = 0.0f;
  engine.Step(kFrame);
  EXPECT_NEAR(rayGun.hit.z, 9.5f, 1e-3f);
}

// The projectile movers: one flies to the main camera at its speed; the other is drawn toward
// the point 100 m ahead of the camera, at most 1 m per physics step.
TEST(ProjectileMovers, ShootBulletFliesToTheCameraAndPlayerShootToTheAimPoint) {
  platform::Engine engine;
  platform::GameObject& camera = engine.CreateObject("Camera");
  camera.SetTag(platform::Camera::kMainCameraTag);
  camera.AddComponent<platform::Camera>();
  platform::GameObject& incoming = engine.CreateObject("Incoming");
  incoming.transform().SetPosition({0.0f, 0.0f, 10.0f});
  incoming.AddComponent<ShootBullet>().speed = 6.0f;
  platform::GameObject& outgoing = engine.CreateObject("Outgoing");
  outgoing.AddComponent<platform::RigidBody>().useGravity = false;
  auto& mover = outgoing.AddComponent<PlayerShoot>();
  mover.offset = {0.0f, 2.0f, 0.0f};
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  EXPECT_NEAR(incoming.transform().position().z, 4.0f, 0.15f);
  // 50 physics steps of at most 1 m each toward (0, 2, 100).
  const glm::vec3 travelled = outgoing.transform().position();
  EXPECT_NEAR(glm::length(travelled), 50.0f, 1.5f);
  EXPECT_GT(travelled.z, 49.0f);
  mover.destroy();
  EXPECT_FALSE(outgoing.activeSelf());
}

}  // namespace
}  // namespace Prowler::test
