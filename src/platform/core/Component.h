#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Collider;
struct Collision;

// Part of a GameObject's behaviour. Every component has an enabled flag; the frame step calls the
// virtual steps of enabled components on shown objects. All steps are optional: a component that
// does not override Update (FixedUpdate, LateUpdate) drops out of that step's list after its first
// turn, so idle components cost nothing per frame.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  [[nodiscard]] GameObject& gameObject() const noexcept { return *owner_; }
  [[nodiscard]] Transform& transform() const noexcept { return owner_->transform(); }
  [[nodiscard]] const std::string& name() const noexcept { return owner_->name(); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return owner_->CompareTag(tag); }

  [[nodiscard]] bool enabled() const noexcept { return enabled_; }
  // Disabling calls OnDisable (when it was running); enabling on a shown object calls OnEnable.
  void SetEnabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const noexcept { return live_; }

  template <class T>
  [[nodiscard]] T* GetComponent() const { return owner_->GetComponent<T>(); }
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
  }
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
  }

  // Timed routines. Starting runs the routine at once up to its first wait. A routine cannot start
  // on a hidden object (logged, empty handle); it stops when the object is hidden or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Scheduled calls in game time; they end with the component or CancelInvoke.
  void Invoke(std::function<void()> call, float delaySeconds);
  void InvokeRepeating(std::function<void()> call, float delaySeconds, float periodSeconds);
  void CancelInvoke();
  [[nodiscard]] bool IsInvoking() const;

  // Lifecycle steps, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { skip_ |= kSkipFixedUpdate; }
  virtual void Update() { skip_ |= kSkipUpdate; }
  virtual void LateUpdate() { skip_ |= kSkipLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A component that does not override a notice is not called for it again after the first one.
  virtual void OnTriggerEnter(Collider&) { unheard_ |= kUnheardTriggerEnter; }
  virtual void OnTriggerStay(Collider&) { unheard_ |= kUnheardTriggerStay; }
  virtual void OnTriggerExit(Collider&) { unheard_ |= kUnheardTriggerExit; }
  virtual void OnCollisionEnter(const Collision&) { unheard_ |= kUnheardCollisionEnter; }
  virtual void OnCollisionStay(const Collision&) { unheard_ |= kUnheardCollisionStay; }
  virtual void OnCollisionExit(const Collision&) { unheard_ |= kUnheardCollisionExit; }

  // Engine bookkeeping.
  static constexpr std::uint8_t kSkipFixedUpdate = 1, kSkipUpdate = 2, kSkipLateUpdate = 4;
  [[nodiscard]] std::uint8_t skippedSteps() const noexcept { return skip_; }
  // Contact notices the component's type does not override (found on the first of each).
  static constexpr std::uint8_t kUnheardTriggerEnter = 1, kUnheardTriggerStay = 2, kUnheardTriggerExit = 4,
                                kUnheardCollisionEnter = 8, kUnheardCollisionStay = 16, kUnheardCollisionExit = 32;
  [[nodiscard]] bool Hears(std::uint8_t notice) const noexcept { return !(unheard_ & notice); }
  [[nodiscard]] bool awoken() const noexcept { return awoken_; }
  [[nodiscard]] bool started() const noexcept { return started_; }
  [[nodiscard]] int priority() const noexcept { return priority_; }
  [[nodiscard]] std::uint64_t sequence() const noexcept { return sequence_; }
  [[nodiscard]] bool IsGone() const noexcept { return IsDestroying() || !owner_; }

 private:
  friend class GameObject;
  friend class Engine;

 public:
  // Lifecycle transitions, driven by GameObject activation and the engine.
  void Wake();
  void GoLive();
  void GoDormant();
  void RunStart();
  void RunDestroy();

 private:
  // Sets live_ and tells the engine's step lists whether the component now runs.
  void SetLive(bool live);

  GameObject* owner_ = nullptr;
  std::vector<RoutinePtr> routines_;
  std::uint64_t sequence_ = 0;
  int priority_ = 0;
  std::uint8_t skip_ = 0;
  std::uint8_t unheard_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
};

}  // namespace platform
