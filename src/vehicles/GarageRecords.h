#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Image;
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// One spec row of the garage: the next step's score text and the current and next bars.
struct UpgradeUIElements {
  platform::Ref<platform::Label> nextValText;
  platform::Ref<platform::Image> currentValIMG;  // fill = current value / its maximum
  platform::Ref<platform::Image> nextValIMG;     // fill = next step's value / its maximum
};

// One item panel of the garage (tyre sets or light bars); index = item index.
struct PanelUI {
  std::vector<platform::Ref<platform::Image>> ItemButtons;  // each on a button
  std::vector<platform::Ref<platform::GameObject>> LockIMG;     // lock badge per item
  std::vector<platform::Ref<platform::GameObject>> EquipedIMG;  // mounted badge per item
};

// Where a car stands in the garage and where its wheels and lights are framed from (scene data).
struct CarPoints {
  platform::Ref<platform::GameObject> carFixPoint;
  platform::Ref<platform::GameObject> carTyreFixPoint;
  platform::Ref<platform::GameObject> carLightFixPoint;
};

void RegisterGarageRecords(platform::Registry& registry);

}  // namespace Prowler
