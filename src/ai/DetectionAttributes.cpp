/*
 * Registers the sensing settings as one record, which HumanAI carries in its Detection field and
 * uses to set up its sensor, test sight and end a chase.
 */
#include "ai/DetectionAttributes.h"

#include "platform/core/Registry.h"

namespace AIPackage {

void DetectionAttributes::Register(platform::Registry& r) {
  r.Record<DetectionAttributes>("AIPackage::DetectionAttributes")
      .Field("TagsToDetect", &DetectionAttributes::TagsToDetect)
      .Field("fieldOfView", &DetectionAttributes::fieldOfView)
      .Field("maxDetectDistance", &DetectionAttributes::maxDetectDistance)
      .Field("minDetectDistance", &DetectionAttributes::minDetectDistance)
      .Field("ShootingRange", &DetectionAttributes::ShootingRange);
}

}  // namespace AIPackage
