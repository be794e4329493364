/*
 * Gathers the media components' registrations into one call by running each type's own Register on
 * the same registry; a new media component needs a line here to be included.
 */
#include "platform/media/MediaTypes.h"

#include "platform/core/Registry.h"
#include "platform/media/Animation.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/LightSource.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleEffect.h"
#include "platform/media/Renderer.h"
#include "platform/media/ShotEffect.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace platform {

void RegisterMediaTypes(Registry& registry) {
  AudioSource::Register(registry);
  Animator::Register(registry);
  Animation::Register(registry);
  // Renderer goes in ahead of MeshRenderer, which names it as its base.
  Renderer::Register(registry);
  MeshRenderer::Register(registry);
  SkinnedMeshRenderer::Register(registry);
  LightSource::Register(registry);
  ParticleEffect::Register(registry);
  ShotEffect::Register(registry);
  Camera::Register(registry);
}

}  // namespace platform
