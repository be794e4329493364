/*
 * Checks how trigger zones pass on the success of their mini-games, how props break into pieces
 * and when a looping animation stops. Each test starts from the same scene, loaded through a
 * script driver whose commands are expected to answer with an empty string, then raises events or
 * calls components directly and reads the scene back. The events and the game-over flag are
 * static, so whatever a test leaves in them reaches the next one in the process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/media/Animation.h"
#include "platform/media/AnimationClip.h"
#include "platform/media/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "props/IntractableObject.h"
#include "props/PropsDestroy.h"
#include "props/SafeCracker.h"
#include "props/VisibleAnimObj.h"
#include "state/GameConstants.h"
#include "support/ScriptDriver.h"
#include "ui/ProgressBar.h"

namespace Prowler::test {
namespace {

// The interactables fixture loaded, with a counter on the interactables' class-wide event.
class InteractablesTest : public ::testing::Test {
 protected:
  InteractablesTest() {
    EXPECT_EQ(Run("load interactables.scene.json\n"), "");
    // The callback holds this fixture while the event outlives it, so it is registered under the
    // fixture's address for the destructor to remove.
    IntractableObject::OnTaskCompleteEvent.Subscribe(this, [this] { ++relayed; });
  }
  ~InteractablesTest() override { IntractableObject::OnTaskCompleteEvent.UnsubscribeAll(this); }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }

  prowler::test::ScriptDriver driver{{.folder = "props", .scriptName = "interactables.scenario"}};
  int relayed = 0;  // raises of IntractableObject::OnTaskCompleteEvent seen
};

TEST_F(InteractablesTest, EachZoneRelaysOnlyItsOwnMiniGamesSuccess) {
  struct RelayCase {
    const char* zone;
    bool safeCracked;  // true: the safe's door event; false: a progress bar's completion
    int relays;
  };
  const RelayCase cases[] = {
      {"Zones/Safe", true, 1},
      {"Zones/Safe", false, 0},
      {"Zones/Atm", false, 1},
      {"Zones/Atm", true, 0},
  };
  for (const RelayCase& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + (c.safeCracked ? " safe" : " bar"));
    // Hiding both zones first leaves just the one under test listening, whatever the previous case
    // showed. The counter is cleared after these commands so that it counts the raise below alone.
    EXPECT_EQ(Run("hide Zones/Safe\nhide Zones/Atm\nshow " + std::string(c.zone) + "\n"), "");
    relayed = 0;
    if (c.safeCracked)
      SafeCracker::OnDoorCracked.Raise();
    else
      ProgressBar::onAnimationCompleteEvent.Raise();
    EXPECT_EQ(relayed, c.relays);
  }
}

TEST_F(InteractablesTest, HiddenZoneStopsRelayingAndShownAgainRelaysOnce) {
  EXPECT_EQ(Run("hide Zones/Atm\n"), "");
  ProgressBar::onAnimationCompleteEvent.Raise();
  EXPECT_EQ(relayed, 0);
  // A zone that subscribed on show without letting go on hide would be subscribed more than once
  // here, and the single raise below would count more than 1.
  EXPECT_EQ(Run("show Zones/Atm\nhide Zones/Atm\nshow Zones/Atm\n"), "");
  ProgressBar::onAnimationCompleteEvent.Raise();
  EXPECT_EQ(relayed, 1);
}

// Closing the safe screen drops every subscriber of the safe's event; reopening it from the zone
// must still relay the crack.
TEST_F(InteractablesTest, SafeReopenedFromTheZoneStillRelaysItsCrack) {
  EXPECT_EQ(Run("contact trigger-enter Hero Zones/Safe\nstep\ncontact trigger-exit Hero Zones/Safe\n"), "");
  ASSERT_TRUE(SafeCracker::OnDoorCracked.empty());
  // The zone is entered twice with no exit between; the count of 1 below requires that the second
  // entry adds no second subscription.
  EXPECT_EQ(Run("contact trigger-enter Hero Zones/Safe\ncontact trigger-enter Hero Zones/Safe\n"), "");
  SafeCracker::OnDoorCracked.Raise();
  EXPECT_EQ(relayed, 1);
}

TEST_F(InteractablesTest, ClearEventDropsEverySubscriber) {
  // The fixture's own counter is among the dropped subscribers, so the completion that follows
  // leaves it at 0.
  IntractableObject::ClearEvent();
  Object("Zones/Atm").GetComponent<IntractableObject>()->OnComplete();
  EXPECT_EQ(relayed, 0);
}

TEST_F(InteractablesTest, HighlightScrollsSidewaysEveryFrame) {
  const std::shared_ptr<platform::Material> highlight =
      Object("Zones/Safe").GetComponent<platform::MeshRenderer>()->sharedMaterial();
  ASSERT_TRUE(highlight);
  // Both offsets start away from 0 to tell the axes apart: x must keep its 0.25 and gain four
  // steps, while y must be set to exactly 0.
  highlight->mainTextureOffset = {0.25f, 0.4f};
  EXPECT_EQ(Run("step 4\n"), "");
  EXPECT_NEAR(highlight->mainTextureOffset.x, 0.25f + 4 * IntractableObject::kHighlightScroll, 1e-5f);
  EXPECT_EQ(highlight->mainTextureOffset.y, 0.0f);
}

TEST_F(InteractablesTest, DestroyedPropLosesItsVolumesAndThrowsItsPiecesWithinFactor) {
  auto& crate = *Object("Props/Crate").GetComponent<PropsDestroy>();
  ASSERT_TRUE(crate.DestroyedMaterial);
  EXPECT_EQ(crate.DestroyedMaterial->name(), "Burnt");
  crate.Destroy();
  EXPECT_EQ(Run("step\n"), "");
  EXPECT_TRUE(Object("Props/Crate").GetComponents<platform::Collider>().empty());
  const auto factor = static_cast<float>(crate.Factor);
  for (const platform::Ref<platform::Renderer>& piece : crate.Meshes) {
    SCOPED_TRACE(piece->name());
    const platform::RigidBody* body = piece->GetComponent<platform::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(piece->gameObject().GetComponents<platform::BoxCollider>().size(), 1u);
    EXPECT_EQ(piece->sharedMaterial(), crate.DestroyedMaterial);
    const glm::vec3 v = body->velocity();
    // An impulse changes velocity by impulse over mass, so a push of at most Factor along an axis
    // gives at most Factor / mass: 6 on a mass of 2 would give 3.
    EXPECT_LE(std::abs(v.x), factor / body->mass + 0.01f);
    EXPECT_LE(std::abs(v.z), factor / body->mass + 0.01f);
    EXPECT_GT(glm::length(glm::vec2(v.x, v.z)), 0.0f);
  }
}

TEST_F(InteractablesTest, PropWithoutPushFallsStraightDownAndASecondBlowUpReusesItsPieces) {
  auto& barrel = *Object("Props/Barrel").GetComponent<PropsDestroy>();
  platform::GameObject& staves = Object("Props/Barrel/Staves");
  const glm::vec3 start = staves.transform().position();
  barrel.Destroy();
  EXPECT_EQ(Run("step 10\n"), "");
  const glm::vec3 fallen = staves.transform().position();
  EXPECT_FLOAT_EQ(fallen.x, start.x);
  EXPECT_FLOAT_EQ(fallen.z, start.z);
  EXPECT_LT(fallen.y, start.y);
  // The pieces already carry a body and a box from the first call; adding them again would make
  // the counts below 2.
  barrel.Destroy();
  EXPECT_EQ(staves.GetComponents<platform::RigidBody>().size(), 1u);
  EXPECT_EQ(staves.GetComponents<platform::BoxCollider>().size(), 1u);
}

TEST_F(InteractablesTest, AnimationStopsOnlyOnceTheGameIsOver) {
  platform::GameObject& billboard = Object("Billboard");
  const std::shared_ptr<platform::AnimationClip> clip = engine().assets().Get<platform::AnimationClip>("BillboardLoop");
  // A looping clip does not end by itself, so the stop seen below comes from the game-over flag.
  ASSERT_EQ(clip->Configure(nlohmann::json{{"length", 1.0}, {"loop", true}}), "");
  auto& animation = billboard.AddComponent<platform::Animation>();
  animation.clip = clip;
  ASSERT_TRUE(animation.Play());
  EXPECT_EQ(Run("step 3\n"), "");
  EXPECT_TRUE(animation.IsPlaying());
  GameConstants::isGameOver = true;
  EXPECT_EQ(Run("step\n"), "");
  EXPECT_FALSE(animation.IsPlaying());
  // Only EXPECT checks, which do not leave the test on failure, stand between setting and clearing
  // the flag, so a failed check cannot skip this line.
  GameConstants::isGameOver = false;
}

}  // namespace
}  // namespace Prowler::test
