/*
 * Runs the calls that scene data attached to a hook and describes hooks to the registry so those
 * calls can be read and replaced. Targets are resolved at firing time: the object first, then a
 * live component of the call's type, then the method through its reflected invoke.
 */
#include "platform/core/Hook.h"

#include <fmt/format.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace platform {

namespace {
// The type that registered `method`: `type` or one of its bases. The method reaches into an
// instance of that type, which need not start where the component does.
const TypeInfo& DeclaringType(const TypeInfo& type, const MethodInfo& method) {
  // Compares addresses, not names, so an entry in a base's list resolves to that base even if a
  // derived type registers the same name.
  for (const TypeInfo* t = &type; t; t = t->Base())
    for (const MethodInfo& m : t->methods)
      if (&m == &method) return *t;
  return type;
}
}  // namespace

void HookBase::InvokePersistent(const Value* argument) const {
  // Copy: a call may reconfigure the hook that is running.
  HookCalls calls = calls_;
  for (const HookCall& call : calls) {
    GameObject* target = call.target.Get();
    if (!target || !call.method || !call.type) continue;
    void* instance = nullptr;
    if (call.type->kind == TypeKind::Component) {
      const TypeInfo& declaring = DeclaringType(*call.type, *call.method);
      // The call's type chooses the component and the declaring type supplies the pointer. The
      // first match wins, so a second component of that type is not called.
      for (const auto& c : target->components())
        if (!c->IsGone() && call.type->cast(c.get()) && (instance = declaring.cast(c.get()))) break;
      if (!instance) continue;
    } else {
      instance = target;
    }
    std::vector<Value> args;
    if (!call.method->params.empty()) {
      // A fixed argument of 5 beats a hook argument of 2; a method without parameters receives
      // neither.
      if (call.arg) args.push_back(*call.arg);
      else if (argument) args.push_back(*argument);
    }
    CallResult r = call.method->invoke(instance, args);
    if (!r.ok())
      Debug::LogError(fmt::format("hook call {}.{} on \"{}\": {}", call.type->qualifiedName,
                                  call.method->name, target->Path(), r.error));
  }
}

namespace detail {

TypeDescPtr DescribeHook(const Registry& r, TypeDescPtr argument) {
  auto d = std::make_shared<TypeDesc>();
  d->kind = ValueKind::Hook;
  d->registry = &r;
  d->hookArgument = std::move(argument);
  d->read = [](const void* p) { return Value(static_cast<const HookBase*>(p)->persistentCalls()); };
  d->write = [](void* p, const Value& v) -> std::string {
    // A value of another kind yields an error text and leaves the existing calls in place.
    const auto* calls = v.As<HookCalls>();
    if (!calls) return KindMismatch("an event hook", v);
    static_cast<HookBase*>(p)->SetPersistentCalls(*calls);
    return {};
  };
  return d;
}

Value HookArgumentValue(const void* arg, TypeDescPtr (*describe)(const Registry&)) {
  Engine* engine = Engine::TryInstance();
  // With no engine there is no registry to describe the argument, so persistent calls receive an
  // empty Value.
  if (!engine) return {};
  return describe(engine->registry())->read(arg);
}

}  // namespace detail

}  // namespace platform
