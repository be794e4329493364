/*
 * Both trigger handlers pass the body through one filter, and a body that counts changes the free
 * flag and the car buttons of the UI looked up on enabling. Entry hides the buttons only in PCAR
 * mode, while exit offers the get-out button in whatever mode the UI is.
 */
#include "traffic/CarDropPoint.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "player/CharacterUIMode.h"
#include "state/GameConstants.h"
#include "vehicles/Car.h"

namespace Prowler {

namespace {

constexpr std::string_view kControllerUiTag = "ContollerUI";
constexpr std::string_view kHeroTag = "Player";
constexpr std::string_view kSensorName = "Sensor";

}  // namespace

void CarDropPoint::Register(platform::Registry& r) {
  r.Component<CarDropPoint>("Prowler::CarDropPoint")
      .Field("PointFree", &CarDropPoint::PointFree)
      .Field("UIManager", &CarDropPoint::UIManager);
}

void CarDropPoint::OnEnable() {
  // A reference already set is kept. When the search finds nothing it stays empty, and the
  // handlers then track PointFree without touching the UI.
  if (!UIManager)
    if (platform::GameObject* ui = platform::Engine::Instance().FindWithTag(kControllerUiTag))
      UIManager = ui->GetComponent<CharacterUIMode>();
  PointFree = true;
}

void CarDropPoint::OnTriggerEnter(platform::Collider& other) {
  if (!Counts(other)) return;
  if (CharacterUIMode* ui = UIManager.Get(); ui && ui->Mode == CharacterMode::PCAR) ui->HideCarButtons();
  PointFree = false;
}

void CarDropPoint::OnTriggerExit(platform::Collider& other) {
  if (!Counts(other)) return;
  // Set ahead of the demo check, so a demo mission suppresses only the button.
  PointFree = true;
  if (GameConstants::DemoMissionPlaying) return;
  if (CharacterUIMode* ui = UIManager.Get()) ui->ShowCarOutButton();
}

bool CarDropPoint::Counts(const platform::Collider& other) const {
  if (other.gameObject().CompareTag(kHeroTag) || other.gameObject().name() == kSensorName) return false;
  // Without a Car above this object no body counts.
  const Car* car = GetComponentInParent<Car>();
  return car && car->State == CarState::Driving;
}

}  // namespace Prowler
