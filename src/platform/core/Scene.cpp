/*
 * Owns a scene's root objects and looks objects up by name or by path. Roots enter the list before
 * they are attached, so code run by attaching can already find them. Both lookups skip objects
 * that are being destroyed.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

// Defined here because destroying the roots needs the complete GameObject type.
Scene::~Scene() = default;

void Scene::AttachRoots(std::vector<std::unique_ptr<GameObject>> roots) {
  std::vector<GameObject*> attached;
  for (auto& root : roots) {
    attached.push_back(root.get());
    roots_.push_back(std::move(root));
  }
  GameObject::AttachTrees(attached, this, persistent_);
}

GameObject& Scene::AttachRoot(std::unique_ptr<GameObject> root) {
  GameObject& attached = *root;
  roots_.push_back(std::move(root));
  attached.AttachToScene(this, persistent_);
  return attached;
}

// Gives null if the object is not a root of this scene; the other roots keep their order.
std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> released = std::move(*it);
  roots_.erase(it);
  return released;
}

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& r : roots_)
    if (r->name() == name && !r->IsDestroying()) return r.get();
  return nullptr;
}

// For "Canvas/TimerTxt", FindRoot gets "Canvas", then the loop looks for "TimerTxt" among its
// children. The first match is followed at each level, without trying a later namesake.
GameObject* Scene::FindPath(std::string_view path) const {
  auto slash = path.find('/');
  GameObject* current = FindRoot(path.substr(0, slash));
  while (current && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    GameObject* next = nullptr;
    for (const auto& child : current->children())
      if (child->name() == part && !child->IsDestroying()) {
        next = child.get();
        break;
      }
    current = next;
  }
  return current;
}

}  // namespace platform
