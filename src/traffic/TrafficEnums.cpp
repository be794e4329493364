/*
 * Registers four traffic enums with the platform registry, pairing each listed value with a text
 * name. The names are literals of their own, so renaming an enumerator means deciding here whether
 * its registered name changes too.
 */
#include "traffic/TrafficEnums.h"

#include "platform/core/Registry.h"

namespace Prowler {

// Names need to be distinct only within one enum: "Escape" is both a TrafficCarState and a
// CarReaction, and the type given to each call keeps them apart.
void RegisterTrafficEnums(platform::Registry& r) {
  r.Enum<CarType>("Prowler::CarType", {{"None", CarType::None}, {"Civilian", CarType::Civilian}, {"Enemy", CarType::Enemy}});
  r.Enum<TrafficCarState>("Prowler::TrafficCarState", {{"Idle", TrafficCarState::Idle},
                                                       {"Move", TrafficCarState::Move},
                                                       {"Escape", TrafficCarState::Escape},
                                                       {"Dead", TrafficCarState::Dead}});
  r.Enum<CarReaction>("Prowler::CarReaction",
                      {{"None", CarReaction::None}, {"Surrender", CarReaction::Surrender}, {"Escape", CarReaction::Escape}});
  r.Enum<CarDeathReaction>("Prowler::CarDeathReaction", {{"None", CarDeathReaction::None},
                                                         {"KillCount", CarDeathReaction::KillCount},
                                                         {"LevelComplete", CarDeathReaction::LevelComplete},
                                                         {"LevelFail", CarDeathReaction::LevelFail}});
}

}  // namespace Prowler
