#pragma once

#include <memory>
#include <type_traits>

namespace platform {

class Object;

// Shared by an object and every Ref to it; the object clears it when it is destroyed, so a Ref
// can tell a live target from a dead one without owning it.
struct ObjectAnchor {
  Object* target = nullptr;
};

// Base of everything the engine owns and others refer to through Refs (objects and components).
class Object {
 public:
  Object() : anchor_(std::make_shared<ObjectAnchor>(ObjectAnchor{this})) {}
  virtual ~Object() { anchor_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] const std::shared_ptr<ObjectAnchor>& Anchor() const noexcept { return anchor_; }

  // True once Destroy has been requested and its moment has come (queued for the end of frame).
  [[nodiscard]] bool IsDestroying() const noexcept { return destroying_; }
  void MarkDestroying() noexcept { destroying_ = true; }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
  bool destroying_ = false;
};

// A non-owning handle to an engine object. It reads as empty once its target is destroyed, so
// "is it set" and "is it still alive" are the same test.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
  Ref(T* target) : target_(target) {  // NOLINT: implicit, like a pointer
    if (target) anchor_ = static_cast<const Object*>(target)->Anchor();
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT: implicit, like a pointer
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : anchor_(other.AnchorPtr()), target_(other.Raw()) {}  // NOLINT

  [[nodiscard]] T* Get() const noexcept { return anchor_ && anchor_->target ? target_ : nullptr; }
  T* operator->() const noexcept { return Get(); }
  T& operator*() const noexcept { return *Get(); }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  void Reset() noexcept { anchor_.reset(), target_ = nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }

  [[nodiscard]] const std::shared_ptr<ObjectAnchor>& AnchorPtr() const noexcept { return anchor_; }
  [[nodiscard]] T* Raw() const noexcept { return target_; }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
  T* target_ = nullptr;
};

}  // namespace platform
