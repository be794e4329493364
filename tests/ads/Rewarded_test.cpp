/*
 * Plays rewarded videos, a video prompt and a daily panel in one fixture scene, and checks the
 * outcome in stored preferences, object visibility and label text. Scripts go through Run, and the
 * tests require an empty result, so every script line is also a check. Prompt tests call the
 * component directly and hand it callbacks that write into locals of the test. Within a test,
 * state carries over from one script to the next, so their order matters. Table tests restart the
 * session for each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/WatchVideoAdHandler.h"
#include "platform/core/Engine.h"
#include "state/GameConstants.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

// The rewarded-offers fixture scene driven through the console language. Run returns what the
// lines printed: failed checks and errors, empty when all held.
class RewardedTest : public ::testing::Test {
 protected:
  std::string Run(std::string_view text) { return driver.Run(text); }

  platform::Engine& engine() { return driver.engine(); }
  platform::PreferenceStore& prefs() { return engine().prefs(); }
  // Visible means active together with all parents, so hiding a parent hides the path too. An
  // object that does not exist also reads as not shown.
  bool Shown(std::string_view path) {
    const platform::GameObject* object = engine().FindPath(path);
    return object && object->activeInHierarchy();
  }
  int Cash() { return GameConstants::GAME_CASH(); }

  prowler::test::ScriptDriver driver{{.folder = "ads", .scriptName = "rewarded.scenario"}};
};

// One row of the offer table: the button pressed and all that one completed video may change.
// Pointers are never null here; the empty string stands for "nothing", which is why the test looks
// at the first character.
struct OfferCase {
  const char* name;
  const char* offer;       // the offer button pressed, or "" for a dialog never armed
  int cash;                // paid by one completed video
  const char* message;     // shown in the message box, "" for none
  const char* unlockedPref;  // stored 1 by the payment, "" for none
  bool watchAfter;         // the watch control after the payment
};

// Cash starts at 1000 so that a payment shows as a difference: free cash ends at 1500, double at
// 1350, and the other rows stay at 1000.
TEST_F(RewardedTest, ACompletedVideoPaysTheArmedOffer) {
  const OfferCase cases[] = {
      {"free cash", "FreeCash", 500, "You Just Got 500 Free Coins !", "", true},
      {"double reward", "Double", 350, "You Just Doubled Your Reward !", "", true},
      {"shield pays nothing", "Shield", 0, "", "", true},
      {"tilt controls", "Tilt", 0, "", "Tilt", false},
      {"button controls", "Buttons", 0, "", "Buttons", false},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    driver.session().Restart();
    // Preferences are cleared before the scene loads, so no unlock of an earlier row is left when
    // it starts. The amount to double is set for every row, which also shows that the other offers
    // do not pay it.
    ASSERT_EQ(Run("prefs clear\nprefs set int gamecash 1000\nload rewarded.scene.json\n"
                  "set static Prowler::VideoReward.RewardToDouble 350\nads ready rewarded onReward yes\n"
                  "click Offers/" + std::string(c.offer) + "\nclick Offers/Watch\nads finish complete\n"),
              "");
    EXPECT_EQ(Cash(), 1000 + c.cash);
    EXPECT_EQ(Shown("Offers/RewardDLG"), *c.message != '\0');
    if (*c.message) {
      EXPECT_EQ(Run("expect text Offers/RewardDLG/Hint = \"" + std::string(c.message) + "\"\n"), "");
    }
    // Both preferences are read in each row, so an unlock that stores the wrong one, or both, is
    // caught: the tilt row needs Tilt 1 and Buttons 0, and the cash rows need 0 for both.
    for (const char* pref : {"Tilt", "Buttons"})
      EXPECT_EQ(prefs().GetInt(pref, 0), std::string_view(c.unlockedPref) == pref ? 1 : 0) << pref;
    EXPECT_EQ(Shown("Offers/Watch"), c.watchAfter);
    // A lock disappears only for its own unlock; in the tilt row the button lock must still be
    // there.
    EXPECT_EQ(Shown("Controls/TiltLock"), std::string_view(c.unlockedPref) != "Tilt");
    EXPECT_EQ(Shown("Controls/ButtonLock"), std::string_view(c.unlockedPref) != "Buttons");
  }
}

// Payment does not disarm the offer, so a second video pays 500 again. The message timers are
// independent: the second message appears 1 s after the first, yet the first one's end hides the
// box for both.
TEST_F(RewardedTest, TwoVideosWithFreeCashArmedPayTwiceAndTheFirstMessageEndHidesTheBox) {
  // The label is emptied between the videos, so the text found afterwards can only come from the
  // second payment.
  ASSERT_EQ(Run("prefs set int gamecash 0\nload rewarded.scene.json\nads ready rewarded onReward yes\n"
                "click Offers/FreeCash\nclick Offers/Watch\nads finish complete\nrun 1\n"
                "set Offers/RewardDLG/Hint Label.text \"\"\n"
                "click Offers/Watch\nads finish complete\n"),
            "");
  EXPECT_EQ(Cash(), 1000);
  EXPECT_EQ(Run("expect text Offers/RewardDLG/Hint = \"You Just Got 500 Free Coins !\"\n"), "");
  EXPECT_TRUE(Shown("Offers/RewardDLG"));
  // 1 s plus 2.1 s is 3.1 s after the first message but only 2.1 s after the second, so the box
  // would still be open if the second had restarted the time.
  ASSERT_EQ(Run("run 2.1\n"), "");
  EXPECT_FALSE(Shown("Offers/RewardDLG")) << "the first message's 3 s are over";
}

// Pressing an offer arms it even when no video is ready; the dialog then shows its notice in place
// of the watch control. The armed offer is paid by whichever rewarded video completes next, here
// one started from the coin counter.
TEST_F(RewardedTest, AnOfferArmedWithoutAVideoIsPaidByALaterOne) {
  ASSERT_EQ(Run("prefs set int gamecash 0\nload rewarded.scene.json\nclick Offers/FreeCash\n"), "");
  EXPECT_TRUE(Shown("Offers/NoVideo"));
  EXPECT_FALSE(Shown("Offers/Watch"));
  ASSERT_EQ(Run("ads ready rewarded onReward yes\nclick Coins\nads finish complete\n"), "");
  EXPECT_EQ(Cash(), 600) << "the counter's 100 and the armed 500";
}

struct FailureCase {
  const char* name;
  const char* offer;  // "" for a dialog never armed
  bool message;
};

// A failure clears the armed offer, and the message appears only if there was one to clear. An
// offer that pays nothing still counts as armed.
TEST_F(RewardedTest, AFailedVideoDisarmsTheOfferAndTellsThePlayerOnlyWhenOneWasArmed) {
  const FailureCase cases[] = {
      {"armed", "FreeCash", true},
      {"armed with nothing to pay", "Shield", true},
      {"never armed", "", false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    driver.session().Restart();
    // An empty offer adds no click, so the rest of the script runs with a dialog that was never
    // armed.
    std::string arm = *c.offer ? "click Offers/" + std::string(c.offer) + "\n" : "";
    ASSERT_EQ(Run("prefs set int gamecash 0\nload rewarded.scene.json\nads ready rewarded onReward yes\n" + arm +
                  "click Offers/Watch\nclick Coins\nads finish fail\n"),
              "");
    EXPECT_EQ(Shown("Offers/RewardDLG"), c.message);
    if (c.message) {
      EXPECT_EQ(Run("expect text Offers/RewardDLG/Hint = \"Reward Video Not Available, Try Again.\"\n"), "");
    }
    // A later completed video shows that the offer is really gone: had free cash stayed armed, the
    // total would be 600 instead of 100.
    EXPECT_EQ(Run("expect field Offers Prowler::VideoReward.RewardType = None\nclick Coins\nads finish complete\n"), "");
    EXPECT_EQ(Cash(), 100) << "only the counter's own reward";
  }
}

// The offer stays armed while the dialog cannot react. Two videos pass with only the counter's 100
// each, and the third adds 100 and the waiting 500, which gives 800.
TEST_F(RewardedTest, ADisabledDialogPaysNothingUntilEnabledAgain) {
  ASSERT_EQ(Run("prefs set int gamecash 0\nload rewarded.scene.json\nads ready rewarded onReward yes\n"
                "click Offers/FreeCash\ndisable Offers Prowler::VideoReward\nclick Coins\nads finish complete\n"),
            "");
  EXPECT_EQ(Cash(), 100);
  // The object is hidden before its component is enabled, so this step tells an enabled component
  // on an inactive object apart from one that is really running.
  ASSERT_EQ(Run("hide Offers\nenable Offers Prowler::VideoReward\nclick Coins\nads finish complete\n"), "");
  EXPECT_EQ(Cash(), 200) << "a hidden dialog is not enabled either";
  ASSERT_EQ(Run("show Offers\nclick Coins\nads finish complete\n"), "");
  EXPECT_EQ(Cash(), 800);
}

// The menu framework's prompt, opened the way its level selection and game controller open it.
class PromptTest : public RewardedTest {
 protected:
  // The scene must be loaded before the lookup. The pointer is borrowed from that scene, so a test
  // that loads again has to fetch it again.
  void SetUp() override {
    ASSERT_EQ(Run("load rewarded.scene.json\n"), "");
    prompt = engine().FindPath("Prompt")->GetComponent<Kestrel::WatchVideoAdHandler>();
    ASSERT_NE(prompt, nullptr);
  }

  // The counter is captured by reference and must outlive any request that can still be paid.
  // Without a cancel reaction the prompt receives an empty function. The text differs from the
  // title so that swapped labels would be noticed.
  void Open(const std::string& title, int& paid, std::function<void()> onCancel = nullptr) {
    prompt->CallWatchVideoAd(title, title + " text", [&paid] { ++paid; }, std::move(onCancel));
  }

  Kestrel::WatchVideoAdHandler* prompt = nullptr;
};

TEST_F(PromptTest, AWatchedVideoPaysTheRequestAndClosesThePrompt) {
  int paid = 0;
  Open("Unlock Level", paid);
  EXPECT_TRUE(Shown("Prompt"));
  EXPECT_EQ(Run("expect text Prompt/Title = \"Unlock Level\"\nexpect text Prompt/RewardFor = \"Unlock Level text\"\n"),
            "");
  // The journal is cleared first so that only this click can leave lines in it. With no video
  // ready the click shows nothing and the prompt stays open for another try.
  ASSERT_EQ(Run("journal clear\nclick Prompt/Watch\n"), "");
  EXPECT_TRUE(engine().journal().Lines("ads").empty()) << "no video is ready";
  EXPECT_TRUE(Shown("Prompt"));
  ASSERT_EQ(Run("ads ready rewarded onReward yes\nclick Prompt/Watch\n"), "");
  EXPECT_EQ(engine().journal().Lines("ads"), std::vector<std::string>{"show rewarded onReward"});
  // Showing the video pays nothing yet; the reward waits for its completion.
  EXPECT_EQ(paid, 0);
  ASSERT_EQ(Run("ads finish complete\n"), "");
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Shown("Prompt"));
}

// The prompt holds one reward, so opening it again drops the earlier one. Cancel reactions behave
// differently and add up, as the next test shows.
TEST_F(PromptTest, ANewRequestReplacesTheRewardOfTheLastOne) {
  int first = 0;
  int second = 0;
  Open("Revive", first);
  Open("Unlock Level", second);
  ASSERT_EQ(Run("ads ready rewarded onReward yes\nclick Prompt/Watch\nads finish complete\n"), "");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(PromptTest, CancelHidesThePromptThenRunsTheCancelReactionsOfTheRequestsSinceItOpened) {
  int paid = 0;
  std::vector<std::string> cancelled;
  // Builds a cancel reaction that logs its name. The name is captured by value because the
  // parameter is gone by the time the prompt calls back, while the log is shared by reference.
  const auto cancel = [this, &cancelled](std::string name) {
    return [this, &cancelled, name] {
      EXPECT_FALSE(Shown("Prompt")) << "hidden before " << name << " runs";
      cancelled.push_back(name);
    };
  };
  Open("Revive", paid, cancel("first"));
  Open("Revive", paid, cancel("second"));
  ASSERT_EQ(Run("click Prompt/Cancel\n"), "");
  EXPECT_EQ(cancelled, (std::vector<std::string>{"first", "second"}));

  cancelled.clear();
  Open("Revive", paid, cancel("third"));
  ASSERT_EQ(Run("click Prompt/Cancel\n"), "");
  EXPECT_EQ(cancelled, std::vector<std::string>{"third"}) << "a closed prompt forgets earlier requests";

  // A request without a cancel reaction must still close cleanly. The log keeps its one entry, so
  // the third reaction does not run a second time, and no cancel has paid anything.
  Open("Unlock Level", paid);
  ASSERT_EQ(Run("click Prompt/Cancel\n"), "");
  EXPECT_FALSE(Shown("Prompt"));
  EXPECT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(paid, 0);
}

// One start of the menu. The optionals separate a preference that is absent from one that is
// stored, since a missing date and an unreadable one are different inputs.
struct DailyCase {
  const char* name;
  std::optional<int> unlockLevel;    // stored before the menu starts
  std::optional<const char*> last;   // stored "LastDateTime"
  const char* now;                   // local clock when the menu starts
  bool panel;
  std::optional<std::string> lastAfter;  // stored "LastDateTime" after the start
};

// The offer depends on the calendar date and not on elapsed time: two minutes across midnight are
// enough, while almost 24 hours within one day are not. The month and year rows matter because the
// day number falls there, from 31 to 1. A date is written only when none could be read and a level
// is still locked.
TEST_F(RewardedTest, TheDailyRewardIsOfferedOncePerCalendarDayUntilEveryLevelIsUnlocked) {
  const DailyCase cases[] = {
      {"first run records now", std::nullopt, std::nullopt, "2026-03-05T10:00:00", true, "2026-03-05T10:00:00"},
      {"the next month", 3, "2026-01-31T08:00:00", "2026-02-01T07:00:00", true, "2026-01-31T08:00:00"},
      {"two minutes later across midnight", 3, "2026-01-01T23:59:00", "2026-01-02T00:01:00", true,
       "2026-01-01T23:59:00"},
      {"the next year", 3, "2025-12-31T12:00:00", "2026-01-01T12:00:00", true, "2025-12-31T12:00:00"},
      {"later the same day", 3, "2026-01-01T00:00:00", "2026-01-01T23:59:59", false, "2026-01-01T00:00:00"},
      {"a grant after now", 3, "2026-01-02T00:00:00", "2026-01-01T12:00:00", false, "2026-01-02T00:00:00"},
      {"one level short of all", 14, "2026-01-01T12:00:00", "2026-01-02T12:00:00", true, "2026-01-01T12:00:00"},
      {"every level unlocked", 15, "2026-01-01T12:00:00", "2026-02-01T12:00:00", false, "2026-01-01T12:00:00"},
      {"every level unlocked on the first run", 15, std::nullopt, "2026-02-01T12:00:00", false, std::nullopt},
      {"an unreadable grant counts as none", 3, "yesterday", "2026-02-01T12:00:00", true, "2026-02-01T12:00:00"},
  };
  for (const DailyCase& c : cases) {
    SCOPED_TRACE(c.name);
    driver.session().Restart();
    // The clock and preferences are set before the load, because the menu decides as it starts.
    // Clearing makes the rows without stored values truly empty.
    std::string setup = "prefs clear\nclock set " + std::string(c.now) + "\n";
    if (c.unlockLevel) setup += "prefs set int UnlockLevel " + std::to_string(*c.unlockLevel) + "\n";
    if (c.last) setup += "prefs set string LastDateTime \"" + std::string(*c.last) + "\"\n";
    ASSERT_EQ(Run(setup + "load rewarded.scene.json\n"), "");
    EXPECT_EQ(Shown("Menu/DailyPanel"), c.panel);
    const bool stored = prefs().HasKey("LastDateTime");
    EXPECT_EQ(stored, c.lastAfter.has_value());
    // A mismatch in presence has already been reported above; this guard keeps an empty optional
    // from being read.
    if (stored && c.lastAfter) {
      EXPECT_EQ(prefs().GetString("LastDateTime"), *c.lastAfter);
    }
    // The default of -1 tells an absent level from a stored 0.
    EXPECT_EQ(prefs().GetInt("UnlockLevel", -1), c.unlockLevel.value_or(-1)) << "starting the menu unlocks nothing";
  }
}

TEST_F(RewardedTest, ClaimingUnlocksALevelAndWaitsForTheNextCalendarDay) {
  ASSERT_EQ(Run("clock set 2026-01-01T23:58:00\nload rewarded.scene.json\n"), "");
  ASSERT_TRUE(Shown("Menu/DailyPanel"));
  // The clock moves a minute between start and claim, so the stored time shows that the claim
  // writes its own moment over the one recorded at the start.
  ASSERT_EQ(Run("clock set 2026-01-01T23:59:00\nclick Menu/DailyPanel/Claim\n"), "");
  EXPECT_FALSE(Shown("Menu/DailyPanel"));
  EXPECT_EQ(prefs().GetInt("UnlockLevel", -1), 1) << "absent counts as 0";
  EXPECT_EQ(prefs().GetString("LastDateTime"), "2026-01-01T23:59:00");

  // Preferences survive the restart, so the claim still counts: 30 s later the panel stays hidden,
  // and at 00:01 the next day it returns.
  ASSERT_EQ(Run("restart\nclock set 2026-01-01T23:59:30\nload rewarded.scene.json\n"), "");
  EXPECT_FALSE(Shown("Menu/DailyPanel")) << "still the day of the claim";
  ASSERT_EQ(Run("restart\nclock set 2026-01-02T00:01:00\nload rewarded.scene.json\n"), "");
  EXPECT_TRUE(Shown("Menu/DailyPanel"));
  EXPECT_EQ(Run("expect log contains \"<color=green>GiveReward</color>\"\nclick Menu/DailyPanel/Claim\n"), "");
  EXPECT_EQ(prefs().GetInt("UnlockLevel", -1), 2);
}

}  // namespace
}  // namespace Prowler::test
