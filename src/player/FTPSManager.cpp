/*
 * Switches the hero between walking, first person and driving. SelectMode is the hub: it records
 * the old and new mode, raises OnModeChange, releases the controls and then runs the Enter method
 * of the mode. The Enter methods choose their steps by PrevMode, so both fields must be up to date
 * before they run. The hero is fetched through Hero() and rides go through the VehicleManager;
 * steps whose object is absent are skipped.
 */
#include "player/FTPSManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "mission/GameManager.h"
#include "vehicles/Car.h"
#include "vehicles/VehicleManager.h"

namespace Prowler {

namespace {

constexpr std::string_view kGameManagerName = "GameManager";
constexpr std::string_view kHeroTag = "Player";

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

platform::Event<CharacterMode> FTPSManager::OnModeChange;

void FTPSManager::Register(platform::Registry& r) {
  r.Component<FTPSManager>("Prowler::FTPSManager")
      .Priority(-100)
      .Field("Mode", &FTPSManager::Mode)
      .Field("TPS", &FTPSManager::TPS)
      .Field("FPSCam", &FTPSManager::FPSCam)
      .Field("TPSCam", &FTPSManager::TPSCam)
      .Field("PlayerSpwanPoint", &FTPSManager::PlayerSpwanPoint)
      .Field("CarSpwarnPoint", &FTPSManager::CarSpwarnPoint)
      .Field("CarManager", &FTPSManager::CarManager)
      .Field("PrevMode", &FTPSManager::PrevMode)
      .Field("GManager", &FTPSManager::GManager)
      .Method("SelectMode", &FTPSManager::SelectMode)
      .Method("ChangeCharacterMode", &FTPSManager::ChangeCharacterMode)
      .Method("GetOutOFCarMode", &FTPSManager::GetOutOFCarMode)
      .Method("SetPlayers", &FTPSManager::SetPlayers)
      .Method("SetPlayerToSpawnPoints", &FTPSManager::SetPlayerToSpawnPoints)
      .Method("ReleaseJoyStickAxis", &FTPSManager::ReleaseJoyStickAxis)
      .Method("ResetCar", &FTPSManager::ResetCar);
}

void FTPSManager::ResetStatics() { OnModeChange.Clear(); }

void FTPSManager::Start() {
  // If no object of that name is found, GManager keeps its value. StartFade does nothing while it
  // is null, so modes can switch without a fade.
  if (platform::GameObject* holder = platform::Engine::Instance().Find(kGameManagerName))
    GManager = holder->GetComponent<GameManager>();
}

void FTPSManager::SelectMode(CharacterMode mode) {
  StartFade();
  // Both fields are set before the event, so a listener that reads them sees the new state.
  // Listeners run before the hero is moved, shown or hidden. Selecting the active mode again makes
  // PrevMode equal to Mode, which EnterCar takes as a restart.
  PrevMode = Mode;
  Mode = mode;
  if (!OnModeChange.empty()) OnModeChange.Raise(mode);
  ReleaseJoyStickAxis();
  switch (mode) {
    case CharacterMode::PCAR: EnterCar(); break;
    case CharacterMode::FPS: EnterFirstPerson(); break;
    case CharacterMode::TPS: EnterThirdPerson(); break;
    // Runs the whole switch again with TPS, so listeners hear two changes. For Default, the second
    // pass sets PrevMode to Default, and EnterThirdPerson then puts the hero at the spawn point.
    default: SelectMode(CharacterMode::TPS); break;
  }
}

void FTPSManager::ChangeCharacterMode(const std::string& mode) {
  if (mode == "FPS") {
    SelectMode(CharacterMode::FPS);
  } else if (mode == "TPS") {
    SelectMode(CharacterMode::TPS);
  } else {
    // Any text other than exactly "FPS" or "TPS", case included, selects the car.
    SelectMode(CharacterMode::PCAR);
  }
}

void FTPSManager::GetOutOFCarMode() {
  EndRide();
  // The argument is a copy, which matters because SelectMode overwrites PrevMode at once. After
  // TPS then PCAR, PrevMode is TPS: this call selects TPS and leaves PrevMode as PCAR.
  SelectMode(PrevMode);
}

void FTPSManager::SetPlayers() {
  platform::GameObject* hero = Hero();
  if (!hero || !PlayerSpwanPoint) return;
  const platform::Transform& spawn = PlayerSpwanPoint->transform();
  hero->transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
}

void FTPSManager::SetPlayerToSpawnPoints() {
  if (!PlayerSpwanPoint)
    platform::Debug::LogError("FTPSManager: PlayerSpwanPoint is not set; the hero stays where it is");
  if (!CarSpwarnPoint)
    platform::Debug::LogError("FTPSManager: CarSpwarnPoint is not set; the car stays where it is");
  SetPlayers();
}

// Keeps a stick or fire button held during the switch from carrying its last value into the next
// mode.
void FTPSManager::ReleaseJoyStickAxis() {
  platform::Input& input = platform::Engine::Instance().input();
  input.SetAxis("Horizontal", 0.0f);
  input.SetAxis("Vertical", 0.0f);
  input.SetButton("Fire", false);
}

void FTPSManager::ResetCar() {}

// From on foot the car stays where it stands; a repeated selection restarts the ride; the first
// selection of the level brings the car to its spawn point. The hidden hero then rides along as
// a child of the car's get-in point.
void FTPSManager::EnterCar() {
  if (PrevMode == CharacterMode::PCAR) {
    EndRide();
  } else if (PrevMode == CharacterMode::Default) {
    if (platform::GameObject* car = SelectedCarObject(); car && CarSpwarnPoint) {
      const platform::Transform& spawn = CarSpwarnPoint->transform();
      car->transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
    }
  }
  ShowHero(false);
  if (FPSCam) FPSCam->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  const Car* car = SelectedCar();
  platform::GameObject* hero = Hero();
  if (car && car->GetInPoint && hero) {
    platform::Transform& getIn = car->GetInPoint->transform();
    // The hero is placed on the get-in point first and then made its child, so that it moves with
    // the car from there.
    hero->transform().SetPosition(getIn.position());
    hero->transform().SetRotation(getIn.rotation());
    hero->transform().SetParent(&getIn);
  }
  // Comes last, when the hero is already hidden and attached; on a repeated selection the earlier
  // ride was ended at the top.
  if (CarManager) CarManager->StartCarRide();
}

void FTPSManager::EnterFirstPerson() {
  // The hero leaves the car's hierarchy before the ride ends, so what happens to the car
  // afterwards no longer moves it.
  DetachHero();
  if (PrevMode == CharacterMode::PCAR) EndRide();
  ShowHero(false);
}

// Off the car the hero stays where it rode; between on-foot modes it stays where it was; only
// the first selection of the level puts it at its spawn point.
void FTPSManager::EnterThirdPerson() {
  DetachHero();
  // Reset after detaching: without a parent, the local scale is also the world scale.
  if (platform::GameObject* hero = Hero()) hero->transform().SetLocalScale(glm::vec3(1.0f));
  if (PrevMode == CharacterMode::PCAR) {
    EndRide();
  } else if (PrevMode == CharacterMode::Default) {
    SetPlayers();
  }
  ShowHero(true);
}

// Searches by tag only while TPS is empty and stores what it finds for later calls. The result can
// be null, so callers check it.
platform::GameObject* FTPSManager::Hero() {
  if (!TPS)
    if (platform::GameObject* tagged = platform::Engine::Instance().FindWithTag(kHeroTag)) TPS = tagged;
  return TPS.Get();
}

platform::GameObject* FTPSManager::SelectedCarObject() const {
  const VehicleManager* manager = CarManager.Get();
  return manager ? manager->CarObjectAt(manager->SelectedCar) : nullptr;
}

Car* FTPSManager::SelectedCar() const { return CarManager ? CarManager->CarAt(CarManager->SelectedCar) : nullptr; }

void FTPSManager::EndRide() {
  if (CarManager) CarManager->EndCarRide();
}

void FTPSManager::DetachHero() {
  if (platform::GameObject* hero = Hero()) hero->transform().SetParent(nullptr);
}

// The third-person camera follows the hero's visibility, so entering the car or first person turns
// it off as well.
void FTPSManager::ShowHero(bool shown) {
  if (platform::GameObject* hero = Hero()) hero->SetActive(shown);
  SetShown(TPSCam, shown);
}

void FTPSManager::StartFade() {
  if (GameManager* manager = GManager.Get())
    manager->StartRoutine(manager->FadeInRoutine(kFadeSeconds, FadeType::Auto));
}

}  // namespace Prowler
