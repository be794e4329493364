/*
 * Checks how characters lose, regain and run out of health, and how an enemy hunts the hero. Tests
 * strike through direct calls or the TakeDamage message, and step frames of 1/60 s where time
 * matters. The first fixture's listeners gather reported damage and deaths, so the health value
 * can be compared with what was announced. The second joins both halves: an enemy finds the hero
 * by tag, walks up and lowers its health.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "PackageTestSupport.h"
#include "platform/core/Messages.h"
#include "platform/packages/AiController.h"
#include "platform/packages/HealthController.h"

namespace platform::test {
namespace {

[[nodiscard]] DamageInfo Hit(int amount) { return DamageInfo{amount, {}}; }

// Members are built in the order written, so the engine must come first: the hero and its
// controller are references into it. Health starts at 100, which the numbers in the tests rest on.
struct HeroHealthFixture : ::testing::Test {
  Engine engine;
  GameObject& hero = CreateAt(engine, "TPS", glm::vec3(0.0f));
  HealthController& health = hero.AddComponent<HealthController>();
  std::vector<int> damageSeen;
  int deaths = 0;

  HeroHealthFixture() {
    health.onReceiveDamage.AddListener([this](DamageInfo d) { damageSeen.push_back(d.amount); });
    health.onDead.AddListener([this] { ++deaths; });
  }
};

TEST_F(HeroHealthFixture, DamageReducesHealthAndDeathIsRaisedOnceAtZero) {
  health.TakeDamage(Hit(30));
  EXPECT_FLOAT_EQ(health.currentHealth, 70.0f);
  EXPECT_EQ(deaths, 0);
  health.TakeDamage(Hit(70));
  EXPECT_FLOAT_EQ(health.currentHealth, 0.0f);
  EXPECT_TRUE(health.isDead);
  EXPECT_EQ(deaths, 1);
  // Once dead, the controller ignores both calls: the 10 does not join the list and the healing
  // does not revive it.
  health.TakeDamage(Hit(10));
  health.Heal(50.0f);
  EXPECT_FLOAT_EQ(health.currentHealth, 0.0f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(damageSeen, (std::vector<int>{30, 70}));
}

TEST_F(HeroHealthFixture, OverkillStopsAtZeroAndNonPositiveHitsDoNothing) {
  health.TakeDamage(Hit(0));
  health.TakeDamage(Hit(-5));
  EXPECT_FLOAT_EQ(health.currentHealth, 100.0f);
  EXPECT_TRUE(damageSeen.empty());
  health.TakeDamage(Hit(250));
  EXPECT_FLOAT_EQ(health.currentHealth, 0.0f);
  EXPECT_EQ(deaths, 1);
}

TEST_F(HeroHealthFixture, NegativeAndNotANumberAmountsAreRefusedWithALogLine) {
  health.TakeDamage(Hit(40));
  engine.log().Clear();
  health.TakeDamage(Hit(-5));
  health.Heal(-10.0f);
  // NaN compares false with every number, so a plain test for a negative amount would let it
  // through and could spoil the health value.
  health.Heal(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(health.currentHealth, 60.0f);
  EXPECT_EQ(damageSeen, (std::vector<int>{40}));
  const std::vector<std::string> lines = engine.log().Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "warning: TPS: damage of -5 refused");
  EXPECT_EQ(lines[1], "warning: TPS: healing of -10 refused");
  EXPECT_EQ(lines[2], "warning: TPS: healing of nan refused");
}

TEST_F(HeroHealthFixture, ADeathDealtFromTheDamageListenerIsRaisedOnce) {
  // Strikes from inside the event that reports the first hit, so the 100 lands while the outer
  // TakeDamage is still running. Both calls can then find the health used up, yet one death must
  // be counted.
  health.onReceiveDamage.AddListener([this](DamageInfo) { health.TakeDamage(Hit(100)); });
  health.TakeDamage(Hit(10));
  EXPECT_TRUE(health.isDead);
  EXPECT_EQ(deaths, 1);
}

TEST_F(HeroHealthFixture, TakeDamageMessageWithTheRecordReachesTheControllerFromAChild) {
  GameObject& hand = hero.CreateChild("Hand");
  const int receivers = SendMessageUpwards(hand, "TakeDamage", DamageInfo{25, &hand}.ToValue());
  EXPECT_EQ(receivers, 1);
  EXPECT_FLOAT_EQ(health.currentHealth, 75.0f);
  // A bare number is not a damage record: nothing answers it.
  EXPECT_EQ(SendMessage(hero, "TakeDamage", Value(10)), 0);
  EXPECT_FLOAT_EQ(health.currentHealth, 75.0f);
}

TEST_F(HeroHealthFixture, HealAddsUpToTheMaximum) {
  health.TakeDamage(Hit(60));
  health.Heal(25.0f);
  EXPECT_FLOAT_EQ(health.currentHealth, 65.0f);
  health.Heal(100.0f);
  EXPECT_FLOAT_EQ(health.currentHealth, 100.0f);
}

TEST_F(HeroHealthFixture, RegenerationStartsAfterTheDelayAndStopsAtTheMaximum) {
  health.healthRecovery = 10.0f;
  health.healthRecoveryDelay = 1.0f;
  health.TakeDamage(Hit(50));
  StepFrames(engine, 60);  // the delay
  EXPECT_FLOAT_EQ(health.currentHealth, 50.0f);
  // 10 a second for 2 s lifts 50 to 70; the tolerance is about three frames of recovery.
  StepFrames(engine, 120);  // two seconds of recovery
  EXPECT_NEAR(health.currentHealth, 70.0f, 0.5f);
  health.TakeDamage(Hit(20));  // a hit restarts the wait
  // Half the delay, so 70 - 20 = 50 must hold. Without the new wait, 5 points would have come
  // back.
  StepFrames(engine, 30);
  EXPECT_NEAR(health.currentHealth, 50.0f, 0.5f);
  // The other half second of waiting and 5 s of recovery fit in these 10 s; the time left over
  // tests the cap.
  StepFrames(engine, 60 * 10);
  EXPECT_FLOAT_EQ(health.currentHealth, 100.0f);
}

TEST_F(HeroHealthFixture, FindReachesTheShownHeroHealth) {
  EXPECT_EQ(HealthController::Find(), &health);
  hero.SetActive(false);
  EXPECT_EQ(HealthController::Find(), nullptr);
}

TEST(CharacterHealth, NewMaximumKeepsAFullCharacterFull) {
  struct Case {
    const char* name;
    int damage;
    float newMax;
    float expected;
  };
  const Case cases[] = {
      {"full, raised", 0, 150.0f, 150.0f},
      {"full, lowered", 0, 40.0f, 40.0f},
      {"hurt, raised", 30, 150.0f, 70.0f},
      {"hurt, lowered below health", 30, 50.0f, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    auto& health = engine.CreateObject("Hero").AddComponent<HealthController>();
    health.TakeDamage(Hit(c.damage));
    // Being full is judged against the old maximum: 100 of 100 becomes 150 or 40, while a hurt 70
    // stays 70 under 150 and is cut to 50 under 50.
    health.SetMaxHealth(c.newMax);
    EXPECT_FLOAT_EQ(health.maxHealth, c.newMax);
    EXPECT_FLOAT_EQ(health.currentHealth, c.expected);
  }
}

struct AiFixture : ::testing::Test {
  Engine engine;
  GameObject& hero = CreateAt(engine, "TPS", glm::vec3(0.0f));
  HealthController& heroHealth = hero.AddComponent<HealthController>();
  GameObject& brute = CreateAt(engine, "Brute", {0.0f, 0.0f, 10.0f});
  AiController& ai = brute.AddComponent<AiController>();

  AiFixture() {
    hero.SetTag("Player");
    ai.chaseDistance = 12.0f;
    ai.attackDistance = 1.5f;
    ai.attackDamage = 10;
    ai.attackInterval = 1.0f;
  }
};

TEST_F(AiFixture, ChasesTheTaggedHeroAndStrikesItThroughTheTakeDamageMessage) {
  const int framesToReach = StepUntil(engine, [&] { return heroHealth.currentHealth < 100.0f; }, 60 * 10);
  ASSERT_GE(framesToReach, 0);
  // 8.5 m at 3.5 m/s before the first strike.
  EXPECT_NEAR(framesToReach / 60.0f, 8.5f / 3.5f, 0.1f);
  EXPECT_LT(glm::distance(brute.transform().position(), hero.transform().position()), 1.5f);
  EXPECT_EQ(ai.target.Get(), &hero);
  // 150 frames are 2.5 s, room for strikes at 1 s and 2 s but not at 3 s: 100 - 3 × 10 = 70.
  StepFrames(engine, 150);  // two more strikes, a second apart
  EXPECT_FLOAT_EQ(heroHealth.currentHealth, 70.0f);
}

TEST_F(AiFixture, StaysPutBeyondItsChaseDistanceAndOnceDead) {
  brute.transform().SetPosition({0.0f, 0.0f, 20.0f});
  StepFrames(engine, 60);
  EXPECT_EQ(brute.transform().position(), glm::vec3(0.0f, 0.0f, 20.0f));
  EXPECT_FALSE(ai.isChasing);

  // Back within chase range, so its death is what must keep it still.
  brute.transform().SetPosition({0.0f, 0.0f, 10.0f});
  // The unhurt brute drops to 40 health with its maximum, so a single hit of 40 kills it.
  ai.SetMaxHealth(40.0f);
  SendMessage(brute, "TakeDamage", DamageInfo{40, &brute}.ToValue());
  EXPECT_TRUE(ai.isDead);
  StepFrames(engine, 60);
  EXPECT_EQ(brute.transform().position(), glm::vec3(0.0f, 0.0f, 10.0f));
  EXPECT_FLOAT_EQ(heroHealth.currentHealth, 100.0f);
}

}  // namespace
}  // namespace platform::test
