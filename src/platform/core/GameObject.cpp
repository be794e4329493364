/*
 * Keeps the object tree and works out when its components wake or go dormant. Attaching, adopting
 * into a scene and toggling the active flag all lead to ApplyShown, which updates shown_ through
 * the subtree and gathers the affected components without calling them. The dormant ones are then
 * told first, and WakeAll runs the rest. Because of these two phases, component code meets a tree
 * whose flags are already settled.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
// Wakes components in tree order, lower execution priority first: Awake, then OnEnable when the
// component is enabled and its object is still shown (an earlier Awake may have hidden it).
void WakeAll(std::vector<Component*>& waking) {
  // The sort must be stable to keep tree order among equals: A(0), B(-10), C(0) wake as B, A, C.
  std::stable_sort(waking.begin(), waking.end(),
                   [](const Component* a, const Component* b) { return a->priority() < b->priority(); });
  // Waking runs component code that may destroy others in the list, so weak references replace the
  // raw pointers before the first call.
  std::vector<Ref<Component>> refs(waking.begin(), waking.end());
  for (const Ref<Component>& ref : refs) {
    Component* c = ref.Get();
    if (!c || c->IsGone() || !c->gameObject().activeInHierarchy()) continue;
    c->Wake();
    // Checked again because Wake may have removed, disabled or hidden this very component. Each
    // one finishes both steps before the next one wakes.
    if (ref && c->enabled() && c->gameObject().activeInHierarchy()) c->GoLive();
  }
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, so that no component outlives the object it refers to.
  children_.clear();
  components_.clear();
}

// Out-of-range layers are clamped, not rejected: 40 becomes 31 and -1 becomes 0.
void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshShown();
}

void GameObject::RefreshShown() {
  // A root has no parent to ask, so being in a scene stands in for a shown parent.
  bool parentShown = parent_ ? parent_->shown_ : scene_ != nullptr;
  std::vector<Component*> waking;
  std::vector<Component*> sleeping;
  ApplyShown(parentShown, waking, sleeping);
  for (Component* c : sleeping) c->GoDormant();
  WakeAll(waking);
}

void GameObject::ApplyShown(bool parentShown, std::vector<Component*>& waking,
                            std::vector<Component*>& sleeping) {
  bool now = parentShown && activeSelf_ && scene_ != nullptr && !IsDestroying();
  // Only a change of state lists the components, so an inactive child under a parent being hidden
  // is not told to sleep twice.
  if (now != shown_) {
    shown_ = now;
    for (const auto& c : components_) (now ? waking : sleeping).push_back(c.get());
  }
  // Children are visited even when this object did not change, since a descendant's own flag may
  // have.
  for (const auto& child : children_) child->ApplyShown(shown_, waking, sleeping);
}

// Only stores the values; nothing wakes until ApplyShown runs on the tree.
void GameObject::SetSceneRecursive(Scene* scene, bool persistent) {
  scene_ = scene;
  persistent_ = persistent;
  for (const auto& child : children_) child->SetSceneRecursive(scene, persistent);
}

void GameObject::AttachToScene(Scene* scene, bool persistent) {
  SetSceneRecursive(scene, persistent);
  RefreshShown();
}

void GameObject::AttachTrees(const std::vector<GameObject*>& roots, Scene* scene, bool persistent) {
  // Every root gets its scene and shown state before any component wakes, so an Awake in the first
  // tree can already find objects in the last.
  for (GameObject* root : roots) root->SetSceneRecursive(scene, persistent);
  std::vector<Component*> waking;
  std::vector<Component*> sleeping;
  for (GameObject* root : roots) root->ApplyShown(scene != nullptr, waking, sleeping);
  for (Component* c : sleeping) c->GoDormant();
  WakeAll(waking);
}

void GameObject::SetPersistentFlag(bool persistent) {
  persistent_ = persistent;
  for (const auto& child : children_) child->SetPersistentFlag(persistent);
}

GameObject& GameObject::CreateChild(std::string name, int layer) {
  auto child = std::make_unique<GameObject>(std::move(name));
  child->SetLayer(layer);
  return AdoptChild(std::move(child));
}

GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  assert(child && !child->parent_);
  GameObject& adopted = *child;
  adopted.parent_ = this;
  // An index equal to the child count still inserts, at the end; a negative or larger one appends.
  if (index < 0 || index > static_cast<int>(children_.size())) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
  // The scene must be set before the refresh, because ApplyShown treats an object without a scene
  // as hidden.
  adopted.SetSceneRecursive(scene_, persistent_);
  if (scene_) adopted.RefreshShown();
  return adopted;
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  // Ownership is moved out first, as erasing the slot would otherwise delete the child. An object
  // that is not a direct child gives null.
  std::unique_ptr<GameObject> released = std::move(*it);
  children_.erase(it);
  released->parent_ = nullptr;
  return released;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Defined here because the header only forward-declares Component, yet its lookup templates need
// this check.
bool GameObject::IsGone(const Component& c) noexcept { return c.IsGone(); }

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.owner_ = this;
  // Sequence and priority are set before waking, since WakeAll sorts by priority. Without an
  // engine both keep their initial values, and an unregistered type keeps its priority.
  if (Engine* engine = Engine::TryInstance()) {
    added.sequence_ = engine->NextSequence();
    if (const TypeInfo* type = engine->registry().TypeOf(added)) added.priority_ = type->priority;
  }
  // Stored before it wakes, so that its own Awake can already find it through GetComponent.
  components_.push_back(std::move(component));
  if (shown_) {
    std::vector<Component*> waking{&added};
    WakeAll(waking);
  }
  return added;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
  assert(type.create && "only registered component types with a default constructor");
  return AddComponent(type.create());
}

}  // namespace platform
