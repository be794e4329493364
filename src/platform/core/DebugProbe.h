#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {

class Registry;

// A designer's diagnostics tool. Put on an object, it shows in the debug log what reaches it: the
// lifecycle steps (when logLifecycle is set), messages and hook calls (Ping, Say), and the end of
// waits started from a hook or the console. Every line reads "NAME: WHAT", NAME being `label`, or
// the object's name when the label is empty.
class DebugProbe : public Component {
 public:
  static void Register(Registry& registry);

  std::string label;          // name in log lines; empty: the object's name
  bool logLifecycle = false;  // log every lifecycle step received ("NAME: Awake", "NAME: Update", ...)

  // Each starts a routine that logs "NAME: waited" when its wait ends.
  void WaitSeconds(float seconds);   // game time: stops while the time scale is 0
  void WaitRealtime(float seconds);  // unscaled time
  void WaitFrames(int frames);       // that many frame steps; 0 or less logs at once

  void SetTimeScale(float scale);
  void Ping() const;                 // logs "NAME: Ping"
  void Say(std::string text) const;  // logs "NAME: Say TEXT"
  // Destroys the probe's object at the end of the frame, after `delaySeconds` of game time.
  void DestroySelf(float delaySeconds);

 private:
  void Awake() override { NoteStep("Awake"); }
  void OnEnable() override { NoteStep("OnEnable"); }
  void Start() override { NoteStep("Start"); }
  void FixedUpdate() override { NoteStep("FixedUpdate"); }
  void Update() override { NoteStep("Update"); }
  void LateUpdate() override { NoteStep("LateUpdate"); }
  void OnDisable() override { NoteStep("OnDisable"); }
  void OnDestroy() override { NoteStep("OnDestroy"); }

  void NoteStep(std::string_view step) const {
    if (logLifecycle) Note(step);
  }
  void Note(std::string_view what) const;
  template <class Wait>
  Routine NoteWhenDone(Wait wait);
  Routine NoteAfterFrames(int frames);
};

// The same probe at execution priority -10: beside plain probes (priority 0) it runs first in
// every step, wherever it stands in the scene.
class DebugProbeEarly : public DebugProbe {
 public:
  static constexpr int kPriority = -10;
};

}  // namespace platform
