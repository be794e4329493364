/*
 * Checks how `Event` keeps and calls its subscriptions, with a fixture that logs every value heard
 * as "who value". Tests subscribe closures from `Hear`, raise the event, and compare the log, so
 * call order is checked along with presence. The fixture's closures capture `this` and are meant
 * to be raised only while the test runs.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct EventTest : ::testing::Test {
  Event<int> event;
  std::vector<std::string> heard;
  auto Hear(std::string who) {
    return [this, who](int value) { heard.push_back(who + " " + std::to_string(value)); };
  }
};

TEST_F(EventTest, UnsubscribingByIdRemovesExactlyThatSubscription) {
  event.Subscribe(Hear("a"));
  // The id names this one subscription; the equal "a" entries stay, and a second `Unsubscribe`
  // does nothing.
  Event<int>::Id b = event.Subscribe(Hear("b"));
  event.Subscribe(Hear("a"));
  event.Unsubscribe(b);
  event.Unsubscribe(b);
  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a 1", "a 1"}));
}

TEST_F(EventTest, UnsubscribingASubscriberRemovesOnlyItsSubscriptions) {
  // Only the addresses serve as keys.
  int first = 0, second = 0;
  event.Subscribe(&first, Hear("first"));
  event.Subscribe(&second, Hear("second"));
  event.Subscribe(&first, Hear("first again"));
  event.Subscribe(Hear("anonymous"));
  event.UnsubscribeAll(&first);
  EXPECT_EQ(event.size(), 2u);
  event.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"second 2", "anonymous 2"}));
}

TEST_F(EventTest, RaiseCallsThoseSubscribedWhenItBegan) {
  // Declared first because the callback reads it by reference after it is assigned below.
  Event<int>::Id second = 0;
  event.Subscribe([&](int value) {
    heard.push_back("first " + std::to_string(value));
    event.Unsubscribe(second);
    event.Subscribe(Hear("late"));
  });
  second = event.Subscribe(Hear("second"));
  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));
  heard.clear();
  event.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST_F(EventTest, ClearRemovesEverySubscription) {
  event.Subscribe(Hear("a"));
  event.Subscribe(&heard, Hear("b"));
  event.Clear();
  event.Raise(3);
  EXPECT_TRUE(event.empty());
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace platform
