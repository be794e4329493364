/*
 * Runs the physics world step by step and checks the contact notices that real movement produces:
 * collisions with walls, volumes passing through trigger zones, contacts that end because one side
 * leaves, and pairs told to ignore each other. A test builds its scene, attaches a ContactLog to
 * the objects of interest, advances time with Steps or Seconds, then compares the log. Changes
 * gives the enters and exits without the stays in between. Table tests put each case in its own
 * lane 10 m from the last and destroy the moving objects between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Physics.h"

namespace platform::test {
namespace {

class ContactsTest : public PhysicsTest {};

TEST_F(ContactsTest, BodyDrivenIntoAWallReportsItsApproachSpeed) {
  const struct {
    const char* name;
    bool sphere;
    float speed;  // m/s
  } cases[] = {{"box, slow", false, 4.0f}, {"box, fast", false, 15.0f}, {"ball", true, 9.0f}};
  float lane = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Walls stay in the scene after their case, so each gets its own lane and, through the case
    // name, its own name to count by.
    lane += 10.0f;
    GameObject& wall = StaticBox(std::string("Wall") + c.name, {lane, 0.0f, 6.0f}, {4.0f, 4.0f, 0.5f});
    GameObject& car = c.sphere ? SphereBody("Car", {lane, 0.0f, 0.0f}, 0.5f, 1.0f, false)
                               : BoxBody("Car", {lane, 0.0f, 0.0f}, glm::vec3(1.0f), 1.0f, false);
    ContactLog& carLog = LogOn(car);
    ContactLog& wallLog = LogOn(wall);
    car.GetComponent<RigidBody>()->SetVelocity({0.0f, 0.0f, c.speed});

    // Long enough for the slowest car: its front has 5.75 - 0.5 = 5.25 m to go, which takes 1.31 s
    // at 4 m/s.
    Seconds(1.5);

    // An assert, not an expect, because the next line reads the first recorded collision.
    ASSERT_EQ(carLog.Count("hit-enter " + wall.name()), 1);
    const Collision& seenByCar = carLog.collisions.front();
    // The car sees the wall's velocity minus its own, so the value is negative along its path. It
    // has to be the speed before the impact, not what is left after it.
    EXPECT_NEAR(seenByCar.relativeVelocity.z, -c.speed, 0.05f * c.speed);
    EXPECT_NEAR(glm::length(seenByCar.relativeVelocity), c.speed, 0.05f * c.speed);
    ASSERT_FALSE(seenByCar.contacts.empty());
    EXPECT_LT(seenByCar.contacts.front().normal.z, -0.9f);  // from the wall towards the car
    EXPECT_EQ(seenByCar.gameObject.Get(), &wall);
    ASSERT_EQ(wallLog.Count("hit-enter Car"), 1);
    EXPECT_NEAR(wallLog.collisions.front().relativeVelocity.z, c.speed, 0.05f * c.speed);
    EXPECT_EQ(wallLog.collisions.front().rigidbody.Get(), car.GetComponent<RigidBody>());
    EXPECT_LT(car.transform().position().z, 6.0f);  // stopped by the wall, not through it
    // The removal takes effect at the end of a frame, so a step has to run before the next case
    // makes another object called Car.
    engine.Destroy(car);
    Steps(1);
  }
}

// A zone on the path of a moving volume; each case moves its runner through it another way.
TEST_F(ContactsTest, VolumeMovedThroughAZoneEntersAndExitsOnce) {
  const struct {
    const char* name;
    std::function<void(GameObject& runner)> make;
    // Called before every step. The dynamic body needs nothing here, as its velocity carries it.
    std::function<void(GameObject& runner)> advance;  // each physics step
  } cases[] = {
      {"dynamic body",
       [](GameObject& o) {
         o.AddComponent<CapsuleCollider>();
         auto& body = o.AddComponent<RigidBody>();
         body.useGravity = false;
         body.SetVelocity({0.0f, 0.0f, 5.0f});
       },
       [](GameObject&) {}},
      {"kinematic body moved by code",
       [](GameObject& o) {
         o.AddComponent<CapsuleCollider>();
         o.AddComponent<RigidBody>().isKinematic = true;
       },
       [](GameObject& o) { o.transform().Translate({0.0f, 0.0f, 0.1f}, Space::World); }},
      {"kinematic body moved by MovePosition",
       [](GameObject& o) {
         o.AddComponent<SphereCollider>();
         o.AddComponent<RigidBody>().isKinematic = true;
       },
       [](GameObject& o) {
         o.GetComponent<RigidBody>()->MovePosition(o.transform().position() + glm::vec3(0.0f, 0.0f, 0.1f));
       }},
      {"character motor", [](GameObject& o) { o.AddComponent<CharacterMotor>(); },
       [](GameObject& o) { o.GetComponent<CharacterMotor>()->Move({0.0f, 0.0f, 0.1f}); }},
  };
  float lane = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lane += 10.0f;
    GameObject& zone = StaticBox("Zone", {lane, 0.0f, 5.0f}, {3.0f, 3.0f, 2.0f}, true);
    GameObject& runner = engine.CreateObject("Runner");
    runner.transform().SetPosition({lane, 0.0f, 0.0f});
    c.make(runner);
    ContactLog& zoneLog = LogOn(zone);
    ContactLog& runnerLog = LogOn(runner);

    // The zone covers z = 4 to 6. At 0.1 m a step, 100 steps bring the runner to about z = 10,
    // well clear of the far side, with 20 or more steps inside.
    for (int step = 0; step < 100; ++step) {
      c.advance(runner);
      Steps(1);
    }

    EXPECT_GT(runner.transform().position().z, 8.0f);
    // One enter and one exit, whichever way the runner is moved; a contact that broke and formed
    // again on the way would add lines here.
    EXPECT_EQ(zoneLog.Changes(), (std::vector<std::string>{"enter Runner", "exit Runner"}));
    EXPECT_EQ(runnerLog.Changes(), (std::vector<std::string>{"enter Zone", "exit Zone"}));
    EXPECT_GT(zoneLog.Count("stay Runner"), 10);
    engine.Destroy(zone);
    engine.Destroy(runner);
    Steps(1);
  }
}

TEST_F(ContactsTest, StaticVolumesNeverMeetEachOther) {
  // The two boxes overlap completely but neither has a body, so no pair is formed: no notices, and
  // nothing listed as touching.
  GameObject& zone = StaticBox("Zone", {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f), true);
  StaticBox("Crate", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
  ContactLog& log = LogOn(zone);
  Steps(5);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(zone.GetComponent<Collider>()->touching().empty());
}

// A body rests inside a zone; each case takes one of the two out of the world while they touch.
// Each side that is still shown hears the exit once; a destroyed side's recorder is gone.
TEST_F(ContactsTest, VolumeLeavingWhileTouchingEndsItsContactOnce) {
  // What a side should show after the leave: Hears gets the exit, Hidden still exists but is sent
  // nothing, Gone was destroyed together with its log and must not be read any more.
  enum class Side { Hears, Hidden, Gone };
  const struct {
    const char* name;
    std::function<void(Engine&, GameObject& zone, GameObject& body)> leave;
    Side zone;
    Side body;
  } cases[] = {
      {"body's volume disabled",
       [](Engine&, GameObject&, GameObject& b) { b.GetComponent<Collider>()->SetEnabled(false); }, Side::Hears,
       Side::Hears},
      {"body hidden", [](Engine&, GameObject&, GameObject& b) { b.SetActive(false); }, Side::Hears, Side::Hidden},
      {"body's volume destroyed", [](Engine& e, GameObject&, GameObject& b) { e.Destroy(*b.GetComponent<Collider>()); },
       Side::Hears, Side::Hears},
      {"body destroyed", [](Engine& e, GameObject&, GameObject& b) { e.Destroy(b); }, Side::Hears, Side::Gone},
      {"zone's volume disabled",
       [](Engine&, GameObject& z, GameObject&) { z.GetComponent<Collider>()->SetEnabled(false); }, Side::Hears,
       Side::Hears},
      {"zone destroyed", [](Engine& e, GameObject& z, GameObject&) { e.Destroy(z); }, Side::Gone, Side::Hears},
  };
  float lane = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lane += 10.0f;
    GameObject& zone = StaticBox("Zone", {lane, 0.0f, 0.0f}, glm::vec3(3.0f), true);
    GameObject& body = BoxBody("Body", {lane, 0.0f, 0.0f}, glm::vec3(1.0f), 1.0f, false);
    ContactLog& zoneLog = LogOn(zone);
    ContactLog& bodyLog = LogOn(body);
    Steps(2);
    // Both sides must be touching before anything leaves, otherwise the exit checks below would
    // prove nothing.
    ASSERT_EQ(zoneLog.Changes(), std::vector<std::string>{"enter Body"});
    ASSERT_EQ(bodyLog.Changes(), std::vector<std::string>{"enter Zone"});

    c.leave(engine, zone, body);
    Steps(3);

    // When the zone is gone, both references to it dangle, so its checks are skipped. The same
    // holds for the body, whose Gone case has no branch below.
    if (c.zone != Side::Gone) {
      EXPECT_EQ(zoneLog.Changes(), (std::vector<std::string>{"enter Body", "exit Body"}));
      EXPECT_TRUE(zone.GetComponent<Collider>()->touching().empty());
    }
    if (c.body == Side::Hears) {
      EXPECT_EQ(bodyLog.Changes(), (std::vector<std::string>{"enter Zone", "exit Zone"}));
    } else if (c.body == Side::Hidden) {
      EXPECT_EQ(bodyLog.Changes(), std::vector<std::string>{"enter Zone"});
    }
    // Destroys only what the case has left alive.
    if (c.zone != Side::Gone) engine.Destroy(zone);
    if (c.body != Side::Gone) engine.Destroy(body);
    Steps(1);
  }
}

TEST_F(ContactsTest, VolumesOnChildrenOfABodyAreItsShape) {
  Floor();
  GameObject& cart = engine.CreateObject("Cart");
  cart.transform().SetPosition({0.0f, 3.0f, 0.0f});
  GameObject& skid = cart.CreateChild("Skid");
  skid.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  skid.AddComponent<BoxCollider>().size = {2.0f, 0.5f, 2.0f};
  // The collider is on the child and the body on the parent, added after it; the body has to
  // gather the volumes below it.
  cart.AddComponent<RigidBody>();
  ContactLog& cartLog = LogOn(cart);

  Seconds(3.0);

  // The skid, one metre below the cart's origin and 0.25 m half-high, stands on the floor.
  EXPECT_NEAR(cart.transform().position().y, 1.25f, 0.03f);
  EXPECT_NEAR(skid.transform().position().y, 0.25f, 0.03f);
  ASSERT_GE(cartLog.Count("hit-enter Floor"), 1);
  // The log is on the cart, but the contact names the skid's collider as the one that touched.
  EXPECT_EQ(cartLog.collisions.front().contacts.front().thisCollider.Get(), skid.GetComponent<Collider>());
  // One body for cart and skid together, and none for the floor.
  EXPECT_EQ(world.bodyCount(), 1u);
}

TEST_F(ContactsTest, TriggerRidingABodyNoticesWhatItPassesButNotItsOwnBody) {
  StaticBox("Post", {3.0f, 0.0f, 5.0f}, glm::vec3(1.0f));
  GameObject& car = BoxBody("Car", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), 1.0f, false);
  // A sensor reaching from inside the car out to the side, over the post's line.
  GameObject& sensor = car.CreateChild("Sensor");
  sensor.transform().SetLocalPosition({2.5f, 0.0f, 0.0f});
  auto& zone = sensor.AddComponent<BoxCollider>();
  zone.isTrigger = true;
  // The sensor spans x = -1 to 6, so it overlaps its own car as well as the post at 2.5 to 3.5.
  // The car is only 0.5 wide on each side and passes the post without touching it.
  zone.size = {7.0f, 1.0f, 1.0f};
  ContactLog& carLog = LogOn(car);
  car.GetComponent<RigidBody>()->SetVelocity({0.0f, 0.0f, 4.0f});

  Seconds(2.5);

  // 4 m/s for 2.5 s is the full 10 m with no sideways drift, so the trigger neither slows nor
  // pushes the car.
  EXPECT_NEAR(car.transform().position().z, 10.0f, 0.05f);
  EXPECT_NEAR(car.transform().position().x, 0.0f, 1e-4f);
  // No line for the car itself, although the sensor overlaps it throughout.
  EXPECT_EQ(carLog.Changes(), (std::vector<std::string>{"enter Post", "exit Post"}));
}

TEST_F(ContactsTest, IgnoredPairPassesThroughUntilToldOtherwise) {
  GameObject& wall = StaticBox("Wall", {0.0f, 0.0f, 3.0f}, {4.0f, 4.0f, 0.5f});
  GameObject& ghost = BoxBody("Ghost", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), 1.0f, false);
  // The control: the same body against an identical wall without the ignore, showing that the wall
  // does stop it.
  GameObject& solid = BoxBody("Solid", {6.0f, 0.0f, 0.0f}, glm::vec3(1.0f), 1.0f, false);
  StaticBox("Wall2", {6.0f, 0.0f, 3.0f}, {4.0f, 4.0f, 0.5f});
  auto& wallVolume = *wall.GetComponent<Collider>();
  auto& ghostVolume = *ghost.GetComponent<Collider>();
  Physics::IgnoreCollision(ghostVolume, wallVolume);
  ContactLog& ghostLog = LogOn(ghost);
  for (GameObject* o : {&ghost, &solid}) o->GetComponent<RigidBody>()->SetVelocity({0.0f, 0.0f, 5.0f});

  Seconds(1.5);

  // Asked with the arguments swapped, since ignoring applies to the pair in either order.
  EXPECT_TRUE(Physics::GetIgnoreCollision(wallVolume, ghostVolume));
  EXPECT_GT(ghost.transform().position().z, 5.0f);
  EXPECT_LT(solid.transform().position().z, 3.0f);
  EXPECT_TRUE(ghostLog.lines.empty());

  Physics::IgnoreCollision(ghostVolume, wallVolume, false);
  ghost.GetComponent<RigidBody>()->SetVelocity({0.0f, 0.0f, -5.0f});
  Seconds(1.0);
  // From about z = 7.5 at -5 m/s the ghost would reach 2.5 in one second. Now solid, the wall's
  // far face at 3.25 stops its centre near 3.75.
  EXPECT_GT(ghost.transform().position().z, 3.0f);
  EXPECT_EQ(ghostLog.Count("hit-enter Wall"), 1);
}

TEST_F(ContactsTest, IgnoringATouchingPairEndsItsContact) {
  GameObject& zone = StaticBox("Zone", {0.0f, 0.0f, 0.0f}, glm::vec3(3.0f), true);
  GameObject& body = BoxBody("Body", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), 1.0f, false);
  ContactLog& log = LogOn(zone);
  Steps(2);
  // Nothing moves or is disabled here; the ignore alone must end the contact, with one exit.
  Physics::IgnoreCollision(*zone.GetComponent<Collider>(), *body.GetComponent<Collider>());
  Steps(2);
  EXPECT_EQ(log.Changes(), (std::vector<std::string>{"enter Body", "exit Body"}));
}

}  // namespace
}  // namespace platform::test
