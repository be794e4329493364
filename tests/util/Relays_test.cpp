/*
 * Checks the helpers that attach actions to a collider's trigger and collision notices. A
 * subscription puts a relay component on the collider's object, which passes a notice to the
 * action held for that phase. The tests deliver notices by hand and compare what the actions wrote
 * to a shared list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactDelivery.h"
#include "util/KesCollision.h"
#include "util/KesTrigger.h"

namespace Kestrel::test {
namespace {

using platform::BoxCollider;
using platform::Collider;
using platform::Collision;
using platform::CollisionPhase;
using platform::TriggerPhase;

// A trigger zone and a body volume, apart; notices are delivered as the physics world sends them.
class RelaysTest : public ::testing::Test {
 protected:
  // The engine is never stepped and the volumes stand 5 m apart, so the only notices are those a
  // test delivers.
  RelaysTest() {
    zone.isTrigger = true;
    body.gameObject().transform().SetPosition({5.0f, 0.0f, 0.0f});
  }

  // Being static and taking the engine as an argument, this can serve the member initialisers
  // below, which need the engine declared before them.
  static BoxCollider& Volume(platform::Engine& engine, const char* name) {
    return engine.CreateObject(name).AddComponent<BoxCollider>();
  }

  platform::Engine engine;
  BoxCollider& zone = Volume(engine, "Zone");
  BoxCollider& body = Volume(engine, "Body");
  std::vector<std::string> heard;  // "ACTION OTHER"
};

TEST_F(RelaysTest, EachTriggerNoticeReachesTheActionSubscribedForIt) {
  // Builds an action that records its own label and the other collider's name, so a notice sent to
  // the wrong action shows up in the text.
  auto note = [this](const char* action) {
    return [this, action](Collider& other) { heard.push_back(std::string(action) + " " + other.name()); };
  };
  KesTrigger::OnTriggerEnter(zone, note("enter"));
  KesTrigger::OnTriggerStay(zone, note("stay"));
  KesTrigger::OnTriggerExit(zone, note("exit"));
  // Three subscriptions share one relay component; a second one would mean that a notice could be
  // handled twice.
  EXPECT_EQ(zone.gameObject().GetComponents<UJTrigger>().size(), 1u);

  const struct {
    TriggerPhase phase;
    const char* expected;
  } cases[] = {
      {TriggerPhase::Enter, "enter Body"}, {TriggerPhase::Stay, "stay Body"}, {TriggerPhase::Exit, "exit Body"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    heard.clear();
    // The zone is the subscriber, so its action is handed Body as the other collider.
    platform::DeliverTrigger(c.phase, body, zone);
    EXPECT_EQ(heard, std::vector<std::string>{c.expected});
  }
}

TEST_F(RelaysTest, ALaterTriggerSubscriptionReplacesTheEarlierOne) {
  KesTrigger::OnTriggerEnter(zone, [this](Collider&) { heard.push_back("first"); });
  KesTrigger::OnTriggerEnter(zone, [this](Collider&) { heard.push_back("second"); });
  platform::DeliverTrigger(TriggerPhase::Enter, body, zone);
  // Nothing is subscribed for staying, so this notice must pass without an entry and without
  // failing.
  platform::DeliverTrigger(TriggerPhase::Stay, body, zone);
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
  EXPECT_EQ(zone.gameObject().GetComponents<UJTrigger>().size(), 1u);
}

TEST_F(RelaysTest, EachCollisionNoticeReachesTheActionSubscribedForItWithTheRecord) {
  BoxCollider& wall = Volume(engine, "Wall");
  auto note = [this](const char* action) {
    return [this, action](const Collision& collision) {
      // The speed is cut to a whole number, so 3.0 is written as 3 and the expected text stays
      // short.
      heard.push_back(std::string(action) + " " + collision.collider->name() + " " +
                      std::to_string(static_cast<int>(collision.relativeVelocity.x)));
    };
  };
  KesCollision::OnCollisionEnter(body, note("enter"));
  KesCollision::OnCollisionStay(body, note("stay"));
  KesCollision::OnCollisionExit(body, note("exit"));
  // The second subscription for entering replaces the first, which is why the table expects "enter
  // again" and no plain "enter", while the other two phases keep their actions.
  KesCollision::OnCollisionEnter(body, note("enter again"));
  EXPECT_EQ(body.gameObject().GetComponents<UJCollision>().size(), 1u);

  const struct {
    CollisionPhase phase;
    const char* expected;
  } cases[] = {{CollisionPhase::Enter, "enter again Wall 3"},
               {CollisionPhase::Stay, "stay Wall 3"},
               {CollisionPhase::Exit, "exit Wall 3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    heard.clear();
    // The wall moves at 3 m/s along x relative to the body.
    platform::DeliverCollision(c.phase, body, wall, glm::vec3(3.0f, 0.0f, 0.0f), glm::vec3(2.5f, 0.0f, 0.0f),
                               glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(heard, std::vector<std::string>{c.expected});
  }
}

}  // namespace
}  // namespace Kestrel::test
