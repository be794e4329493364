/*
 * Checks when objects carried by a character come loose and what they become. The tests write the
 * guard's state or the attachment's reference directly, then step the engine so that the
 * attachment can react. A drop shows in the path: the object leaves the guard, so "Guard/Pistol"
 * no longer resolves and "Pistol" does.
 */
#include <glm/glm.hpp>

#include "AiTest.h"
#include "ai/AIAttachment.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace AIPackage::test {
namespace {

class AIAttachmentTest : public AiTest {
 protected:
  AIAttachment& attachment(std::string_view path) { return *Object(path).GetComponent<AIAttachment>(); }
};

TEST_F(AIAttachmentTest, FindsItsCharacterWhenTheLevelStarts) {
  EXPECT_EQ(attachment("Guard/Pistol").AI.Get(), &guard());
  EXPECT_TRUE(attachment("Guard/Pistol").Attached);
}

TEST_F(AIAttachmentTest, DropsWhenItsCharacterSurrendersOrDiesOnly) {
  const struct {
    State state;
    bool drops;
  } cases[] = {
      {State::Arrest, true}, {State::Dead, true},   {State::Escape, false},
      {State::Attack, false}, {State::Chase, false}, {State::Idle, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // A drop cannot be undone, so each row loads the scene again. References from the previous row
    // are stale after this, which is why the position is read afterwards.
    Load();
    const glm::vec3 before = Object("Guard/Pistol").transform().position();
    guard().AI_State = c.state;
    EXPECT_EQ(Run("step\n"), "");
    for (const char* path : {"Guard/Pistol", "Guard/Radio"}) {
      SCOPED_TRACE(path);
      EXPECT_EQ(engine().FindPath(path) != nullptr, !c.drops);
    }
    if (!c.drops) continue;
    for (const char* path : {"Pistol", "Radio"}) {
      SCOPED_TRACE(path);
      platform::GameObject* object = engine().FindPath(path);
      ASSERT_NE(object, nullptr);
      EXPECT_FALSE(object->GetComponent<AIAttachment>()->Attached);
      // Exactly one box is expected, so an object that already has one must not gain a second.
      EXPECT_EQ(object->GetComponents<platform::BoxCollider>().size(), 1U);
      const auto* body = object->GetComponent<platform::RigidBody>();
      ASSERT_NE(body, nullptr);
      EXPECT_FALSE(body->isKinematic);
      EXPECT_TRUE(body->useGravity);
    }
    // The pistol keeps the volume it had, and stays where it was in the world.
    const glm::vec3 size = Object("Pistol").GetComponent<platform::BoxCollider>()->size;
    EXPECT_FLOAT_EQ(size.z, 0.3f);
    EXPECT_LT(glm::distance(Object("Pistol").transform().position(), before), 0.01f);
  }
}

TEST_F(AIAttachmentTest, ADroppedObjectFallsAndTipsOver) {
  guard().AI_State = State::Dead;
  EXPECT_EQ(Run("step\n"), "");
  ASSERT_NE(engine().FindPath("Radio"), nullptr);
  // The height is taken after the drop, so only the fall counts. At earth gravity half a second of
  // free fall covers about 1.2 m, well beyond the 0.5 m asked for.
  const float height = Object("Radio").transform().position().y;
  EXPECT_EQ(Run("run 0.5\n"), "");
  EXPECT_LT(Object("Radio").transform().position().y, height - 0.5f);
  const auto& body = *Object("Radio").GetComponent<platform::RigidBody>();
  EXPECT_GT(body.angularVelocity().z, 0.0f);
  EXPECT_NEAR(body.angularVelocity().x, 0.0f, 1e-4f);
}

TEST_F(AIAttachmentTest, DropsOnceAndNeverAgain) {
  guard().AI_State = State::Arrest;
  EXPECT_EQ(Run("step\n"), "");
  ASSERT_NE(engine().FindPath("Radio"), nullptr);
  platform::GameObject& radio = Object("Radio");
  // The radio is hung back on a guard who is still under arrest. Three more steps must neither
  // detach it again nor add a second body.
  radio.transform().SetParent(&Object("Guard").transform());
  EXPECT_EQ(Run("step 3\n"), "");
  EXPECT_EQ(radio.parent(), &Object("Guard"));
  EXPECT_EQ(radio.GetComponents<platform::RigidBody>().size(), 1U);
}

// With its reference cleared, the radio ignores the death. The pistol, whose reference is intact,
// drops in the same step and proves that the death was noticed.
TEST_F(AIAttachmentTest, StaysWithoutACharacter) {
  attachment("Guard/Radio").AI.Reset();
  guard().AI_State = State::Dead;
  EXPECT_EQ(Run("step\n"), "");
  EXPECT_TRUE(attachment("Guard/Radio").Attached);
  ASSERT_NE(engine().FindPath("Pistol"), nullptr);
  EXPECT_FALSE(attachment("Pistol").Attached);
}

}  // namespace
}  // namespace AIPackage::test
