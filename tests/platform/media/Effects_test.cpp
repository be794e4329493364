/*
 * Checks when lights, particle effects and shots are on, and how they run down as game time
 * passes. The fixture advances its engine in steps of a tenth of a second, so durations and
 * distances turn into whole numbers of steps. Component state is read straight after a change to
 * the object or the component, often with no step between, because hiding and disabling must take
 * effect at once.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/media/LightSource.h"
#include "platform/media/ParticleEffect.h"
#include "platform/media/ShotEffect.h"

namespace platform {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void Run(int frames, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i) engine.Step(seconds);
  }

  Engine engine;
};

TEST_F(EffectsTest, LightIsOffWhenDisabledOrHidden) {
  auto& light = engine.CreateObject("Siren").AddComponent<LightSource>();
  EXPECT_TRUE(light.IsOn());
  light.SetEnabled(false);
  EXPECT_FALSE(light.IsOn());
  light.SetEnabled(true);
  light.gameObject().SetActive(false);
  EXPECT_FALSE(light.IsOn());
}

TEST_F(EffectsTest, ParticleEffectPlaysWhenShown) {
  GameObject& o = engine.CreateObject("Dust");
  o.SetActive(false);
  auto& dust = o.AddComponent<ParticleEffect>();
  EXPECT_FALSE(dust.IsPlaying());
  o.SetActive(true);
  EXPECT_TRUE(dust.IsPlaying());
  // Ten seconds of game time.
  Run(100);
  EXPECT_TRUE(dust.IsPlaying()) << "looping by default";
  o.SetActive(false);
  EXPECT_FALSE(dust.IsAlive());
}

TEST_F(EffectsTest, ParticlesOutliveEmissionByTheirLifetime) {
  auto& sparks = engine.CreateObject("Sparks").AddComponent<ParticleEffect>();
  sparks.loop = false;
  sparks.duration = 0.5f;
  sparks.particleLifetime = 0.3f;
  sparks.Play();
  // Four steps reach 0.4 s, inside the 0.5 s of emission, and the fifth ends it. The last
  // particles then live 0.3 s more, so the effect is alive until 0.8 s, which is eight steps in
  // all.
  Run(4);
  EXPECT_TRUE(sparks.IsPlaying());
  Run(1);
  EXPECT_FALSE(sparks.IsPlaying());
  EXPECT_TRUE(sparks.IsAlive());
  Run(3);
  EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(EffectsTest, StopEndsEmissionAndClearRemovesParticles) {
  auto& smoke = engine.CreateObject("Smoke").AddComponent<ParticleEffect>();
  Run(2);
  smoke.Stop();
  EXPECT_FALSE(smoke.IsPlaying());
  EXPECT_TRUE(smoke.IsAlive());
  smoke.Clear();
  EXPECT_FALSE(smoke.IsAlive());
  smoke.Play();
  // While the effect is emitting it counts as alive even with no particles left, unlike the
  // cleared effect above, which had been stopped first.
  smoke.Clear();
  EXPECT_TRUE(smoke.IsAlive()) << "clearing does not stop emission";
}

TEST_F(EffectsTest, DisabledParticleEffectDoesNotPlay) {
  auto& flame = engine.CreateObject("Flame").AddComponent<ParticleEffect>();
  flame.SetEnabled(false);
  EXPECT_FALSE(flame.IsAlive());
  // Play on a disabled component has no effect; it does not enable it.
  flame.Play();
  EXPECT_FALSE(flame.IsPlaying());
}

TEST_F(EffectsTest, ShotFliesFromTheMuzzleToItsTargetAndDisappears) {
  GameObject& gun = engine.CreateObject("Cannon");
  GameObject& muzzle = gun.CreateChild("Muzzle");
  muzzle.transform().SetLocalPosition({0, 1, 0});
  auto& effect = gun.AddComponent<ShotEffect>();
  effect.speed = 10.0f;
  effect.muzzle = &muzzle;
  // The muzzle is at height 1, so the path is a straight 25 units along z. At speed 10 that takes
  // 2.5 s: z is 10 after ten steps, and the shot is gone after twenty-five.
  effect.FireAt({0, 1, 25});
  ASSERT_EQ(effect.shots().size(), 1u);
  EXPECT_EQ(effect.shots()[0].position, glm::vec3(0, 1, 0));
  Run(10);
  ASSERT_TRUE(effect.IsFlying());
  EXPECT_NEAR(effect.shots()[0].position.z, 10.0f, 1e-3f);
  Run(15);
  EXPECT_FALSE(effect.IsFlying());
  EXPECT_EQ(effect.shotsFired, 1);
}

TEST_F(EffectsTest, ShotWithoutTargetFliesItsRangeAlongTheMuzzle) {
  GameObject& gun = engine.CreateObject("Gun");
  gun.transform().SetLocalPosition({3, 0, 0});
  gun.transform().SetForward({1, 0, 0});
  auto& effect = gun.AddComponent<ShotEffect>();
  effect.range = 40.0f;
  // No muzzle is set, so the shot leaves from the effect's own object and follows its forward
  // direction. From x = 3 with a range of 40, the target is at x = 43.
  effect.Fire();
  ASSERT_EQ(effect.shots().size(), 1u);
  EXPECT_NEAR(effect.shots()[0].target.x, 43.0f, 1e-3f);
  EXPECT_NEAR(effect.shots()[0].target.z, 0.0f, 1e-3f);
}

TEST_F(EffectsTest, HidingTheShotEffectRemovesShotsInFlight) {
  auto& effect = engine.CreateObject("Gun").AddComponent<ShotEffect>();
  effect.FireAt({0, 0, 1000});
  // Shots in flight are dropped at once, without waiting for a step.
  effect.gameObject().SetActive(false);
  EXPECT_FALSE(effect.IsFlying());
  effect.FireAt({0, 0, 1000});
  EXPECT_FALSE(effect.IsFlying()) << "a hidden effect does not fire";
}

}  // namespace
}  // namespace platform
