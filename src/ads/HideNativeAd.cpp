#include "ads/HideNativeAd.h"

#include "ads/AdsManagerWrapper.h"
#include "platform/core/TypeBuilder.h"

namespace Prowler {

namespace {
constexpr float kFirstHide = 0.1f;   // seconds after the object is shown
constexpr float kHidePeriod = 0.5f;  // seconds
constexpr int kHidesPerRun = 20;
}  // namespace

void HideNativeAd::Register(platform::Registry& r) {
  r.Component<HideNativeAd>("Prowler::HideNativeAd")
      .Field("counter", &HideNativeAd::counter)
      .Field("index", &HideNativeAd::index)
      .Method("HideNativeNow", &HideNativeAd::HideNativeNow);
}

void HideNativeAd::OnEnable() {
  // Scheduled calls outlive a hidden object: a repetition left from an earlier showing is
  // replaced, so the requests never come at twice the rate.
  CancelInvoke();
  InvokeRepeating([this] { HideNativeNow(); }, kFirstHide, kHidePeriod);
}

void HideNativeAd::HideNativeNow() {
  ++counter;
  if (platform::AdService* sdk = AdsManagerWrapper::Sdk()) sdk->HideNative();
  if (counter % kHidesPerRun == 0) CancelInvoke();
}

}  // namespace Prowler
