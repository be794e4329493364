#pragma once

#include "util/ROL.h"
#include "util/SingletonBase.h"

namespace Kestrel {

// Singleton's rule on the ROL base, with an `instance` of its own: the first T created
// registers and survives scene loads; any later one destroys its own object.
template <class T>
class SingletonPro : public SingletonBase<T, ROL> {
 private:
  bool Enroll() override { return this->EnrollForTheRun(); }
};

}  // namespace Kestrel
