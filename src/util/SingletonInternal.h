#pragma once

#include "platform/core/Component.h"

namespace Kestrel {

// Base of a component whose first live instance derived code reaches through `instance`; no
// access operation, nothing destroyed, nothing kept across scene loads. T's creation step is
// OnAwake.
template <class T>
class SingletonInternal : public platform::Component {
 public:
  static void ResetInstance() noexcept { instance.Reset(); }

 protected:
  static inline platform::Ref<T> instance;

  virtual void OnAwake() {}

 private:
  void Awake() final {
    if (!instance) instance = static_cast<T*>(this);
    OnAwake();
  }
};

}  // namespace Kestrel
