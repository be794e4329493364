/*
 * Describes the garage's three plain data structs to the registry, so that their members can be
 * reached by field name.
 */
#include "vehicles/GarageRecords.h"

#include "platform/core/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Prowler {

void RegisterGarageRecords(platform::Registry& r) {
  r.Record<UpgradeUIElements>("Prowler::UpgradeUIElements")
      .Field("nextValText", &UpgradeUIElements::nextValText)
      .Field("currentValIMG", &UpgradeUIElements::currentValIMG)
      .Field("nextValIMG", &UpgradeUIElements::nextValIMG);
  // The three lists run in parallel, so entry 2 of ItemButtons, LockIMG and EquipedIMG all concern
  // item 2.
  r.Record<PanelUI>("Prowler::PanelUI")
      .Field("ItemButtons", &PanelUI::ItemButtons)
      .Field("LockIMG", &PanelUI::LockIMG)
      .Field("EquipedIMG", &PanelUI::EquipedIMG);
  r.Record<CarPoints>("Prowler::CarPoints")
      .Field("carFixPoint", &CarPoints::carFixPoint)
      .Field("carTyreFixPoint", &CarPoints::carTyreFixPoint)
      .Field("carLightFixPoint", &CarPoints::carLightFixPoint);
}

}  // namespace Prowler
