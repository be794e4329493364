/*
 * Turns a mission event kind into a call of the matching hook, so a caller that holds just a
 * CallBackType value can trigger whatever is wired there.
 */
#include "mission/CallBacks.h"

#include "platform/core/Registry.h"

namespace Prowler {

void CallBacks::Register(platform::Registry& r) {
  r.Record<CallBacks>("Prowler::CallBacks")
      .Field("OnLevelComplete", &CallBacks::OnLevelComplete)
      .Field("OnLevelFailed", &CallBacks::OnLevelFailed)
      .Field("OnKillCount", &CallBacks::OnKillCount)
      .Field("OnObjectiveComplete", &CallBacks::OnObjectiveComplete)
      .Method("SendCallBack", &CallBacks::SendCallBack);
}

void CallBacks::SendCallBack(CallBackType type) {
  switch (type) {
    case CallBackType::LevelComplete: OnLevelComplete.Invoke(); break;
    case CallBackType::LevelFailed: OnLevelFailed.Invoke(); break;
    case CallBackType::Inc_KillCount: OnKillCount.Invoke(); break;
    case CallBackType::ObjectiveComplete: OnObjectiveComplete.Invoke(); break;
    // Listed by name instead of under a default, so a compiler that warns about unhandled
    // enumerators can point out a new kind.
    case CallBackType::None:
    case CallBackType::TaskComplete: break;
  }
}

}  // namespace Prowler
