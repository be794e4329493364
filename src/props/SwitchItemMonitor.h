#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A display that shows one of its first three items at a time and moves to the next on request.
class SwitchItemMonitor : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr int kShownItems = 3;  // the display cycles among items 0..2 whatever the list holds

  std::vector<platform::Ref<platform::GameObject>> items;  // at least three

  // Shows the next of items 0..2, back to 0 after 2.
  void ChangeItem();

 protected:
  void Start() override;

 private:
  void ShowCurrentItem() const;

  int currentItem = 0;  // index into items, 0..2
};

}  // namespace Prowler
