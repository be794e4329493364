/*
 * Registers the level record's five fields under string names, so that a level's settings can be
 * reached through the registry by those names.
 */
#include "flow/LevelData.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace Kestrel {

void LevelData::Register(platform::Registry& r) {
  r.Record<LevelData>("Kestrel::LevelData")
      .Field("objective", &LevelData::objective)
      .Field("secsRequireToCompleteLevel", &LevelData::secsRequireToCompleteLevel)
      .Field("levelObject", &LevelData::levelObject)
      .Field("startPoint", &LevelData::startPoint)
      .Field("checkPoints", &LevelData::checkPoints);
}

}  // namespace Kestrel
