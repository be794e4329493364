/*
 * Calls a method by name on an object's components through the running engine's registry and
 * counts the calls that succeed. The upward form repeats this along the parent chain.
 */
#include "platform/core/Messages.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform {

int SendMessage(GameObject& target, std::string_view method, const Value& value) {
  Engine* engine = Engine::TryInstance();
  if (!engine || !target.activeInHierarchy()) return 0;
  const Registry& registry = engine->registry();
  // Receivers may add or destroy components: collect Refs first.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target.components()) receivers.emplace_back(c.get());
  int called = 0;
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (!c || c->IsGone()) continue;
    const TypeInfo* type = registry.TypeOf(*c);
    const TypeInfo* owner = nullptr;
    const MethodInfo* m = type ? type->FindMethod(method, &owner) : nullptr;
    // One value is all a message carries, so methods with more parameters are passed over.
    if (!m || m->params.size() > 1) continue;
    std::vector<Value> args;
    if (m->params.size() == 1) args.push_back(value);
    // The cast gives the method a pointer to the type that registered it. A failed invoke is not
    // counted and the loop goes on.
    if (m->invoke(owner->cast(c), args).ok()) ++called;
  }
  return called;
}

int SendMessageUpwards(GameObject& target, std::string_view method, const Value& value) {
  int called = 0;
  Ref<GameObject> current(&target);
  while (GameObject* o = current.Get()) {
    // Taken before the call, since a receiver may destroy or reparent this object. An inactive
    // object adds 0 without ending the walk.
    GameObject* parent = o->parent();
    Ref<GameObject> next(parent);
    called += SendMessage(*o, method, value);
    current = next;
  }
  return called;
}

}  // namespace platform
