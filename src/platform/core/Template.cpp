/*
 * Describes template references to the registry: reading wraps the shared pointer in a
 * TemplateValue and writing takes it out again.
 */
#include "platform/core/Template.h"

namespace platform {

TypeDescPtr TypeTraits<TemplateRef>::Describe(const Registry& r) {
  auto d = std::make_shared<TypeDesc>();
  d->kind = ValueKind::Template;
  d->cpp = typeid(TemplateRef);
  d->registry = &r;
  d->read = [](const void* p) { return Value(TemplateValue{*static_cast<const TemplateRef*>(p)}); };
  d->write = [](void* p, const Value& v) -> std::string {
    auto& out = *static_cast<TemplateRef*>(p);
    // A None value clears the reference. An empty returned string means the write succeeded; other
    // kinds return the mismatch text.
    if (v.isNone()) return out.reset(), std::string();
    if (const auto* t = v.As<TemplateValue>()) return out = t->value, std::string();
    return detail::KindMismatch("a template", v);
  };
  return d;
}

}  // namespace platform
