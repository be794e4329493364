#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

using ::testing::HasSubstr;

// A car list naming an object that carries no car does not load; the fault names the file, the
// list element and the object.
TEST(CarList, AnObjectWithoutACarIsAFaultNamingThePath) {
  prowler::test::ScriptDriver driver{{.folder = "vehicles", .scriptName = "car_list.scenario"}};
  EXPECT_THAT(driver.Run("load car_list_fault.scene.json\n"),
              HasSubstr("car_list_fault.scene.json: Vehicles/Prowler::VehicleManager.Carz[1]: \"Cars/Crate\" has no "
                        "Prowler::Car"));
  EXPECT_EQ(driver.Run("expect scene = none\n"), "");
}

}  // namespace
}  // namespace Prowler::test
