/*
 * Calls DeliverTrigger and DeliverCollision directly, with no simulation behind them, and checks
 * who is notified, in what order and with what data. Recorder components on the objects write to
 * one shared log, so the order across objects can be compared as a list of lines, and they keep
 * the arguments for closer checks. Later tests use the recorder's onNotice hook to destroy objects
 * or add components in the middle of a delivery. For both kinds of notice, a volume's own object
 * hears first and the object of its body after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {
namespace {

// Writes "RECEIVER Notice ARGUMENT" for every notice, naming objects; keeps the collisions seen.
struct Recorder : Component {
  // Must be set before the first notice, because Note writes through it unchecked; RecorderOn does
  // that.
  std::vector<std::string>* log = nullptr;
  // Kept as plain pointers for comparing addresses, whereas collisions are stored as copies that
  // can be examined after the delivery.
  std::vector<Collider*> triggerArguments;
  std::vector<Collision> collisions;
  std::function<void()> onNotice;

  void OnTriggerEnter(Collider& other) override { Met("OnTriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Met("OnTriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Met("OnTriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override { Seen("OnCollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Seen("OnCollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Seen("OnCollisionExit", c); }

  void Met(const std::string& notice, Collider& other) {
    triggerArguments.push_back(&other);
    Note(notice, other.gameObject().name());
  }
  void Seen(const std::string& notice, const Collision& c) {
    collisions.push_back(c);
    // Names the object of the volume that was hit, not the collision's gameObject. The two differ
    // when the volume sits on a child of a body: the line says Bumper while gameObject is Hero.
    Note(notice, c.collider->gameObject().name());
  }
  void Note(const std::string& notice, const std::string& argument) {
    log->push_back(gameObject().name() + " " + notice + " " + argument);
    // Runs after the line is logged, so a notice whose hook destroys something still shows in the
    // log.
    if (onNotice) onNotice();
  }
};

class ContactDeliveryTest : public ::testing::Test {
 protected:
  Recorder& RecorderOn(GameObject& object) {
    // Adds a new recorder on every call; calling it twice on one object gives two receivers there.
    auto& recorder = object.AddComponent<Recorder>();
    recorder.log = &log;
    return recorder;
  }
  template <class Shape>
  Shape& VolumeOn(GameObject& object, bool isTrigger = false) {
    auto& volume = object.AddComponent<Shape>();
    volume.isTrigger = isTrigger;
    return volume;
  }
  void DestroyNow(GameObject& object) {
    // Detaches the object from its parent, or from the scene if it is a root, and hands it to the
    // engine to destroy at once. engine.Destroy, by contrast, waits for the end of the frame.
    engine.DestroyNow(object.parent() ? object.parent()->ReleaseChild(object)
                                      : object.scene()->ReleaseRoot(object));
  }

  // The engine comes first because zone and hero are created from it while the members are
  // initialised.
  Engine engine;
  std::vector<std::string> log;
  GameObject& zone = engine.CreateObject("Zone");
  GameObject& hero = engine.CreateObject("Hero");
};

TEST_F(ContactDeliveryTest, TriggerReachesBothSidesWithTheOtherVolume) {
  auto& zoneVolume = VolumeOn<BoxCollider>(zone, true);
  auto& heroVolume = VolumeOn<CapsuleCollider>(hero);
  RecorderOn(zone);
  RecorderOn(hero);
  const struct {
    TriggerPhase phase;
    const char* notice;
  } cases[] = {{TriggerPhase::Enter, "OnTriggerEnter"},
               {TriggerPhase::Stay, "OnTriggerStay"},
               {TriggerPhase::Exit, "OnTriggerExit"}};
  for (const auto& c : cases) {
    log.clear();
    // The trigger volume is the second argument, yet its side is notified first.
    DeliverTrigger(c.phase, heroVolume, zoneVolume);
    EXPECT_EQ(log, (std::vector<std::string>{std::string("Zone ") + c.notice + " Hero",
                                             std::string("Hero ") + c.notice + " Zone"}));
  }
}

TEST_F(ContactDeliveryTest, VolumeOnAChildOfABodyAlsoNotifiesTheBodysObject) {
  hero.AddComponent<RigidBody>();
  GameObject& feet = hero.CreateChild("Feet");
  auto& feetVolume = VolumeOn<SphereCollider>(feet);
  auto& zoneVolume = VolumeOn<BoxCollider>(zone, true);
  auto& zoneSeen = RecorderOn(zone);
  auto& heroSeen = RecorderOn(hero);
  RecorderOn(feet);

  // The feet have a volume but no body, the hero a body but no volume. Both are told about the
  // zone, the volume's object first, while the zone hears once and is given the feet's volume, not
  // the hero.
  DeliverTrigger(TriggerPhase::Enter, feetVolume, zoneVolume);

  EXPECT_EQ(log, (std::vector<std::string>{"Zone OnTriggerEnter Feet", "Feet OnTriggerEnter Zone",
                                           "Hero OnTriggerEnter Zone"}));
  EXPECT_EQ(zoneSeen.triggerArguments, (std::vector<Collider*>{&feetVolume}));
  EXPECT_EQ(heroSeen.triggerArguments, (std::vector<Collider*>{&zoneVolume}));
}

TEST_F(ContactDeliveryTest, VolumeAndBodyOnOneObjectAreNotifiedOnce) {
  hero.AddComponent<RigidBody>();
  auto& heroVolume = VolumeOn<BoxCollider>(hero);
  auto& zoneVolume = VolumeOn<BoxCollider>(zone, true);
  RecorderOn(hero);

  // Volume owner and body owner are the same object here, so the two routes to the hero must be
  // merged into one notice, for triggers and collisions alike.
  DeliverTrigger(TriggerPhase::Stay, heroVolume, zoneVolume);
  DeliverCollision(CollisionPhase::Stay, heroVolume, zoneVolume, glm::vec3(0.0f), glm::vec3(0.0f),
                   glm::vec3(0, 1, 0));

  EXPECT_EQ(log, (std::vector<std::string>{"Hero OnTriggerStay Zone", "Hero OnCollisionStay Zone"}));
}

TEST_F(ContactDeliveryTest, CollisionIsSeenFromEachSide) {
  auto& heroBody = hero.AddComponent<RigidBody>();
  GameObject& bumper = hero.CreateChild("Bumper");
  auto& bumperVolume = VolumeOn<BoxCollider>(bumper);
  GameObject& wall = engine.CreateObject("Wall");
  auto& wallVolume = VolumeOn<BoxCollider>(wall);
  auto& wallSeen = RecorderOn(wall);
  auto& heroSeen = RecorderOn(hero);
  const glm::vec3 relative{0.0f, 0.0f, -6.0f};  // the wall's velocity minus the car's
  const glm::vec3 point{1.0f, 0.5f, 3.0f};
  const glm::vec3 normal{0.0f, 0.0f, -1.0f};  // from the wall towards the car

  // The first volume's side is notified first. The bumper has no recorder, so the hero hears only
  // as the owner of the body.
  DeliverCollision(CollisionPhase::Enter, bumperVolume, wallVolume, relative, point, normal);

  EXPECT_EQ(log, (std::vector<std::string>{"Hero OnCollisionEnter Wall", "Wall OnCollisionEnter Bumper"}));
  ASSERT_EQ(heroSeen.collisions.size(), 1u);
  ASSERT_EQ(wallSeen.collisions.size(), 1u);
  const Collision& byCar = heroSeen.collisions[0];
  const Collision& byWall = wallSeen.collisions[0];

  EXPECT_EQ(byCar.collider.Get(), &wallVolume);
  EXPECT_EQ(byCar.rigidbody.Get(), nullptr);
  // The wall has no body, so rigidbody is null and gameObject falls back to the volume's own
  // object.
  EXPECT_EQ(byCar.gameObject.Get(), &wall);
  EXPECT_EQ(byCar.transform(), &wall.transform());
  EXPECT_EQ(byCar.relativeVelocity, relative);
  ASSERT_EQ(byCar.contacts.size(), 1u);
  EXPECT_EQ(byCar.contacts[0].point, point);
  EXPECT_EQ(byCar.contacts[0].normal, normal);
  EXPECT_EQ(byCar.contacts[0].thisCollider.Get(), &bumperVolume);
  EXPECT_EQ(byCar.contacts[0].otherCollider.Get(), &wallVolume);

  // The wall meets the bumper, which moves with the car's body: its object is the car.
  EXPECT_EQ(byWall.collider.Get(), &bumperVolume);
  EXPECT_EQ(byWall.rigidbody.Get(), &heroBody);
  EXPECT_EQ(byWall.gameObject.Get(), &hero);
  // The second side sees the same contact mirrored: the car sees -6 along Z, the wall +6. The
  // normal is negated, this and other collider change places, and the contact point stays as it
  // is.
  EXPECT_EQ(byWall.relativeVelocity, -relative);
  ASSERT_EQ(byWall.contacts.size(), 1u);
  EXPECT_EQ(byWall.contacts[0].point, point);
  EXPECT_EQ(byWall.contacts[0].normal, -normal);
  EXPECT_EQ(byWall.contacts[0].thisCollider.Get(), &wallVolume);
  EXPECT_EQ(byWall.contacts[0].otherCollider.Get(), &bumperVolume);
}

TEST_F(ContactDeliveryTest, ReportCarriesImpulseAndEveryContactAndExitHasNone) {
  auto& heroVolume = VolumeOn<SphereCollider>(hero);
  auto& zoneVolume = VolumeOn<BoxCollider>(zone);
  auto& heroSeen = RecorderOn(hero);
  auto& zoneSeen = RecorderOn(zone);
  CollisionReport report;
  report.impulse = {0.0f, 2.0f, 0.0f};
  // Each contact is given as point, normal and separation.
  report.contacts = {{{0, 0, 0}, {0, 1, 0}, -0.01f}, {{1, 0, 0}, {0, 1, 0}, 0.0f}};

  DeliverCollision(CollisionPhase::Stay, heroVolume, zoneVolume, report);
  // A point and a normal are passed for the exit too, but receivers must get an empty contact
  // list. The relative velocity is still delivered, negated for the second side.
  DeliverCollision(CollisionPhase::Exit, heroVolume, zoneVolume, glm::vec3(1.0f), glm::vec3(0.0f),
                   glm::vec3(0, 1, 0));

  ASSERT_EQ(heroSeen.collisions.size(), 2u);
  ASSERT_EQ(zoneSeen.collisions.size(), 2u);
  EXPECT_EQ(heroSeen.collisions[0].impulse, report.impulse);
  // The impulse changes sign with the side, while the separation of -0.01 is the same for both.
  EXPECT_EQ(zoneSeen.collisions[0].impulse, -report.impulse);
  ASSERT_EQ(zoneSeen.collisions[0].contacts.size(), 2u);
  EXPECT_FLOAT_EQ(zoneSeen.collisions[0].contacts[0].separation, -0.01f);
  EXPECT_EQ(zoneSeen.collisions[0].contacts[1].point, glm::vec3(1, 0, 0));
  EXPECT_TRUE(heroSeen.collisions[1].contacts.empty());
  EXPECT_TRUE(zoneSeen.collisions[1].contacts.empty());
  EXPECT_EQ(zoneSeen.collisions[1].relativeVelocity, glm::vec3(-1.0f));
}

TEST_F(ContactDeliveryTest, ReceiverStateDecidesDelivery) {
  // Only the object's visibility blocks a notice. Disabling the receiving component does not, and
  // hiding a parent counts as hiding the object.
  const struct {
    const char* name;
    std::function<void(GameObject& other, Recorder& otherRecorder)> prepare;
    std::vector<std::string> expected;
  } cases[] = {
      {"disabled receiver still receives", [](GameObject&, Recorder& r) { r.SetEnabled(false); },
       {"Zone OnTriggerEnter Hero", "Hero OnTriggerEnter Zone"}},
      {"hidden object receives nothing", [](GameObject& o, Recorder&) { o.SetActive(false); },
       {"Zone OnTriggerEnter Hero"}},
      {"object under a hidden parent receives nothing",
       [](GameObject& o, Recorder&) { o.parent()->SetActive(false); }, {"Zone OnTriggerEnter Hero"}},
  };
  auto& zoneVolume = VolumeOn<BoxCollider>(zone, true);
  RecorderOn(zone);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new pair for each row, because prepare leaves the earlier ones disabled or hidden. The
    // fixture's own hero has no recorder and takes no part.
    GameObject& other = engine.CreateObject("Group").CreateChild("Hero");
    auto& otherVolume = VolumeOn<BoxCollider>(other);
    c.prepare(other, RecorderOn(other));
    log.clear();
    DeliverTrigger(TriggerPhase::Enter, otherVolume, zoneVolume);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(ContactDeliveryTest, DestroyRequestedDuringDeliveryTakesEffectAtTheEndOfTheFrame) {
  auto& zoneVolume = VolumeOn<BoxCollider>(zone, true);
  auto& heroVolume = VolumeOn<BoxCollider>(hero);
  // Destroy only marks the hero for removal, so it still gets its own notice in this delivery; the
  // step that follows ends the frame and removes it.
  RecorderOn(zone).onNotice = [&] { engine.Destroy(hero); };
  RecorderOn(hero);

  DeliverTrigger(TriggerPhase::Enter, heroVolume, zoneVolume);
  engine.Step(0.02);

  EXPECT_EQ(log, (std::vector<std::string>{"Zone OnTriggerEnter Hero", "Hero OnTriggerEnter Zone"}));
  EXPECT_EQ(engine.Find("Hero"), nullptr);
}

TEST_F(ContactDeliveryTest, VolumeDestroyedDuringDeliveryEndsIt) {
  auto& zoneVolume = VolumeOn<BoxCollider>(zone, true);
  auto& heroVolume = VolumeOn<BoxCollider>(hero);
  RecorderOn(zone).onNotice = [&] { DestroyNow(hero); };
  // A second receiver on the zone. It is still alive when the first one destroys the hero, but
  // must hear nothing, since the volume it would be handed is gone.
  RecorderOn(zone);
  RecorderOn(hero);

  DeliverTrigger(TriggerPhase::Enter, heroVolume, zoneVolume);

  EXPECT_EQ(log, (std::vector<std::string>{"Zone OnTriggerEnter Hero"}));
}

TEST_F(ContactDeliveryTest, CollisionReceiverDestroyingItsOwnObjectSkipsItsOtherComponents) {
  GameObject& wall = engine.CreateObject("Wall");
  auto& wallVolume = VolumeOn<BoxCollider>(wall);
  GameObject& bumper = hero.CreateChild("Bumper");
  hero.AddComponent<RigidBody>();
  auto& bumperVolume = VolumeOn<BoxCollider>(bumper);
  // The bumper's recorder removes its own object and with it one of the two volumes. The hero and
  // the wall still exist, yet neither is notified, as the delivery stops as soon as a volume is
  // lost.
  RecorderOn(bumper).onNotice = [&] { DestroyNow(bumper); };
  RecorderOn(hero);
  RecorderOn(wall);

  DeliverCollision(CollisionPhase::Enter, bumperVolume, wallVolume, glm::vec3(0.0f), glm::vec3(0.0f),
                   glm::vec3(1, 0, 0));

  EXPECT_EQ(log, (std::vector<std::string>{"Bumper OnCollisionEnter Wall"}));
  EXPECT_EQ(hero.children().size(), 0u);
}

TEST_F(ContactDeliveryTest, ComponentsAddedDuringDeliveryWaitForTheNextNotice) {
  auto& zoneVolume = VolumeOn<BoxCollider>(zone, true);
  auto& heroVolume = VolumeOn<BoxCollider>(hero);
  bool added = false;
  RecorderOn(zone).onNotice = [&] {
    // The zone is notified before the hero, so the new recorder exists before the hero's turn and
    // is still left out: the receivers are fixed before the first notice goes out. The flag keeps
    // the later Stay notice from adding another recorder.
    if (!added) RecorderOn(hero), added = true;
  };

  DeliverTrigger(TriggerPhase::Enter, heroVolume, zoneVolume);
  EXPECT_EQ(log, (std::vector<std::string>{"Zone OnTriggerEnter Hero"}));
  DeliverTrigger(TriggerPhase::Stay, heroVolume, zoneVolume);
  EXPECT_EQ(log, (std::vector<std::string>{"Zone OnTriggerEnter Hero", "Zone OnTriggerStay Hero",
                                           "Hero OnTriggerStay Zone"}));
}

}  // namespace
}  // namespace platform
