#include "ads/RemoteValues.h"

#include "platform/core/Engine.h"

namespace Prowler {

platform::DateTime RemoteValues::Time1ForAds;

void RemoteValues::Register(platform::Registry& r) {
  r.Class<RemoteValues>("Prowler::RemoteValues").StaticMethod("setTime1ForAds", &RemoteValues::setTime1ForAds);
}

void RemoteValues::ResetStatics() { Time1ForAds = platform::DateTime{}; }

void RemoteValues::setTime1ForAds() { Time1ForAds = platform::Engine::Instance().clock().NowUtc(); }

}  // namespace Prowler
