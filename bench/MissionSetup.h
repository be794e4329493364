#pragma once

// The gameplay scene as the mission and load benchmarks use it: story level 1 started as a player
// starts it, then filled the way a busy city is: a 220 m navigation floor over the city ground,
// 28 traffic cars (a body, a solid box and a trigger sensing the hero ahead, a path follower and
// the traffic controller, as in tests/traffic) driving up and down seven lanes, and 20 on-foot
// characters (the human AI patrolling two points, as in tests/ai) walking the floor.

#include <fmt/format.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/Interpreter.h"
#include "console/Session.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/SceneLoader.h"
#include "platform/nav/NavSystem.h"
#include "traffic/TrafficVehicleController.h"

namespace bench {

constexpr int kTrafficCars = 28;
constexpr int kCharacters = 20;
constexpr int kLanes = 7;

// The document that fills the city: the floor, the lanes, the cars and the characters.
inline std::string CrowdText() {
  std::string objects =
      R"({"name":"CrowdFloor","position":[0,-0.5,0],"components":[{"type":"NavWalkable","fields":{"size":[220,1,220]}}]})";
  // Each lane runs up and down a 180 m stretch ten times.
  for (int lane = 0; lane < kLanes; ++lane) {
    const int z = -90 + lane * 30;
    std::string points;
    for (int p = 0; p < 20; ++p)
      points += fmt::format(R"({}{{"name":"P{}","position":[{},0,{}]}})", p ? "," : "", p, p % 2 ? 90 : -90, z);
    objects += fmt::format(R"(,{{"name":"Lane{}","components":[{{"type":"WaypointPath"}}],"children":[{}]}})", lane,
                           points);
  }
  for (int car = 0; car < kTrafficCars; ++car) {
    const int lane = car % kLanes;
    const int x = -80 + (car / kLanes) * 40;
    objects += fmt::format(
        R"(,{{"name":"Car{0}","tag":"Civilian","position":[{1},0,{2}],"components":[)"
        R"({{"type":"RigidBody","fields":{{"mass":1200,"useGravity":false}}}},)"
        R"({{"type":"BoxCollider","fields":{{"size":[2,1.5,4],"center":[0,0.75,0]}}}},)"
        R"({{"type":"PathFollower","fields":{{"path":{{"ref":"Lane{3}","component":"WaypointPath"}},"speed":8}}}},)"
        R"({{"type":"Prowler::TrafficVehicleController","fields":{{"TrafficCarType":"Civilian","TagsToDetect":["Player"],)"
        R"("CarMovment":{{"Speed":8}}}}}}],)"
        R"("children":[{{"name":"Sensor","position":[0,1,4],"components":[)"
        R"({{"type":"BoxCollider","fields":{{"isTrigger":true,"size":[3,2.2,6]}}}}]}}]}})",
        car, x, -90 + lane * 30, lane);
  }
  for (int person = 0; person < kCharacters; ++person) {
    const int x = -95 + (person % 5) * 45;
    const int z = -75 + (person / 5) * 30 + 15;
    objects += fmt::format(
        R"(,{{"name":"Walker{0}","position":[{1},0,{2}],"components":[{{"type":"Animator"}},)"
        R"({{"type":"AIPackage::HumanAI","fields":{{"AI_State":"Patrol","Detection":{{"TagsToDetect":["Player"]}},)"
        R"("Movment":{{"PatrolPath":[{{"ref":"Walker{0}/A"}},{{"ref":"Walker{0}/B"}}]}}}}}}],)"
        R"("children":[{{"name":"A","position":[0,0,8]}},{{"name":"B","position":[12,0,-8]}}]}})",
        person, x, z);
  }
  return R"({"name":"Crowd","objects":[)" + objects + "]}";
}

// Runs scenario lines in the session; the faults they print, empty when all held.
inline std::string RunLines(prowler::console::Session& session, const std::string& lines) {
  std::ostringstream out;
  prowler::console::Interpreter interpreter(session, out);
  interpreter.RunText(lines, "mission-bench", ".");
  return out.str();
}

// Starts story level 1 in the gameplay scene; the faults, empty when it started.
inline std::string StartStoryLevel(prowler::console::Session& session) {
  return RunLines(session,
                  "prefs set int DemoMission 1\nprefs set int MaxStory 0\nset static GameConstants.LEVELNO 0\n"
                  "load GamePlay\nstep 2\nclick Canvas/ObjectiveDLG/StartBtn\nstep\n");
}

// Adds the crowd to the running scene, bakes the floor and sets the cars going; the faults.
inline std::vector<std::string> Populate(platform::Engine& engine) {
  std::vector<std::string> faults;
  auto document =
      platform::SceneDocument::Parse(CrowdText(), "Crowd.scene.json", platform::SceneDocument::Kind::Scene, faults);
  if (!document) return faults;
  platform::SceneLoader loader(engine.registry(), nullptr);
  std::vector<std::unique_ptr<platform::GameObject>> roots;
  if (!loader.BuildScene(document, roots, faults)) return faults;
  std::vector<platform::GameObject*> added;
  for (const auto& root : roots) added.push_back(root.get());
  engine.activeScene().AttachRoots(std::move(roots));
  if (!engine.GetSystem<platform::NavSystem>()->Bake()) faults.push_back("the crowd's floor did not bake");
  for (platform::GameObject* object : added)
    if (auto* car = object->GetComponent<Prowler::TrafficVehicleController>()) car->StartMove();
  return faults;
}

}  // namespace bench
