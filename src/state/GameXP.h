#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// The XP widget: a bar filled by the XP within the current level (100 XP per level), the level
// label and the value label. It follows the XP of the run and, when the computed level exceeds
// the level it showed at start, asks the level-up message among its parent's children to show.
class GameXP : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Image> XP;
  platform::Ref<platform::Label> LVLTxt;
  platform::Ref<platform::Label> ValTxt;
  int tempxp = 0;        // the XP shown
  int currentLevel = 1;  // the level computed from tempxp
  int maxLevel = 0;      // the highest level shown so far

  // Redraws the widget from tempxp.
  void SetXP();

 protected:
  void Start() override;
  void Update() override;

 private:
  void AnnounceLevelUp();
};

}  // namespace Prowler
