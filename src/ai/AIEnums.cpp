/*
 * Registers the on-foot AI enums with the platform registry, pairing each enumerator's name with
 * its value. The names are qualified with the namespace, which keeps AIPackage::Type apart from
 * other enums called Type.
 */
#include "ai/AIEnums.h"

#include "platform/core/Registry.h"

namespace AIPackage {

// The tables are written by hand and the compiler does not compare them with the enum definitions,
// so an enumerator added to the header needs its own entry here.
void RegisterAIEnums(platform::Registry& r) {
  r.Enum<Type>("AIPackage::Type", {{"Civilian", Type::Civilian},
                                   {"Hostile", Type::Hostile},
                                   {"Hostile_WithGun", Type::Hostile_WithGun},
                                   {"Corvane_Hostile", Type::Corvane_Hostile}});
  // The numbers are not interchangeable with those of the other enums, even where names match:
  // Escape is 2 here, 5 in Reaction and 1 in Action. Convert by name, not by casting. Giving up is
  // called Arrest here, while Reaction, Action and AnimatorState call it Surrender.
  r.Enum<State>("AIPackage::State", {{"Idle", State::Idle},
                                     {"Patrol", State::Patrol},
                                     {"Escape", State::Escape},
                                     {"Chase", State::Chase},
                                     {"Attack", State::Attack},
                                     {"Arrest", State::Arrest},
                                     {"Alert", State::Alert},
                                     {"Dead", State::Dead}});
  r.Enum<Reaction>("AIPackage::Reaction", {{"None", Reaction::None},
                                           {"KillCount", Reaction::KillCount},
                                           {"Surrender", Reaction::Surrender},
                                           {"LevelFail", Reaction::LevelFail},
                                           {"LevelComplete", Reaction::LevelComplete},
                                           {"Escape", Reaction::Escape},
                                           {"Alert", Reaction::Alert}});
  // Chase and Attack also swap their order against State: Attack is 2 and Chase 4 here, but Chase
  // is 3 and Attack 4 there.
  r.Enum<Action>("AIPackage::Action", {{"None", Action::None},
                                       {"Escape", Action::Escape},
                                       {"Attack", Action::Attack},
                                       {"Surrender", Action::Surrender},
                                       {"Chase", Action::Chase},
                                       {"Alert", Action::Alert}});
  // None comes last, as 9, unlike in Reaction, Action and DamagePoint where it is 0. A
  // zero-initialised AnimatorState is therefore Idle and not None.
  r.Enum<AnimatorState>("AIPackage::AnimatorState", {{"Idle", AnimatorState::Idle},
                                                     {"Run", AnimatorState::Run},
                                                     {"Walk", AnimatorState::Walk},
                                                     {"Crouch", AnimatorState::Crouch},
                                                     {"Shoot", AnimatorState::Shoot},
                                                     {"Dead", AnimatorState::Dead},
                                                     {"Surrender", AnimatorState::Surrender},
                                                     {"Aim", AnimatorState::Aim},
                                                     {"TakeHit", AnimatorState::TakeHit},
                                                     {"None", AnimatorState::None}});
  r.Enum<DeathEffect>("AIPackage::DeathEffect", {{"Animation", DeathEffect::Animation}, {"Ragdoll", DeathEffect::Ragdoll}});
  r.Enum<MovementType>("AIPackage::MovementType", {{"Random", MovementType::Random}, {"Fixed", MovementType::Fixed}});
  // Lost has its own value beside Undetected, so a target that was seen and then lost can be told
  // from one never seen.
  r.Enum<TargetStatus>("AIPackage::TargetStatus", {{"Undetected", TargetStatus::Undetected},
                                                   {"Detected", TargetStatus::Detected},
                                                   {"Lost", TargetStatus::Lost}});
  // Zero is None, so a zero-initialised value names no body part.
  r.Enum<DamagePoint>("AIPackage::DamagePoint", {{"None", DamagePoint::None},
                                                 {"HeadShot", DamagePoint::HeadShot},
                                                 {"UpperBody", DamagePoint::UpperBody},
                                                 {"LowerBody", DamagePoint::LowerBody}});
}

}  // namespace AIPackage
