/*
 * Gives the car enums their text forms, once as a switch for building stored keys and once as name
 * tables for the registry. The two lists of car names are kept by hand, so a new car needs an
 * entry in both.
 */
#include "vehicles/CarEnums.h"

#include "platform/core/Registry.h"

namespace Prowler {

const char* CarNameText(CarName name) noexcept {
  switch (name) {
    case CarName::Mustang_GT: return "Mustang_GT";
    case CarName::Lamborgini_Avantador: return "Lamborgini_Avantador";
    case CarName::American_Muscle: return "American_Muscle";
    case CarName::Bogati_Veron: return "Bogati_Veron";
    case CarName::Lykan_Hypersport: return "Lykan_Hypersport";
  }
  // Reached only by a value outside the enum, such as one cast from a bad integer; a key built
  // from it is the bare prefix.
  return "";
}

void RegisterCarEnums(platform::Registry& r) {
  r.Enum<CarName>("Prowler::CarName", {{"Mustang_GT", CarName::Mustang_GT},
                                       {"Lamborgini_Avantador", CarName::Lamborgini_Avantador},
                                       {"American_Muscle", CarName::American_Muscle},
                                       {"Bogati_Veron", CarName::Bogati_Veron},
                                       {"Lykan_Hypersport", CarName::Lykan_Hypersport}});
  // The numbers behind the names come from the enum declarations, so the order of the entries here
  // carries no meaning.
  r.Enum<CarState>("Prowler::CarState",
                   {{"Idle", CarState::Idle}, {"Driving", CarState::Driving}, {"Destroyed", CarState::Destroyed}});
  r.Enum<CarStatus>("Prowler::CarStatus",
                    {{"Locked", CarStatus::Locked}, {"Unlocked", CarStatus::Unlocked}, {"Equiped", CarStatus::Equiped}});
  r.Enum<PropStatus>("Prowler::PropStatus", {{"Locked", PropStatus::Locked},
                                             {"Unlocked", PropStatus::Unlocked},
                                             {"Eqquiped", PropStatus::Eqquiped}});
}

}  // namespace Prowler
