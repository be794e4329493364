/*
 * Gives the values of three car enums their names in the platform registry, one call per enum. The
 * names are separate strings, so renaming an enumerator in the header leaves its registered name
 * unchanged.
 */
#include "traffic/OpponentCarEnums.h"

#include "platform/core/Registry.h"

namespace MyCarAI {

// A value added to one of these enums has no registered name until it is listed here too.
void RegisterOpponentCarEnums(platform::Registry& r) {
  r.Enum<OpponentState>("MyCarAI::OpponentState", {{"Idle", OpponentState::Idle},
                                                    {"Move", OpponentState::Move},
                                                    {"Escape", OpponentState::Escape},
                                                    {"Busted", OpponentState::Busted},
                                                    {"Destroy", OpponentState::Destroy}});
  r.Enum<EscapePathType>("MyCarAI::EscapePathType", {{"Fixed", EscapePathType::Fixed}, {"Random", EscapePathType::Random}});
  r.Enum<Reaction>("MyCarAI::Reaction", {{"None", Reaction::None},
                                          {"LevelFail", Reaction::LevelFail},
                                          {"LevelComplete", Reaction::LevelComplete},
                                          {"IncKillCount", Reaction::IncKillCount}});
}

}  // namespace MyCarAI
