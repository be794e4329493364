#pragma once

#include "ads/PlaceholderName.h"
#include "platform/core/Component.h"

namespace platform {
class Image;
class Registry;
}  // namespace platform

namespace Prowler {

// How an icon advert draws attention.
enum class IconAnimationType : int { NONE = 0, SHAKE = 1, PULSE = 2 };

// Marks a screen area where the SDK draws an icon advert while the object is shown. The image on
// the object only marks the slot while the scene is edited and is removed when it is first shown.
class IconAdsWrapper : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  PlaceholderName placeholderName = PlaceholderName::Default;
  IconAnimationType animationType = IconAnimationType::NONE;
  bool isAnimationInfinite = false;
  platform::Ref<platform::Image> TestImg;  // the slot's placeholder picture, destroyed when shown

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Prowler
