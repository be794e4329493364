#pragma once

#include "ai/TagList.h"

namespace platform {
class Registry;
}

namespace AIPackage {

// What an on-foot character notices and from how far.
struct DetectionAttributes {
  TagList TagsToDetect;            // tags of the scene objects it reacts to; its sensor shares the list
  float fieldOfView = 95.0f;       // bound of the view test
  float maxDetectDistance = 5.0f;  // m: the sensor's radius and the farthest the target can be seen
  float minDetectDistance = 1.0f;  // m: within this the target is seen whatever the view test says
  float ShootingRange = 5.0f;      // m of chase left at which a chase ends

  static void Register(platform::Registry& registry);
};

}  // namespace AIPackage
