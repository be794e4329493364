#pragma once

#include <string>
#include <typeindex>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace Kestrel {

namespace detail {
// The name of the object created to hold a new instance of a component type: its registered
// short name ("FbAnalytics"), or the compiler's name for a type that is not registered.
[[nodiscard]] std::string SingletonObjectName(std::type_index type);
}  // namespace detail

// What the singleton bases share: the class-wide `instance` of T (one per T), `Instance()` that
// finds or creates it, and a creation step that applies the base's rule before T's own step.
// `Base` is the component class the family member derives from.
template <class T, class Base>
class SingletonBase : public Base {
 public:
  static inline platform::Ref<T> instance;

  // The live instance: the registered one, else any T on a shown object (which becomes the
  // registered one), else a T on a new object named after T, whose creation step runs at once.
  [[nodiscard]] static T& Instance();

  static void ResetInstance() noexcept { instance.Reset(); }

 protected:
  // T's own creation step. It runs after the base's rule, except on a duplicate that the rule
  // has destroyed: a duplicate starts nothing.
  virtual void OnAwake() {}

  // The rule of the singletons that live for the run: a duplicate destroys its own object;
  // the first one registers and survives scene loads. False for a duplicate.
  bool EnrollForTheRun() {
    if (instance) {
      platform::Engine::Instance().Destroy(this->gameObject());
      return false;
    }
    instance = static_cast<T*>(this);
    platform::Engine::Instance().DontDestroyOnLoad(this->gameObject());
    return true;
  }

  // The rule of the scene singletons: register when no instance is live; stay either way.
  bool EnrollIfVacant() {
    if (!instance) instance = static_cast<T*>(this);
    return true;
  }

 private:
  // The base's rule; false when this component is a duplicate on its way out.
  virtual bool Enroll() = 0;

  void Awake() final {
    if (Enroll()) OnAwake();
  }
};

template <class T, class Base>
T& SingletonBase<T, Base>::Instance() {
  if (T* live = instance.Get()) return *live;
  platform::Engine& engine = platform::Engine::Instance();
  if (T* found = engine.FindObjectOfType<T>()) {
    instance = found;
    return *found;
  }
  platform::GameObject& holder = engine.CreateObject(detail::SingletonObjectName(typeid(T)));
  T& created = holder.AddComponent<T>();
  instance = &created;
  return created;
}

}  // namespace Kestrel
