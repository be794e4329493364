#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Component;
class Scene;
struct TypeInfo;

// A node of the scene: name, tag, layer, active flag, placement, ordered components and children.
// It owns its children and components; everyone else holds Refs. A tree built from code or a
// template is "detached" (no scene) until it is attached, and only then do its components wake.
class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const noexcept { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
  [[nodiscard]] int layer() const noexcept { return layer_; }
  void SetLayer(int layer);

  [[nodiscard]] Transform& transform() noexcept { return transform_; }
  [[nodiscard]] const Transform& transform() const noexcept { return transform_; }

  // Its own active flag, and whether it is shown (it and every parent active, in a scene).
  [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const noexcept { return shown_; }
  void SetActive(bool active);

  [[nodiscard]] bool persistent() const noexcept { return persistent_; }
  [[nodiscard]] Scene* scene() const noexcept { return scene_; }

  // Hierarchy. Children are owned; the parent pointer is a plain back link.
  [[nodiscard]] GameObject* parent() const noexcept { return parent_; }
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const noexcept {
    return children_;
  }
  // A new empty child, attached and woken at once when this object is in a scene.
  GameObject& CreateChild(std::string name, int layer = 0);
  // Takes ownership of a detached tree as the last child (or at index).
  GameObject& AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
  // Hands over ownership of a direct child, leaving it detached (no scene).
  std::unique_ptr<GameObject> ReleaseChild(GameObject& child);
  // Path of names from the scene root, "Canvas/TimerTxt".
  [[nodiscard]] std::string Path() const;

  // Components.
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept {
    return components_;
  }
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  // Adds a component; on a shown object its Awake and OnEnable run at once.
  Component& AddComponent(std::unique_ptr<Component> component);
  // Adds a component of a registered type by its TypeInfo (scene loading, console).
  Component& AddComponent(const TypeInfo& type);

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) out.push_back(t);
    return out;
  }
  // On this object or the nearest parent that has one.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // On this object and its descendants, in hierarchy order; hidden ones only when asked.
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // Engine-side lifecycle: the scene and engine drive these.
  void AttachToScene(Scene* scene, bool persistent);
  // Attaches several detached trees and wakes them in one pass, so execution priorities order
  // the creation steps across all of them.
  static void AttachTrees(const std::vector<GameObject*>& roots, Scene* scene, bool persistent);
  void RefreshShown();
  void SetPersistentFlag(bool persistent);
  void DetachFromParent() noexcept { parent_ = nullptr; }

 private:
  friend class Transform;
  friend class Engine;

  static bool IsGone(const Component& c) noexcept;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !shown_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void SetSceneRecursive(Scene* scene, bool persistent);
  void CollectNewlyShown(std::vector<GameObject*>& out);
  void ApplyShown(bool parentShown, std::vector<Component*>& waking,
                  std::vector<Component*>& sleeping);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool shown_ = false;
  bool persistent_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace platform
