/*
 * Registers the probe and its early variant under the names of their fields and methods, and turns
 * the calls they receive into log lines. The waits run as routines: the call starts one and
 * returns at once, and the line is written when the wait is over.
 */
#include "platform/core/DebugProbe.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

void DebugProbe::Register(Registry& registry) {
  registry.Component<DebugProbe>("DebugProbe")
      .Field("label", &DebugProbe::label)
      .Field("logLifecycle", &DebugProbe::logLifecycle)
      .Method("WaitSeconds", &DebugProbe::WaitSeconds)
      .Method("WaitRealtime", &DebugProbe::WaitRealtime)
      .Method("WaitFrames", &DebugProbe::WaitFrames)
      .Method("SetTimeScale", &DebugProbe::SetTimeScale)
      .Method("Ping", &DebugProbe::Ping)
      .Method("Say", &DebugProbe::Say)
      .Method("DestroySelf", &DebugProbe::DestroySelf);
  registry.Component<DebugProbeEarly>("DebugProbeEarly").Base<DebugProbe>().Priority(DebugProbeEarly::kPriority);
}

// The platform:: prefix is needed: inside the class the bare name finds this method, not the free
// function that makes the wait.
void DebugProbe::WaitSeconds(float seconds) { StartRoutine(NoteWhenDone(platform::WaitSeconds(seconds))); }
void DebugProbe::WaitRealtime(float seconds) { StartRoutine(NoteWhenDone(platform::WaitRealtime(seconds))); }
void DebugProbe::WaitFrames(int frames) { StartRoutine(NoteAfterFrames(frames)); }

void DebugProbe::SetTimeScale(float scale) { Time::SetTimeScale(scale); }
void DebugProbe::Ping() const { Note("Ping"); }
void DebugProbe::Say(std::string text) const { Note(fmt::format("Say {}", text)); }

void DebugProbe::DestroySelf(float delaySeconds) { Engine::Instance().Destroy(gameObject(), delaySeconds); }

void DebugProbe::Note(std::string_view what) const {
  Debug::Logf("{}: {}", label.empty() ? name() : label, what);
}

// The wait is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle after the first suspension.
template <class Wait>
Routine DebugProbe::NoteWhenDone(Wait wait) {
  co_await wait;
  Note("waited");
}

Routine DebugProbe::NoteAfterFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  Note("waited");
}

}  // namespace platform
