/*
 * Ties a tyre set's stored ownership to the object that holds its meshes, by passing a key built
 * from that object's name to the stored-status helpers.
 */
#include "vehicles/Tyre.h"

#include "platform/core/Registry.h"
#include "vehicles/StoredStatus.h"

namespace Prowler {

platform::GameObject* Tyre::Holder() const {
  if (TyreMeshes.empty() || !TyreMeshes.front()) return nullptr;
  return TyreMeshes.front()->parent();
}

std::string Tyre::StatusKey() const {
  const platform::GameObject* holder = Holder();
  // A holder named "Sport" gives "tyreStatusSport"; holders with equal names share one status, and
  // renaming one abandons its stored value.
  return holder ? "tyreStatus" + holder->name() : std::string();
}

void Tyre::LoadTyreStatus() { LoadStoredStatus(StatusKey(), Status); }

void Tyre::SaveTyreStatus() const { SaveStoredStatus(StatusKey(), Status); }

void Tyre::Register(platform::Registry& r) {
  r.Record<Tyre>("Prowler::Tyre")
      .Field("Status", &Tyre::Status)
      .Field("TyreMeshes", &Tyre::TyreMeshes)
      .Field("TyrePrice", &Tyre::TyrePrice);
}

}  // namespace Prowler
