#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Value.h"
#include "platform/media/AnimationClip.h"
#include "platform/media/ClipPlayer.h"

namespace platform {

class Registry;

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

// An animation controller as the game drives it: named parameters (bool, int, float, trigger)
// and a playback speed. A parameter comes into being with its first set, which fixes its type;
// setting it as another type is a warning and changes nothing. Reading a parameter that does not
// exist gives false or 0. A trigger stays set until ResetTrigger.
//
// The current state's clip, when set, plays at `speed` in game time, from its start each time the
// animator is enabled, and sends its animation events to the object as messages. A disabled
// animator is frozen; its parameters can still be set.
class Animator : public Component {
 public:
  static void Register(Registry& registry);

  float speed = 1.0f;                   // playback rate; 0 holds, negative counts as 0
  std::shared_ptr<AnimationClip> clip;  // the current state's clip; changing it plays the new one
  Ref<GameObject> headBone;             // the head of a humanoid rig, when there is one

  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Triggers read as bools: set or not.
  [[nodiscard]] bool GetBool(const std::string& name) const;
  [[nodiscard]] int GetInteger(const std::string& name) const;
  [[nodiscard]] float GetFloat(const std::string& name) const;

  // The value of any parameter (bools and triggers as bool, ints as int, floats as float), or
  // nothing when it does not exist.
  [[nodiscard]] std::optional<Value> Parameter(std::string_view name) const;
  [[nodiscard]] std::optional<AnimatorParameterType> ParameterType(std::string_view name) const;
  [[nodiscard]] std::vector<std::string> ParameterNames() const;

  // The head bone's transform; null when the rig has none.
  [[nodiscard]] Transform* HeadBone() const;
  // Seconds into the current state's clip.
  [[nodiscard]] float stateTime() const noexcept { return static_cast<float>(player_.time()); }

  void OnEnable() override;
  void Update() override;

 private:
  struct Param {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double value = 0.0;  // bools and triggers 0 or 1
  };

  void Set(const std::string& name, AnimatorParameterType type, double value);
  // The value when the parameter exists and reads as `type`, else 0.
  [[nodiscard]] double Get(const std::string& name, AnimatorParameterType type) const;

  std::map<std::string, Param, std::less<>> params_;
  ClipPlayer player_;
};

}  // namespace platform
