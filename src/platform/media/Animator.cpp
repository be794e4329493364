/*
 * Keeps a table of named, typed parameters and plays a clip at a scaled game speed. The typed
 * setters and getters all go through Set and Get, which hold each value as a double next to its
 * type. The first set of a name creates the parameter and fixes its type for later calls. Playback
 * takes its inputs from the clip and speed fields, which Update reads every time it runs.
 */
#include "platform/media/Animator.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <string>

#include "platform/core/Engine.h"

namespace platform {

namespace {
const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

// The double that the float's shortest text names, so that 0.1f reads back as 0.1.
double AsShortestDouble(float value) {
  const std::string text = fmt::format("{}", value);
  // Widening 0.1f directly would give about 0.10000000149, while parsing its text "0.1" gives the
  // double 0.1. The widened value stays as the result if the text cannot be parsed.
  double out = value;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

// A trigger can be read as a bool, but not a bool as a trigger, and an int is not readable as a
// float.
bool ReadsAs(AnimatorParameterType actual, AnimatorParameterType wanted) {
  return actual == wanted ||
         (wanted == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger);
}
}  // namespace

void Animator::Register(Registry& r) {
  r.Component<Animator>("Animator")
      .Field("speed", &Animator::speed)
      .Field("clip", &Animator::clip)
      .Field("headBone", &Animator::headBone)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("GetBool", &Animator::GetBool)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("GetFloat", &Animator::GetFloat);
}

void Animator::Set(const std::string& name, AnimatorParameterType type, double value) {
  // Leaves an existing parameter untouched, so its type can be checked before the value is
  // overwritten. After SetInteger stores 3, SetFloat on the same name logs a warning and the 3
  // stays.
  auto [it, added] = params_.try_emplace(name, Param{type, value});
  if (added) return;
  if (it->second.type != type) {
    Debug::LogWarning(fmt::format("Animator on \"{}\": parameter \"{}\" is a {}, not a {}",
                                  gameObject().Path(), name, TypeName(it->second.type), TypeName(type)));
    return;
  }
  it->second.value = value;
}

// Unlike Set, a type mismatch is silent here: it reads as 0, or false through GetBool, just like
// an unknown name.
double Animator::Get(const std::string& name, AnimatorParameterType type) const {
  auto it = params_.find(name);
  return it != params_.end() && ReadsAs(it->second.type, type) ? it->second.value : 0.0;
}

void Animator::SetBool(const std::string& name, bool value) {
  Set(name, AnimatorParameterType::Bool, value ? 1.0 : 0.0);
}
// A double holds every 32-bit int exactly, so GetInteger gets back the number stored here.
void Animator::SetInteger(const std::string& name, int value) {
  Set(name, AnimatorParameterType::Int, value);
}
void Animator::SetFloat(const std::string& name, float value) {
  Set(name, AnimatorParameterType::Float, value);
}
void Animator::SetTrigger(const std::string& name) { Set(name, AnimatorParameterType::Trigger, 1.0); }
// Resetting a name that was never set still creates the trigger, with value 0.
void Animator::ResetTrigger(const std::string& name) { Set(name, AnimatorParameterType::Trigger, 0.0); }

bool Animator::GetBool(const std::string& name) const {
  return Get(name, AnimatorParameterType::Bool) != 0.0;
}
int Animator::GetInteger(const std::string& name) const {
  return static_cast<int>(Get(name, AnimatorParameterType::Int));
}
float Animator::GetFloat(const std::string& name) const {
  return static_cast<float>(Get(name, AnimatorParameterType::Float));
}

// An unknown name gives nullopt, so callers can tell it from a parameter whose value is 0 or
// false, which Get cannot show.
std::optional<Value> Animator::Parameter(std::string_view name) const {
  auto it = params_.find(name);
  if (it == params_.end()) return std::nullopt;
  const Param& p = it->second;
  switch (p.type) {
    case AnimatorParameterType::Int: return Value(static_cast<long long>(p.value));
    case AnimatorParameterType::Float: return Value(AsShortestDouble(static_cast<float>(p.value)));
    case AnimatorParameterType::Bool:
    // Both kinds leave the switch for the shared return below and come out as a bool.
    case AnimatorParameterType::Trigger: break;
  }
  return Value(p.value != 0.0);
}

std::optional<AnimatorParameterType> Animator::ParameterType(std::string_view name) const {
  auto it = params_.find(name);
  if (it == params_.end()) return std::nullopt;
  return it->second.type;
}

std::vector<std::string> Animator::ParameterNames() const {
  std::vector<std::string> names;
  names.reserve(params_.size());
  for (const auto& [name, param] : params_) names.push_back(name);
  return names;
}

// Null when headBone yields no object, so callers must check the result.
Transform* Animator::HeadBone() const {
  GameObject* head = headBone.Get();
  return head ? &head->transform() : nullptr;
}

// The clip is handed over even when it is null, here and in Update; Animation::Play stops short of
// that.
void Animator::OnEnable() { player_.Play(clip); }

void Animator::Update() {
  // Catches a clip field assigned since the last update. Switching before Advance gives this
  // frame's time to the new clip.
  if (player_.clip() != clip) player_.Play(clip);
  // A negative speed counts as 0, so the clip stands still instead of running backwards. At speed
  // 2, a 0.02 s frame advances it by 0.04 s.
  player_.Advance(static_cast<double>(Time::deltaTime()) * std::max(0.0f, speed), gameObject());
}

}  // namespace platform
