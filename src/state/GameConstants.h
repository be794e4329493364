#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "state/SharedEnums.h"

namespace platform {
class DeviceService;
class Registry;
}

namespace Prowler {

// Process-wide game state: survives scene loads, not a restart of the application (Reset puts
// every member back to its initial value). What must survive a restart is in the preference store,
// under the key names held here.
class GameConstants {
 public:
  static int LevelReward;
  static GameMode mode;
  static int LEVELNO;  // zero-based story level, 0..19
  static int MAX_STORIES;
  static int MAX_CAREER_MISSIONS;
  static bool isGameOver;
  static bool isGameStarted;
  static bool isBike;
  static int SELECTED_CAR;
  static float MAX_TOPSPEED;     // full scale of the garage's top-speed bar
  static float MAX_ACCELRATION;  // full scale of the garage's acceleration bar
  static float MAX_BRAKEFORCE;   // full scale of the garage's brake-force bar
  static float MAX_SHEILD;       // full scale of the garage's shield bar
  static int currentCash;        // cache of the stored cash, and its default when absent
  static bool Restrating;
  static platform::Ref<platform::GameObject> PlayerVehicle;
  static platform::Ref<platform::GameObject> Player;
  static std::string CurrentForm;  // "" for the human form, "Ball" while transformed
  static int currentXp;
  static int GAME_XP;  // XP of this application run; never stored
  static std::string StoryMaxMissionPref;
  static std::string PrevCareerMissionPref;
  static std::string UpdateLevelPref;
  static std::string CurrentLightPref;
  static std::string CurrentTyrePref;
  static std::string SheildPref;
  static std::string CarStatusPref;
  static std::string SelectedCarPref;
  static std::string SelectedControlPref;
  static std::string UnlockCarzPref;
  static std::string UnlockStoriesPref;
  static bool DemoMissionPlaying;
  static std::string DemoPref;
  static std::string CashPref;
  static std::string XPPref;
  static std::string LevelPref;
  static std::string UpperBody;
  static std::string Head;
  static std::string LowerBody;
  static std::string RateUsPref;
  static std::string RATEUS;
  static std::string MOREAPPS;
  static std::string PrivacyPolicy;

  // The cash total. Every read and write goes to the preference store ("gamecash"); the total
  // may become negative.
  static int GAME_CASH();
  static void SetGAME_CASH(int cash);

  // The links the device reports: the store page of this application (the store's details-page
  // prefix followed by the application identifier), the maker's developer and privacy pages.
  // Empty until built, once per application run.
  static void BuildStoreLinks(const platform::DeviceService& device);

  // Every member back to its initial value (a new application run).
  static void Reset();
  static void Register(platform::Registry& registry);
};

// Key names of owned heroes and balls.
class MyKeyring {
 public:
  static std::string robot1;
  static std::string robot2;
  static std::string ball1;
  static std::string ball2;
  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
