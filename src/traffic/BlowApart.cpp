#include "traffic/BlowApart.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Prowler {

namespace {

constexpr float kBlastForce = 1000.0f;  // N at the blast's centre
constexpr float kBlastRadius = 50.0f;   // m
constexpr float kMinLift = 5.0f;        // m the blast centre is lowered by, drawn per part
constexpr float kMaxLift = 15.2f;

// The part's own body, made dynamic so that the blast moves it.
platform::RigidBody& LooseBody(platform::GameObject& part) {
  platform::RigidBody* body = part.GetComponent<platform::RigidBody>();
  if (!body) body = &part.AddComponent<platform::RigidBody>();
  body->isKinematic = false;
  return *body;
}

}  // namespace

void BlowApart(platform::GameObject& car, const std::vector<platform::Ref<platform::Renderer>>& parts,
               const std::shared_ptr<platform::Material>& wreckMaterial) {
  platform::Engine& engine = platform::Engine::Instance();
  for (platform::Collider* volume : car.GetComponents<platform::Collider>()) engine.Destroy(*volume);
  const glm::vec3 blastCentre = car.transform().position();
  for (const platform::Ref<platform::Renderer>& ref : parts) {
    platform::Renderer* part = ref.Get();
    if (!part) continue;
    LooseBody(part->gameObject())
        .AddExplosionForce(kBlastForce, blastCentre, kBlastRadius, engine.random().Range(kMinLift, kMaxLift));
    if (wreckMaterial) part->SetMaterial(wreckMaterial);
    platform::Debug::Log("Force Added : " + part->name());
  }
}

}  // namespace Prowler
