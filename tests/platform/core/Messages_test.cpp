/*
 * Checks how a message sent by name finds methods on an object's components, and what the returned
 * count means. The fixture registers a method called "Hit" on several component types with
 * different parameters, so one message can suit some receivers and pass others by. The count is
 * the number of methods that ran. The receivers record their calls, which lets a test tell who was
 * reached as well as how many. Registration happens in the fixture's constructor, before a test
 * sends anything.
 */
#include "platform/core/Messages.h"

#include "EngineTestSupport.h"

namespace platform::test {
namespace {

class Damageable : public Component {
 public:
  std::vector<float> hits;
  void Hit(float damage) { hits.push_back(damage); }
};
class Alarm : public Component {
 public:
  int rings = 0;
  void Hit() { ++rings; }
};
class Logbook : public Component {
 public:
  std::vector<std::string> entries;
  void Hit(std::string entry) { entries.push_back(std::move(entry)); }
};

// A polymorphic base listed first, so the Damageable part does not start where the object does.
struct Tracked {
  virtual ~Tracked() = default;
  int tracking = 0;
};
// The two bases sit at different addresses, so a method registered on Damageable needs the object
// pointer shifted to that part before the call.
class TrackedDamageable : public Tracked, public Damageable {};

// Adds enough components to move the object's component list in memory.
class Spawner : public Component {
 public:
  void Hit() {
    // Runs while the message is still being delivered to this same object, so the list grows in
    // the middle of the send.
    for (int i = 0; i < 8; ++i) gameObject().AddComponent<Damageable>();
  }
};

class Messages : public EngineTest {
 protected:
  Messages() {
    engine.registry().Component<Damageable>("Test::Damageable").Method("Hit", &Damageable::Hit);
    engine.registry().Component<Alarm>("Test::Alarm").Method("Hit", &Alarm::Hit);
    engine.registry().Component<Logbook>("Test::Logbook").Method("Hit", &Logbook::Hit);
    engine.registry().Component<Spawner>("Test::Spawner").Method("Hit", &Spawner::Hit);
    engine.registry().Component<TrackedDamageable>("Test::TrackedDamageable").Base<Damageable>();
  }
};

TEST_F(Messages, ReachEveryComponentWithAMatchingMethodEnabledOrNot) {
  GameObject& object = engine.CreateObject("A");
  Damageable& enabled = object.AddComponent<Damageable>();
  Damageable& disabled = object.AddComponent<Damageable>();
  disabled.SetEnabled(false);
  Alarm& alarm = object.AddComponent<Alarm>();
  Logbook& logbook = object.AddComponent<Logbook>();
  AddProbe(object, "no Hit method");

  // The count of 3 is the two Damageables and the Alarm.
  EXPECT_EQ(SendMessage(object, "Hit", Value(5)), 3);
  EXPECT_EQ(enabled.hits, (std::vector<float>{5.0f})) << "an int value reaches a float parameter";
  EXPECT_EQ(disabled.hits, (std::vector<float>{5.0f}));
  EXPECT_EQ(alarm.rings, 1) << "a method without a parameter takes any value";
  EXPECT_TRUE(logbook.entries.empty()) << "a string parameter does not accept a number";

  // Now the Alarm and the Logbook answer, and the Damageables refuse the text.
  EXPECT_EQ(SendMessage(object, "Hit", Value("note")), 2);
  EXPECT_EQ(logbook.entries, (std::vector<std::string>{"note"}));
  EXPECT_EQ(enabled.hits.size(), 1u);
}

TEST_F(Messages, AMethodRegisteredOnABaseReachesTheBasePart) {
  GameObject& object = engine.CreateObject("A");
  TrackedDamageable& tracked = object.AddComponent<TrackedDamageable>();
  EXPECT_EQ(SendMessage(object, "Hit", Value(2)), 1);
  EXPECT_EQ(tracked.hits, (std::vector<float>{2.0f}));
  // A call through an unshifted pointer could write into the Tracked part, so its counter must
  // still be 0.
  EXPECT_EQ(tracked.tracking, 0);
}

TEST_F(Messages, WithoutAReceiverNothingHappensAndNothingIsLogged) {
  GameObject& object = engine.CreateObject("A");
  object.AddComponent<Alarm>();
  EXPECT_EQ(SendMessage(object, "Missing", Value(1)), 0);
  EXPECT_TRUE(engine.log().Lines().empty());
}

TEST_F(Messages, HiddenObjectsReceiveNothing) {
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& child = parent.CreateChild("Child");
  Alarm& alarm = child.AddComponent<Alarm>();
  // The child's own active flag is left alone; hiding the parent is enough to stop delivery.
  parent.SetActive(false);
  EXPECT_EQ(SendMessage(child, "Hit"), 0);
  EXPECT_EQ(alarm.rings, 0);
}

TEST_F(Messages, UpwardsReachTheObjectAndEachParent) {
  GameObject& root = engine.CreateObject("Root");
  GameObject& middle = root.CreateChild("Middle");
  GameObject& leaf = middle.CreateChild("Leaf");
  GameObject& sibling = middle.CreateChild("Sibling");
  Alarm& rootAlarm = root.AddComponent<Alarm>();
  Damageable& middleDamage = middle.AddComponent<Damageable>();
  Damageable& leafDamage = leaf.AddComponent<Damageable>();
  Damageable& siblingDamage = sibling.AddComponent<Damageable>();

  // Three receivers: leaf, middle and root. The sibling shares a parent but is not on the way up.
  EXPECT_EQ(SendMessageUpwards(leaf, "Hit", Value(2.5)), 3);
  EXPECT_EQ(leafDamage.hits, (std::vector<float>{2.5f}));
  EXPECT_EQ(middleDamage.hits, (std::vector<float>{2.5f}));
  EXPECT_EQ(rootAlarm.rings, 1);
  EXPECT_TRUE(siblingDamage.hits.empty());
}

TEST_F(Messages, ComponentsAddedByAReceiverWaitForTheNextMessage) {
  GameObject& object = engine.CreateObject("A");
  object.AddComponent<Spawner>();
  Alarm& alarm = object.AddComponent<Alarm>();
  EXPECT_EQ(SendMessage(object, "Hit", Value(1)), 2);
  EXPECT_EQ(alarm.rings, 1);
  EXPECT_EQ(object.GetComponents<Damageable>().size(), 8u);
  // Spawner, Alarm and the eight Damageables from the first send make 10. The eight that Spawner
  // adds during this send are not counted.
  EXPECT_EQ(SendMessage(object, "Hit", Value(1)), 10);
}

}  // namespace
}  // namespace platform::test
