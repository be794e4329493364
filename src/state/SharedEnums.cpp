/*
 * Publishes the shared enumerations to the registry as pairs of a name and its value. Each table
 * repeats the enumerators of one type from the header, so a new enumerator needs an entry in both
 * places; the compiler does not notice one left out here. The numbers come from the header, and
 * the order of the pairs does not alter them.
 */
#include "state/SharedEnums.h"

#include "platform/core/Registry.h"

namespace Prowler {

void RegisterSharedEnums(platform::Registry& r) {
  // GameMode and Modes number their entries differently: open world is 2 here and 1 in Modes. A
  // plain cast between them picks the wrong mode, for example Modes::Career (0) would become
  // GameMode::StoryMode, so convert case by case.
  r.Enum<GameMode>("Prowler::GameMode", {{"StoryMode", GameMode::StoryMode},
                                         {"CareerMode", GameMode::CareerMode},
                                         {"OpenWorldMode", GameMode::OpenWorldMode},
                                         {"Survival", GameMode::Survival}});
  r.Enum<Modes>("Prowler::Modes",
                {{"Career", Modes::Career}, {"OpenWorld", Modes::OpenWorld}, {"Survival", Modes::Survival}});
  r.Enum<CharacterMode>("Prowler::CharacterMode", {{"Default", CharacterMode::Default},
                                                   {"TPS", CharacterMode::TPS},
                                                   {"FPS", CharacterMode::FPS},
                                                   {"PCAR", CharacterMode::PCAR}});
  r.Enum<FailReason>("Prowler::FailReason", {{"Death", FailReason::Death},
                                             {"ObjectiveIncomplete", FailReason::ObjectiveIncomplete},
                                             {"CivilianDeath", FailReason::CivilianDeath},
                                             {"TimeUp", FailReason::TimeUp}});
  // None is 0, so a value-initialised CallBackType holds None.
  r.Enum<CallBackType>("Prowler::CallBackType", {{"None", CallBackType::None},
                                                 {"LevelComplete", CallBackType::LevelComplete},
                                                 {"LevelFailed", CallBackType::LevelFailed},
                                                 {"Inc_KillCount", CallBackType::Inc_KillCount},
                                                 {"ObjectiveComplete", CallBackType::ObjectiveComplete},
                                                 {"TaskComplete", CallBackType::TaskComplete}});
  r.Enum<FadeType>("Prowler::FadeType", {{"Auto", FadeType::Auto}, {"In", FadeType::In}, {"Out", FadeType::Out}});
  // CareerMode and StoryMode are also names in GameMode, with other numbers: 5 and 6 here, 1 and 0
  // there. The scoped types keep them apart only until they are cast to int.
  r.Enum<SceneName>("Prowler::SceneName", {{"MainMenu", SceneName::MainMenu},
                                           {"SelectionMenu", SceneName::SelectionMenu},
                                           {"StorySelection", SceneName::StorySelection},
                                           {"Settings", SceneName::Settings},
                                           {"Garage", SceneName::Garage},
                                           {"CareerMode", SceneName::CareerMode},
                                           {"StoryMode", SceneName::StoryMode},
                                           {"Ball", SceneName::Ball},
                                           {"ModeSelection", SceneName::ModeSelection}});
  r.Enum<LevelMissionType>("Prowler::LevelMissionType", {{"Kill", LevelMissionType::Kill},
                                                         {"Capture", LevelMissionType::Capture},
                                                         {"Objective", LevelMissionType::Objective}});
  // In this type and in TrafficStatus the zero value is the absent case, NoTime and NotAvailable,
  // which is what a value-initialised field holds.
  r.Enum<TimerType>("Prowler::TimerType", {{"NoTime", TimerType::NoTime}, {"TimeBased", TimerType::TimeBased}});
  r.Enum<TrafficStatus>("Prowler::TrafficStatus", {{"NotAvailable", TrafficStatus::NotAvailable},
                                                   {"Low", TrafficStatus::Low},
                                                   {"Medium", TrafficStatus::Medium},
                                                   {"High", TrafficStatus::High}});
}

}  // namespace Prowler
