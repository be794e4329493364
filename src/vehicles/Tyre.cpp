#include "vehicles/Tyre.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Prowler {

platform::GameObject* Tyre::Holder() const {
  if (TyreMeshes.empty() || !TyreMeshes.front()) return nullptr;
  return TyreMeshes.front()->parent();
}

std::string Tyre::StatusKey() const {
  const platform::GameObject* holder = Holder();
  return holder ? "tyreStatus" + holder->name() : std::string();
}

void Tyre::LoadTyreStatus() {
  const std::string key = StatusKey();
  if (key.empty()) return;
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  if (prefs.HasKey(key))
    Status = static_cast<PropStatus>(prefs.GetInt(key, static_cast<int>(Status)));
  else
    SaveTyreStatus();
}

void Tyre::SaveTyreStatus() const {
  const std::string key = StatusKey();
  if (!key.empty()) platform::Engine::Instance().prefs().SetInt(key, static_cast<int>(Status));
}

void Tyre::Register(platform::Registry& r) {
  r.Record<Tyre>("Prowler::Tyre")
      .Field("Status", &Tyre::Status)
      .Field("TyreMeshes", &Tyre::TyreMeshes)
      .Field("TyrePrice", &Tyre::TyrePrice);
}

}  // namespace Prowler
