/*
 * Checks which colliders a melee attack counts as hit. The tests call the trigger callbacks
 * directly, after Attack or the button opens the hit window, and the fixture's onHit listener
 * collects the records.
 */
#include "platform/packages/MeleeWeapon.h"

#include <gtest/gtest.h>

#include <vector>

#include "PackageTestSupport.h"
#include "platform/physics/BoxCollider.h"

namespace platform::test {
namespace {

struct MeleeFixture : ::testing::Test {
  Engine engine;
  GameObject& hero = engine.CreateObject("TPS");
  GameObject& fist = hero.CreateChild("Fist");
  MeleeWeapon& weapon = fist.AddComponent<MeleeWeapon>();
  Collider& ownBody = hero.AddComponent<BoxCollider>();
  Collider& thug = engine.CreateObject("Thug").AddComponent<BoxCollider>();
  Collider& cop = engine.CreateObject("Cop").AddComponent<BoxCollider>();
  std::vector<DamageInfo> hits;

  MeleeFixture() {
    fist.AddComponent<BoxCollider>().isTrigger = true;
    weapon.damage = 7;
    weapon.hitWindow = 0.25f;
    weapon.onHit.AddListener([this](DamageInfo d) { hits.push_back(d); });
  }
};

TEST_F(MeleeFixture, AnAttackHitsEachOtherObjectOnceAndNamesIt) {
  weapon.OnTriggerEnter(thug);  // no attack yet
  EXPECT_TRUE(hits.empty());
  weapon.Attack();
  weapon.OnTriggerEnter(thug);
  // Still the same attack, so the thug is not struck twice.
  weapon.OnTriggerStay(thug);
  // The fist hangs below the hero, so the hero's own collider must not count.
  weapon.OnTriggerStay(ownBody);
  weapon.OnTriggerStay(cop);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].receiver.Get(), &thug.gameObject());
  EXPECT_EQ(hits[0].amount, 7);
  EXPECT_EQ(hits[1].receiver.Get(), &cop.gameObject());

  // 0.25 s is 15 frames at 1/60 s; the sixteenth is past it.
  StepFrames(engine, 16);  // the window has closed
  weapon.OnTriggerStay(thug);
  EXPECT_EQ(hits.size(), 2u);
  weapon.Attack();  // a new attack hits again
  weapon.OnTriggerStay(thug);
  EXPECT_EQ(hits.size(), 3u);
}

TEST_F(MeleeFixture, TheAttackButtonStartsAnAttack) {
  weapon.attackButton = "Attack";
  engine.input().SetButton("Attack", true);
  // The button is read during a frame, so the attack starts within this step.
  engine.Step(kFrame);
  EXPECT_TRUE(weapon.attacking());
  weapon.OnTriggerStay(thug);
  EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
}  // namespace platform::test
