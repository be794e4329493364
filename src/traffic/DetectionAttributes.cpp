/*
 * Registers the detection settings as a record, which the opponent car registers ahead of itself
 * because it carries one as a field.
 */
#include "traffic/DetectionAttributes.h"

#include "platform/core/Registry.h"

namespace MyCarAI {

void DetectionAttributes::Register(platform::Registry& r) {
  r.Record<DetectionAttributes>("MyCarAI::DetectionAttributes")
      .Field("TagsToDetect", &DetectionAttributes::TagsToDetect)
      .Field("fieldOfView", &DetectionAttributes::fieldOfView)
      .Field("DetectionDetectDistance", &DetectionAttributes::DetectionDetectDistance);
}

}  // namespace MyCarAI
