/*
 * Tests the Animator in two roles: a store of named, typed parameters, and a player for one state
 * clip whose events go to the other components of its object. Parameters are set and read
 * directly, by message and through the type registry. The clip tests step the engine by hand and
 * check speed, freezing and restarting.
 */
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "platform/core/Messages.h"
#include "platform/media/Animator.h"

namespace platform {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    engine.assets().SetCatalog(nlohmann::json::parse(R"({ "AnimationClip": {
      "Transform": { "length": 1.0, "events": [{ "time": 0.5, "method": "Hit" }] }
    } })"));
    // The object is active from the start and has no clip; tests that need one assign it later,
    // and it plays from the next step.
    GameObject& o = engine.CreateObject("Hero");
    recorder = &o.AddComponent<EventRecorder>();
    animator = &o.AddComponent<Animator>();
  }
  void Run(int frames, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i) engine.Step(seconds);
  }

  Engine engine{EventRecorder::MakeRegistry()};
  EventRecorder* recorder = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersReadBackInTheirOwnKind) {
  animator->SetBool("isRunning", true);
  animator->SetInteger("weapon", 3);
  animator->SetFloat("Speed", 0.1f);
  animator->SetTrigger("kick");
  struct Case {
    const char* name;
    ValueKind kind;
    const char* text;
  };
  // A trigger reads back as a bool, and 0.1f prints as 0.1 without the extra digits of its binary
  // value.
  const Case cases[] = {
      {"isRunning", ValueKind::Bool, "true"},
      {"weapon", ValueKind::Int, "3"},
      {"Speed", ValueKind::Float, "0.1"},
      {"kick", ValueKind::Bool, "true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Value> value = animator->Parameter(c.name);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->kind(), c.kind);
    EXPECT_EQ(value->ToString(), c.text);
  }
  // Names come back sorted by character code, so the capital S of Speed precedes the lower-case
  // names.
  EXPECT_EQ(animator->ParameterNames(), (std::vector<std::string>{"Speed", "isRunning", "kick", "weapon"}));
}

TEST_F(AnimatorTest, MissingParametersReadAsNothing) {
  EXPECT_FALSE(animator->Parameter("isDead").has_value());
  EXPECT_FALSE(animator->GetBool("isDead"));
  EXPECT_EQ(animator->GetInteger("isDead"), 0);
  EXPECT_EQ(animator->GetFloat("isDead"), 0.0f);
  EXPECT_TRUE(engine.log().Lines().empty()) << "reading a missing parameter is not a fault";
}

TEST_F(AnimatorTest, FirstSetFixesTheParameterType) {
  animator->SetBool("isFiring", true);
  // A set of another type is dropped with a warning, and the bool keeps its value.
  animator->SetFloat("isFiring", 0.0f);
  EXPECT_TRUE(animator->GetBool("isFiring"));
  EXPECT_EQ(animator->GetFloat("isFiring"), 0.0f) << "a bool does not read as a float";
  EXPECT_EQ(animator->ParameterType("isFiring"), AnimatorParameterType::Bool);
  // Counted after the GetFloat above, so the single line also shows that reading with the wrong
  // type logs nothing.
  ASSERT_EQ(engine.log().Lines().size(), 1u);
  EXPECT_EQ(engine.log().Lines()[0],
            "warning: Animator on \"Hero\": parameter \"isFiring\" is a bool, not a float");
}

TEST_F(AnimatorTest, TriggerStaysSetUntilReset) {
  animator->SetTrigger("RopeThrow");
  // Stepping doesn't use up a trigger; only ResetTrigger clears it, and the parameter then still
  // exists with its type.
  Run(5);
  EXPECT_TRUE(animator->GetBool("RopeThrow"));
  animator->ResetTrigger("RopeThrow");
  EXPECT_FALSE(animator->GetBool("RopeThrow"));
  EXPECT_EQ(animator->ParameterType("RopeThrow"), AnimatorParameterType::Trigger);
}

TEST_F(AnimatorTest, HooksAndMessagesReachTheSetters) {
  // The result is the number of receivers that took the message.
  EXPECT_EQ(SendMessage(animator->gameObject(), "SetTrigger", Value("kick")), 1);
  EXPECT_TRUE(animator->GetBool("kick"));
  const TypeInfo* type = engine.registry().Find("Animator");
  ASSERT_NE(type, nullptr);
  const MethodInfo* setBool = type->FindMethod("SetBool");
  ASSERT_NE(setBool, nullptr);
  // Arguments go in the order of the method's parameters: the name, then the value.
  const Value args[] = {Value("IsAiming"), Value(true)};
  CallResult result = setBool->invoke(animator, args);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(animator->GetBool("IsAiming"));
}

TEST_F(AnimatorTest, StateClipPlaysAtSpeedAndSendsItsEvents) {
  animator->clip = engine.assets().Get<AnimationClip>("Transform");
  // At speed 2 each 0.1 s step moves the clip 0.2 s: two steps reach 0.4, and the third reaches
  // 0.6 and passes the event at 0.5. The recorded time is 0.3, the engine time at the end of that
  // step and not the position in the clip.
  animator->speed = 2.0f;
  Run(2);
  EXPECT_TRUE(recorder->entries.empty());
  Run(1);
  ASSERT_EQ(recorder->Methods(), std::vector<std::string>{"Hit"});
  EXPECT_NEAR(recorder->entries[0].time, 0.3, 1e-6);
}

TEST_F(AnimatorTest, DisabledAnimatorIsFrozenButTakesParameters) {
  animator->clip = engine.assets().Get<AnimationClip>("Transform");
  Run(3);
  animator->SetEnabled(false);
  animator->SetBool("Transformation", true);
  // Ten steps would carry the clip past 0.5 if it still ran; it has to stay at 0.3.
  Run(10);
  EXPECT_TRUE(recorder->entries.empty());
  EXPECT_NEAR(animator->stateTime(), 0.3f, 1e-5f);
  EXPECT_TRUE(animator->GetBool("Transformation"));
}

TEST_F(AnimatorTest, EnablingStartsTheStateClipOver) {
  animator->clip = engine.assets().Get<AnimationClip>("Transform");
  Run(4);
  // Hidden at 0.4, one step before the event. Had the position been kept, the first of the next
  // four steps would fire Hit; starting from zero, it takes five.
  animator->gameObject().SetActive(false);
  animator->gameObject().SetActive(true);
  EXPECT_EQ(animator->stateTime(), 0.0f);
  Run(4);
  EXPECT_TRUE(recorder->entries.empty());
  Run(1);
  EXPECT_EQ(recorder->Methods(), std::vector<std::string>{"Hit"});
}

}  // namespace
}  // namespace platform
