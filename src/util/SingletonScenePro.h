#pragma once

#include "util/SingletonPro.h"

namespace Kestrel {

// SingletonScene's rule over SingletonPro<T>'s `instance`: registers only when no instance is
// live, destroys nothing, dies with its scene.
template <class T>
class SingletonScenePro : public SingletonPro<T> {
 private:
  bool Enroll() override { return this->EnrollIfVacant(); }
};

}  // namespace Kestrel
