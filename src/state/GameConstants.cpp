/*
 * Holds the game's shared state as static members and defines their storage. Each initial value is
 * written twice, in the definition and in Reset, and the two must agree or a reset run starts
 * differently from a fresh process. Cash has accessors, GAME_CASH and SetGAME_CASH, which go
 * through the preference store and keep currentCash as a copy. The store links stay empty until
 * BuildStoreLinks is given a device service.
 */
#include "state/GameConstants.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/services/DeviceService.h"

namespace Prowler {

int GameConstants::LevelReward = 0;
GameMode GameConstants::mode = GameMode::StoryMode;
int GameConstants::LEVELNO = 0;
int GameConstants::MAX_STORIES = 10;
int GameConstants::MAX_CAREER_MISSIONS = 10;
bool GameConstants::isGameOver = false;
bool GameConstants::isGameStarted = false;
bool GameConstants::isBike = false;
int GameConstants::SELECTED_CAR = 0;
float GameConstants::MAX_TOPSPEED = 250.0f;
float GameConstants::MAX_ACCELRATION = 9000.0f;
float GameConstants::MAX_BRAKEFORCE = 65000.0f;
float GameConstants::MAX_SHEILD = 200.0f;
int GameConstants::currentCash = 0;
bool GameConstants::Restrating = false;
platform::Ref<platform::GameObject> GameConstants::PlayerVehicle;
platform::Ref<platform::GameObject> GameConstants::Player;
std::string GameConstants::CurrentForm;
int GameConstants::currentXp = 5;
int GameConstants::GAME_XP = 0;
// Changing the text of a key cuts the game off from values already stored under the old one. A
// static object in another source file must not read these strings in its constructor, because
// they may not be constructed yet.
std::string GameConstants::StoryMaxMissionPref = "MaxStory";
std::string GameConstants::PrevCareerMissionPref = "MaxCareer";
std::string GameConstants::UpdateLevelPref = "updatelevel";
std::string GameConstants::CurrentLightPref = "lightlevel";
std::string GameConstants::CurrentTyrePref = "tyrelevel";
std::string GameConstants::SheildPref = "shieldlevel";
std::string GameConstants::CarStatusPref = "carstatus";
std::string GameConstants::SelectedCarPref = "carselected";
std::string GameConstants::SelectedControlPref = "Controls";
std::string GameConstants::UnlockCarzPref = "UnlockCarz";
std::string GameConstants::UnlockStoriesPref = "UnlockCarz";
bool GameConstants::DemoMissionPlaying = false;
std::string GameConstants::DemoPref = "DemoMission";
std::string GameConstants::CashPref = "gamecash";
std::string GameConstants::XPPref = "gamexp";
std::string GameConstants::LevelPref = "levelPref";
std::string GameConstants::UpperBody = "UpperBody";
std::string GameConstants::Head = "Head";
std::string GameConstants::LowerBody = "LowerBody";
std::string GameConstants::RateUsPref = "rateus";
std::string GameConstants::RATEUS;
std::string GameConstants::MOREAPPS;
std::string GameConstants::PrivacyPolicy;

std::string MyKeyring::robot1 = "robot1";
std::string MyKeyring::robot2 = "robot2";
std::string MyKeyring::ball1 = "ball1";
std::string MyKeyring::ball2 = "ball2";

int GameConstants::GAME_CASH() {
  // The cache is passed as the default and then overwritten by the result. With 500 stored and a
  // cache of 0, this returns 500 and the cache becomes 500; with nothing stored, the cached value
  // comes back unchanged.
  currentCash = platform::Engine::Instance().prefs().GetInt(CashPref, currentCash);
  return currentCash;
}

// Sets the total rather than adding to it: to add 50 to 200, a caller passes GAME_CASH() + 50,
// that is 250. There is no range check, so a caller that must not overspend has to compare first.
void GameConstants::SetGAME_CASH(int cash) {
  currentCash = cash;
  platform::Engine::Instance().prefs().SetInt(CashPref, cash);
}

// Replaces any links already held. The prefix and the identifier are joined with nothing between
// them, so the prefix must bring its own separator.
void GameConstants::BuildStoreLinks(const platform::DeviceService& device) {
  RATEUS = device.storeDetailsPrefix() + device.identifier();
  MOREAPPS = device.developerPage();
  PrivacyPolicy = device.privacyPolicy();
}

// Works on memory only: no preference is deleted or rewritten. A member added to the class needs
// its initial value here as well.
void GameConstants::Reset() {
  LevelReward = 0;
  mode = GameMode::StoryMode;
  LEVELNO = 0;
  MAX_STORIES = 10;
  MAX_CAREER_MISSIONS = 10;
  isGameOver = false;
  isGameStarted = false;
  isBike = false;
  SELECTED_CAR = 0;
  MAX_TOPSPEED = 250.0f;
  MAX_ACCELRATION = 9000.0f;
  MAX_BRAKEFORCE = 65000.0f;
  MAX_SHEILD = 200.0f;
  // Clears the cache, not the store: with 500 stored, the next GAME_CASH still returns 500.
  currentCash = 0;
  Restrating = false;
  PlayerVehicle.Reset();
  Player.Reset();
  CurrentForm.clear();
  currentXp = 5;
  GAME_XP = 0;
  // The key names are writable and registered, so they are restored too; a changed CashPref would
  // otherwise send the next cash read to another entry.
  StoryMaxMissionPref = "MaxStory";
  PrevCareerMissionPref = "MaxCareer";
  UpdateLevelPref = "updatelevel";
  CurrentLightPref = "lightlevel";
  CurrentTyrePref = "tyrelevel";
  SheildPref = "shieldlevel";
  CarStatusPref = "carstatus";
  SelectedCarPref = "carselected";
  SelectedControlPref = "Controls";
  UnlockCarzPref = "UnlockCarz";
  UnlockStoriesPref = "UnlockCarz";
  DemoMissionPlaying = false;
  DemoPref = "DemoMission";
  CashPref = "gamecash";
  XPPref = "gamexp";
  LevelPref = "levelPref";
  UpperBody = "UpperBody";
  Head = "Head";
  LowerBody = "LowerBody";
  RateUsPref = "rateus";
  // From here on the links are empty until BuildStoreLinks runs again.
  RATEUS.clear();
  MOREAPPS.clear();
  PrivacyPolicy.clear();
  MyKeyring::robot1 = "robot1";
  MyKeyring::robot2 = "robot2";
  MyKeyring::ball1 = "ball1";
  MyKeyring::ball2 = "ball2";
}

// Plain members are registered by address, but GAME_CASH is a property with a getter and a setter.
// A write to currentCash by itself therefore does not reach the store, and the next GAME_CASH call
// replaces it if a total is stored there.
void GameConstants::Register(platform::Registry& r) {
  r.Class<GameConstants>("Prowler::GameConstants")
      .Static("LevelReward", &LevelReward)
      .Static("mode", &mode)
      .Static("LEVELNO", &LEVELNO)
      .Static("MAX_STORIES", &MAX_STORIES)
      .Static("MAX_CAREER_MISSIONS", &MAX_CAREER_MISSIONS)
      .Static("isGameOver", &isGameOver)
      .Static("isGameStarted", &isGameStarted)
      .Static("isBike", &isBike)
      .Static("SELECTED_CAR", &SELECTED_CAR)
      .Static("MAX_TOPSPEED", &MAX_TOPSPEED)
      .Static("MAX_ACCELRATION", &MAX_ACCELRATION)
      .Static("MAX_BRAKEFORCE", &MAX_BRAKEFORCE)
      .Static("MAX_SHEILD", &MAX_SHEILD)
      .Static("currentCash", &currentCash)
      .Static("Restrating", &Restrating)
      .Static("PlayerVehicle", &PlayerVehicle)
      .Static("Player", &Player)
      .Static("CurrentForm", &CurrentForm)
      .Static("currentXp", &currentXp)
      .Static("GAME_XP", &GAME_XP)
      .StaticProperty("GAME_CASH", &GAME_CASH, &SetGAME_CASH)
      .Static("StoryMaxMissionPref", &StoryMaxMissionPref)
      .Static("PrevCareerMissionPref", &PrevCareerMissionPref)
      .Static("UpdateLevelPref", &UpdateLevelPref)
      .Static("CurrentLightPref", &CurrentLightPref)
      .Static("CurrentTyrePref", &CurrentTyrePref)
      .Static("SheildPref", &SheildPref)
      .Static("CarStatusPref", &CarStatusPref)
      .Static("SelectedCarPref", &SelectedCarPref)
      .Static("SelectedControlPref", &SelectedControlPref)
      .Static("UnlockCarzPref", &UnlockCarzPref)
      .Static("UnlockStoriesPref", &UnlockStoriesPref)
      .Static("DemoMissionPlaying", &DemoMissionPlaying)
      .Static("DemoPref", &DemoPref)
      .Static("CashPref", &CashPref)
      .Static("XPPref", &XPPref)
      .Static("LevelPref", &LevelPref)
      .Static("UpperBody", &UpperBody)
      .Static("Head", &Head)
      .Static("LowerBody", &LowerBody)
      .Static("RateUsPref", &RateUsPref)
      .Static("RATEUS", &RATEUS)
      .Static("MOREAPPS", &MOREAPPS)
      .Static("PrivacyPolicy", &PrivacyPolicy)
      .StaticMethod("Reset", &GameConstants::Reset);
}

// The key ring has no reset of its own; GameConstants::Reset restores these four names.
void MyKeyring::Register(platform::Registry& r) {
  r.Class<MyKeyring>("Prowler::MyKeyring")
      .Static("robot1", &robot1)
      .Static("robot2", &robot2)
      .Static("ball1", &ball1)
      .Static("ball2", &ball2);
}

}  // namespace Prowler
