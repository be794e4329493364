/*
 * Checks that showing an object with a control set hands its scheme to the cars shown at that
 * moment. Cars start with SteeringWheel, and the last set to be shown wins.
 */
#include "platform/packages/VehicleControlSet.h"

#include <gtest/gtest.h>

#include "PackageTestSupport.h"

namespace platform::test {
namespace {

TEST(VehicleControlSet, ShowingASetGivesTheShownCarsItsScheme) {
  Engine engine;
  CarController& driven = CreateAt(engine, "Driven", {0.0f, 0.0f, 0.0f}).AddComponent<CarController>();
  GameObject& parked = CreateAt(engine, "Parked", {10.0f, 0.0f, 0.0f});
  CarController& hidden = parked.AddComponent<CarController>();
  parked.SetActive(false);
  GameObject& buttons = CreateAt(engine, "LRButtons", {0.0f, 0.0f, 0.0f});
  // Hidden before the component is added, so adding it cannot count as showing the set.
  buttons.SetActive(false);
  buttons.AddComponent<VehicleControlSet>().controls = VehicleControls::Buttons;
  GameObject& tilt = CreateAt(engine, "Tilt", {0.0f, 0.0f, 0.0f});
  tilt.SetActive(false);
  tilt.AddComponent<VehicleControlSet>().controls = VehicleControls::Tilt;
  StepFrames(engine, 1);
  EXPECT_EQ(driven.controls, VehicleControls::SteeringWheel);  // a hidden set changes nothing

  buttons.SetActive(true);
  // No frame is stepped in between: SetActive itself applies the scheme.
  EXPECT_EQ(driven.controls, VehicleControls::Buttons);
  EXPECT_EQ(hidden.controls, VehicleControls::SteeringWheel);  // only shown cars take it

  buttons.SetActive(false);
  tilt.SetActive(true);
  EXPECT_EQ(driven.controls, VehicleControls::Tilt);
  // Tilt is still shown at this point.
  buttons.SetActive(true);  // shown again, the set applies again
  EXPECT_EQ(driven.controls, VehicleControls::Buttons);
}

}  // namespace
}  // namespace platform::test
