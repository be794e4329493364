/*
 * Keeps at most one item of a list active, stepping through the first three in a loop; Start and
 * ChangeItem both redraw through ShowCurrentItem.
 */
#include "props/SwitchItemMonitor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace Prowler {

void SwitchItemMonitor::Register(platform::Registry& r) {
  r.Component<SwitchItemMonitor>("Prowler::SwitchItemMonitor")
      .Field("items", &SwitchItemMonitor::items)
      .Method("ChangeItem", &SwitchItemMonitor::ChangeItem);
}

void SwitchItemMonitor::Start() { ShowCurrentItem(); }

void SwitchItemMonitor::ChangeItem() {
  // The remainder wraps the index: 1 becomes 2, and 2 becomes (2 + 1) % 3 = 0.
  currentItem = (currentItem + 1) % kShownItems;
  ShowCurrentItem();
}

// A list shorter than three simply shows nothing for the missing entries.
void SwitchItemMonitor::ShowCurrentItem() const {
  // Hides the whole list first, entries past the third included.
  for (const platform::Ref<platform::GameObject>& item : items)
    if (item) item->SetActive(false);
  if (static_cast<std::size_t>(currentItem) < items.size())
    if (platform::GameObject* current = items[static_cast<std::size_t>(currentItem)].Get()) current->SetActive(true);
}

}  // namespace Prowler
