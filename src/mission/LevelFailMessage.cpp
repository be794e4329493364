/*
 * Shows the scene's own text for a fail reason in a label. SetFailReason picks one of four message
 * fields, and Start blanks the label beforehand, so a reason set before Start would be erased.
 */
#include "mission/LevelFailMessage.h"

#include "mission/FailReasonName.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/Label.h"

namespace Prowler {

void LevelFailMessage::Register(platform::Registry& r) {
  r.Component<LevelFailMessage>("Prowler::LevelFailMessage")
      .Field("reasonText", &LevelFailMessage::reasonText).Needed()
      .Field("TimeUPMSG", &LevelFailMessage::TimeUPMSG)
      .Field("DeathMSG", &LevelFailMessage::DeathMSG)
      .Field("CivilDeathMSG", &LevelFailMessage::CivilDeathMSG)
      .Field("ObjectiveMSG", &LevelFailMessage::ObjectiveMSG)
      .Method("SetFailReason", &LevelFailMessage::SetFailReason);
}

void LevelFailMessage::Start() {
  if (reasonText) reasonText->text.clear();
}

// The reason is logged before the label is checked, so it reaches the log even when no label is
// assigned. A value outside the four cases leaves the text unchanged.
void LevelFailMessage::SetFailReason(FailReason reason) {
  platform::Debug::Log("Level Fail Reason : " + FailReasonName(static_cast<int>(reason)));
  if (!reasonText) return;
  switch (reason) {
    case FailReason::Death: reasonText->text = DeathMSG; break;
    case FailReason::ObjectiveIncomplete: reasonText->text = ObjectiveMSG; break;
    case FailReason::CivilianDeath: reasonText->text = CivilDeathMSG; break;
    case FailReason::TimeUp: reasonText->text = TimeUPMSG; break;
  }
}

}  // namespace Prowler
