#pragma once

#include "util/SingletonBase.h"

namespace Kestrel {

// Base of a component that exists once for the whole run (T derives from Singleton<T>). The
// first T created registers as `instance` and survives scene loads; any later one destroys its
// own object. `Instance()` creates a T when there is none. T's creation step is OnAwake.
template <class T>
class Singleton : public SingletonBase<T, platform::Component> {
 private:
  bool Enroll() override { return this->EnrollForTheRun(); }
};

}  // namespace Kestrel
