/*
 * Gives the rest of the game access to the scene's gun model marker, looked up anew on each call.
 */
#include "player/GunMesh.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Prowler {

void GunMesh::Register(platform::Registry& r) {
  r.Component<GunMesh>("Prowler::GunMesh").Field("GunMeshRef", &GunMesh::GunMeshRef);
}

GunMesh* GunMesh::Find() { return platform::Engine::Instance().FindObjectOfType<GunMesh>(); }

}  // namespace Prowler
