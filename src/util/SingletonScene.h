#pragma once

#include "util/Singleton.h"

namespace Kestrel {

// Base of a component that exists once per scene: it shares Singleton<T>'s `instance` and
// `Instance()`, but registers only when no instance is live, destroys nothing and dies with its
// scene, after which the next T created registers.
template <class T>
class SingletonScene : public Singleton<T> {
 private:
  bool Enroll() override { return this->EnrollIfVacant(); }
};

}  // namespace Kestrel
