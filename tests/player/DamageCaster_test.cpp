#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/EnemyAI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/packages/DamageInfo.h"
#include "platform/packages/Pedestrian.h"
#include "player/DamageCaster.h"

namespace Prowler::test {
namespace {

bool Logged(platform::Engine& engine, const std::string& line) {
  const auto& lines = engine.log().Lines();
  return std::ranges::find(lines, line) != lines.end();
}

// A melee hit on an object that is both an enemy and a city pedestrian applies each of them;
// a hit naming nothing, or something that is no target, only logs the call.
TEST(DamageCaster, AppliesEveryTargetKindTheStruckObjectCarries) {
  platform::Engine engine;
  DamageCaster& caster = engine.CreateObject("Hero").AddComponent<DamageCaster>();
  platform::GameObject& struck = engine.CreateObject("Struck");
  EnemyAI& enemy = struck.AddComponent<EnemyAI>();
  platform::Pedestrian& pedestrian = struck.AddComponent<platform::Pedestrian>();
  platform::GameObject& post = engine.CreateObject("Post");
  engine.Step(1.0 / 60.0);

  caster.Damage(platform::DamageInfo{10, &struck});
  EXPECT_EQ(enemy.Health, 100 - DamageCaster::kEnemyDamage);
  EXPECT_TRUE(enemy.isAlert);
  EXPECT_TRUE(pedestrian.isDead);
  EXPECT_TRUE(Logged(engine, "*************Damage method being Invoked***************Struck"));
  EXPECT_TRUE(Logged(engine, ".....Damage Applied on CarAI...."));

  engine.log().Clear();
  caster.Damage(platform::DamageInfo{10, &post});
  caster.Damage(platform::DamageInfo{10, {}});
  EXPECT_EQ(engine.log().Lines(), (std::vector<std::string>{"*************Damage method being Invoked***************Post",
                                                            "*************Damage method being Invoked***************"}));
  EXPECT_EQ(enemy.Health, 100 - DamageCaster::kEnemyDamage);
}

}  // namespace
}  // namespace Prowler::test
