/*
 * Sets the global time scale to 0.1 on start and does not restore it itself.
 */
#include "mission/CutScene.h"

#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace Prowler {

void CutScene::Register(platform::Registry& r) { r.Component<CutScene>("Prowler::CutScene"); }

void CutScene::Start() { platform::Time::SetTimeScale(kSlowMotion); }

}  // namespace Prowler
