/*
 * Reaches a character through its registered type and field names instead of its C++ class.
 * FindInParents yields the reference that StateOf and SetTarget take; both resolve it again on
 * every call, so a character that has gone gives none or false.
 */
#include "ai/HumanAIPeer.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "vehicles/RegisteredPeer.h"

namespace AIPackage {

namespace {

[[nodiscard]] Prowler::RegisteredPeer PeerOf(const platform::Ref<platform::Component>& ai) {
  platform::Component* component = ai.Get();
  if (!component) return {};
  return {component, platform::Engine::Instance().registry().TypeOf(*component)};
}

}  // namespace

platform::Ref<platform::Component> HumanAIPeer::FindInParents(platform::GameObject& start) {
  return Prowler::RegisteredPeer::InParents(start, kTypeName).component;
}

std::optional<State> HumanAIPeer::StateOf(const platform::Ref<platform::Component>& ai) {
  const Prowler::RegisteredPeer peer = PeerOf(ai);
  if (!peer) return std::nullopt;
  // The state crosses by enumerator name, not number, so a component whose own enum numbers its
  // states differently still maps to the right State; an unknown name gives none.
  const std::string_view name = peer.EnumFieldName("AI_State");
  const platform::EnumInfo* states = platform::Engine::Instance().registry().FindEnum(typeid(State));
  long long value = 0;
  if (name.empty() || !states || !states->Lookup(name, value)) return std::nullopt;
  return static_cast<State>(value);
}

bool HumanAIPeer::SetTarget(const platform::Ref<platform::Component>& ai, platform::GameObject* target) {
  const Prowler::RegisteredPeer peer = PeerOf(ai);
  return peer && peer.Write("target", platform::Ref<platform::GameObject>(target));
}

}  // namespace AIPackage
