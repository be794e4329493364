/*
 * Sends advert requests by registered names, so the menus need no header of the ads code. Request
 * looks up the type, its static instance, the live component and the placement's enum value in
 * turn, and gives false at the first one it can't find. The SDK check asks the ads service
 * instead, so its answer says nothing about whether a gateway is live.
 */
#include "flow/AdsGateway.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "vehicles/RegisteredPeer.h"

namespace Prowler {

namespace {
constexpr std::string_view kGatewayType = "Prowler::AdsManagerWrapper";
constexpr std::string_view kGatewayInstance = "Instance";
constexpr std::string_view kPlacementEnum = "Prowler::PlaceholderName";

// Calls `method(placement)` on the live gateway; false when there is none or it refused.
bool Request(std::string_view method, std::string_view placement) {
  const platform::Registry& registry = platform::Engine::Instance().registry();
  const platform::TypeInfo* type = registry.Find(kGatewayType);
  const platform::StaticFieldInfo* instance = type ? type->FindStatic(kGatewayInstance) : nullptr;
  if (!instance || !instance->get) return false;
  // Kept in a local because `ref` points into this value.
  const platform::Value held = instance->get();
  const auto* ref = held.As<platform::Ref<platform::Component>>();
  platform::Component* gateway = ref ? ref->Get() : nullptr;
  if (!gateway) return false;
  const platform::Value arguments[] = {RegisteredEnumValue(kPlacementEnum, placement)};
  // A placement name that yields no enum value ends here, before the gateway is called.
  if (arguments[0].isNone()) return false;
  return RegisteredPeer{gateway, registry.TypeOf(*gateway)}.Call(method, arguments);
}
}  // namespace

bool AdsGateway::ShowInterstitial(std::string_view placement) { return Request("ShowInterstitial", placement); }

bool AdsGateway::ShowBanner(std::string_view placement) { return Request("ShowBanner", placement); }

bool AdsGateway::IsSdkInitialized() {
  return platform::Services::Of(platform::Engine::Instance()).ads().IsInitialized();
}

}  // namespace Prowler
