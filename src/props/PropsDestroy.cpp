/*
 * Blows a prop into thrown pieces and removes it after a delay. Destroy() takes off the prop's own
 * colliders, gives each mesh a box, a body and an impulse, then spawns the explosion, announces
 * the kill and schedules the removal. The wreck material is fetched once in Start(), the explosion
 * only at the blast, both from the shared DestroyedMat instance. Without that instance or a
 * GameManager the steps that need them are skipped and the rest still runs.
 */
#include "props/PropsDestroy.h"

#include <string>

#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/media/Renderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "traffic/DestroyedMat.h"

namespace Prowler {

namespace {

const platform::Color kBannerColour{0.0f, 1.0f, 0.0f, 1.0f};  // green

// The piece's body: the one it has, or a new one. A second blow-up reuses the first one's.
platform::RigidBody& BodyOf(platform::GameObject& piece) {
  platform::RigidBody* body = piece.GetComponent<platform::RigidBody>();
  if (!body) body = &piece.AddComponent<platform::RigidBody>();
  // A kinematic body ignores forces, so the impulse would not move it.
  body->isKinematic = false;
  return *body;
}

// A solid box around the piece's mesh, unless it has one already.
void GiveBoxVolume(platform::Renderer& piece) {
  platform::GameObject& object = piece.gameObject();
  // Only a solid box counts: a trigger box stops nothing, so a piece with just that still gets a
  // new one.
  for (const platform::BoxCollider* box : object.GetComponents<platform::BoxCollider>())
    if (!box->isTrigger) return;
  auto& box = object.AddComponent<platform::BoxCollider>();
  box.size = piece.boundsSize;
  box.center = piece.boundsCenter;
}

}  // namespace

void PropsDestroy::Register(platform::Registry& r) {
  r.Component<PropsDestroy>("Prowler::PropsDestroy")
      .Field("DestroyedMatScript", &PropsDestroy::DestroyedMatScript)
      .Field("Cardestroyed", &PropsDestroy::Cardestroyed)
      .Field("Meshes", &PropsDestroy::Meshes)
      .Field("Factor", &PropsDestroy::Factor)
      .Field("DestroyedMaterial", &PropsDestroy::DestroyedMaterial)
      .Method("Destroy", &PropsDestroy::Destroy);
}

void PropsDestroy::Start() {
  // Without a holder the material already set on the component stays in use.
  if (const DestroyedMat* holder = DestroyedMat::instance.Get()) DestroyedMaterial = holder->DestroyedMaterial;
}

void PropsDestroy::Destroy() {
  Cardestroyed = true;
  // The prop's own colliders go first, since the loosened pieces would otherwise collide with the
  // hull around them.
  RemoveOwnVolumes();
  for (const platform::Ref<platform::Renderer>& piece : Meshes)
    if (platform::Renderer* renderer = piece.Get()) LoosenPiece(*renderer);
  SpawnExplosion();
  platform::Engine& engine = platform::Engine::Instance();
  if (GameManager* manager = engine.FindObjectOfType<GameManager>())
    manager->ShowKilledText(std::string(kBannerText), kBannerColour);
  engine.Destroy(gameObject(), kRemoveDelay);
}

void PropsDestroy::RemoveOwnVolumes() {
  platform::Engine& engine = platform::Engine::Instance();
  for (platform::Collider* volume : gameObject().GetComponents<platform::Collider>()) engine.Destroy(*volume);
}

void PropsDestroy::LoosenPiece(platform::Renderer& piece) {
  platform::Random& random = platform::Engine::Instance().random();
  // Separate statements fix the order of the draws, which C++ leaves open between function
  // arguments. y is never negative, so with a positive Factor no piece is thrown downward: 10 and
  // (0.5, 1, -0.2) give an impulse of (5, 10, -2).
  const float x = random.Range(-1.0f, 1.0f);
  const float y = random.Range(0.0f, 1.0f);
  const float z = random.Range(-1.0f, 1.0f);
  GiveBoxVolume(piece);
  BodyOf(piece.gameObject()).AddForce(static_cast<float>(Factor) * glm::vec3(x, y, z), platform::ForceMode::Impulse);
  if (DestroyedMaterial) piece.SetMaterial(DestroyedMaterial);
  platform::Debug::Log("Force Added : " + piece.gameObject().name());
}

void PropsDestroy::SpawnExplosion() const {
  const DestroyedMat* holder = DestroyedMat::instance.Get();
  if (!holder || !holder->Explsoion) return;
  platform::Engine::Instance().Instantiate(*holder->Explsoion, transform().position(), transform().rotation());
}

}  // namespace Prowler
