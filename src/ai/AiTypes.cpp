/*
 * Passes one registry to the Register function of each AI type, which files that type under a text
 * name. The enums go in first, then attribute records such as HealthAttributes, and after them
 * components such as HumanAI, which carries several of those records as fields. Nothing is kept
 * here between calls.
 */
#include "ai/AiTypes.h"

#include "ai/AIAttachment.h"
#include "ai/AIEnums.h"
#include "ai/AI_SphereSensor.h"
#include "ai/AttachObjectBehaviour.h"
#include "ai/CombatAtributes.h"
#include "ai/DetectionLight.h"
#include "ai/DetectionAttributes.h"
#include "ai/EnemEnabling.h"
#include "ai/EnemyAI.h"
#include "ai/HealthAttributes.h"
#include "ai/HumanAI.h"
#include "ai/MovementAttributes.h"
#include "ai/RagDollKinematics.h"
#include "ai/RandomEnemySpawner.h"
#include "ai/SFX.h"
#include "ai/SecurityCamera.h"
#include "ai/SecurityGuard.h"

namespace Prowler {

void RegisterAiTypes(platform::Registry& registry) {
  AIPackage::RegisterAIEnums(registry);
  AIPackage::HealthAttributes::Register(registry);
  AIPackage::CombatAtributes::Register(registry);
  AIPackage::DetectionAttributes::Register(registry);
  AIPackage::MovementAttributes::Register(registry);
  AIPackage::SFX::Register(registry);
  AIPackage::AI_SphereSensor::Register(registry);
  AIPackage::AIAttachment::Register(registry);
  AIPackage::HumanAI::Register(registry);
  SecurityGuard::Register(registry);
  SecurityCamera::Register(registry);
  DetectionLight::Register(registry);
  EnemyAI::Register(registry);
  RandomEnemySpawner::Register(registry);
  EnemEnabling::Register(registry);
  RagDollKinematics::Register(registry);
  AttachObjectBehaviour::Register(registry);
}

// Has no work to do: a call leaves all state as it is.
void ResetAiStatics() {}

}  // namespace Prowler
