/*
 * Asks the SDK for an icon advert on this object while it is enabled and takes it down on disable.
 * Both requests name the same game object, which is what pairs the removal with the icon; without
 * an SDK neither is made.
 */
#include "ads/IconAdsWrapper.h"

#include "ads/AdsManagerWrapper.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace Prowler {

namespace {

// Translates the scene's animation setting into the SDK's own type. NONE and a number outside the
// list, such as 7, both leave the switch and end as no animation.
platform::IconAnimation SdkAnimation(IconAnimationType type) noexcept {
  switch (type) {
    case IconAnimationType::SHAKE: return platform::IconAnimation::Shake;
    case IconAnimationType::PULSE: return platform::IconAnimation::Pulse;
    case IconAnimationType::NONE: break;
  }
  return platform::IconAnimation::None;
}

}  // namespace

void IconAdsWrapper::Register(platform::Registry& r) {
  r.Enum<IconAnimationType>("Prowler::IconAnimationType", {{"NONE", IconAnimationType::NONE},
                                                           {"SHAKE", IconAnimationType::SHAKE},
                                                           {"PULSE", IconAnimationType::PULSE}});
  r.Component<IconAdsWrapper>("Prowler::IconAdsWrapper")
      .Field("placeholderName", &IconAdsWrapper::placeholderName)
      .Field("animationType", &IconAdsWrapper::animationType)
      .Field("isAnimationInfinite", &IconAdsWrapper::isAnimationInfinite)
      .Field("TestImg", &IconAdsWrapper::TestImg);
}

void IconAdsWrapper::OnEnable() {
  // The lookup replaces whatever the field held, and it runs on every showing, so an object
  // without an image passes straight on to the icon request.
  TestImg = GetComponent<platform::Image>();
  if (TestImg) platform::Engine::Instance().Destroy(*TestImg);
  if (platform::AdService* sdk = AdsManagerWrapper::Sdk())
    sdk->ShowIcon(gameObject(), PlacementName(placeholderName), SdkAnimation(animationType), isAnimationInfinite);
}

void IconAdsWrapper::OnDisable() {
  if (platform::AdService* sdk = AdsManagerWrapper::Sdk()) sdk->DestroyIcon(gameObject());
}

}  // namespace Prowler
