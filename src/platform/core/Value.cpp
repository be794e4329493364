/*
 * Converts Values to text and to plain numbers. ToString switches on the kind and calls itself for
 * the contents of lists and records, with floating-point parts going through FormatNumber.
 * ToNumber is the common numeric view that the integer and real writers in TypeTraits build on.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform {

std::string FormatNumber(double value) {
  // Whole numbers print without a decimal point or exponent: 3.0 gives "3". The finite and size
  // tests also keep the cast to long long defined.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    return fmt::format("{}", static_cast<long long>(value));
  // Floats from fields are single precision: print the shortest text that reads back as that float.
  if (std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))
    if (auto asFloat = static_cast<float>(value); static_cast<double>(asFloat) == value) return fmt::format("{}", asFloat);
  // Left for doubles that no float equals, and for infinity and NaN. A field holding 0.1f widens
  // to about 0.100000001490116 but has already been printed as "0.1" above.
  return fmt::format("{}", value);
}

// On false, out is untouched. Strings are not parsed, and bools count as 1 or 0, so a caller that
// must refuse them has to check the kind itself.
bool Value::ToNumber(double& out) const noexcept {
  if (const auto* i = As<long long>()) return out = static_cast<double>(*i), true;
  if (const auto* f = As<double>()) return out = *f, true;
  if (const auto* e = As<EnumValue>()) return out = static_cast<double>(e->value), true;
  if (const auto* b = As<bool>()) return out = *b ? 1.0 : 0.0, true;
  return false;
}

namespace {
// Needs n consecutive floats at v; callers pass the address of x and rely on the other components
// following it. (1, 0.5, 0) gives "1 0.5 0".
std::string Vec(const float* v, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    if (i) out += ' ';
    out += FormatNumber(v[i]);
  }
  return out;
}
}  // namespace

std::string Value::ToString() const {
  switch (kind()) {
    case ValueKind::None: return "none";
    case ValueKind::Bool: return *As<bool>() ? "true" : "false";
    case ValueKind::Int: return fmt::format("{}", *As<long long>());
    case ValueKind::Float: return FormatNumber(*As<double>());
    case ValueKind::String: return *As<std::string>();
    case ValueKind::Vec3: return Vec(&As<glm::vec3>()->x, 3);
    case ValueKind::Color: return Vec(&As<Color>()->x, 4);
    case ValueKind::Enum: {
      const auto& e = *As<EnumValue>();
      // An enumeration without type information, or a value without a name, falls back to its
      // number.
      if (e.type)
        if (const std::string* name = e.type->NameOf(e.value)) return *name;
      return fmt::format("{}", e.value);
    }
    case ValueKind::List: {
      std::string out;
      for (const Value& v : *As<ValueList>()) {
        if (!out.empty()) out += '\n';
        out += v.ToString();
      }
      return out;
    }
    case ValueKind::Record: {
      std::string out;
      for (const auto& [name, v] : *As<RecordFields>()) {
        if (!out.empty()) out += '\n';
        // One "name value" line per field. A nested record's first field shares the line with the
        // outer name, and its others follow on lines of their own.
        out += name + " " + v.ToString();
      }
      return out;
    }
    case ValueKind::Object: {
      GameObject* o = As<Ref<GameObject>>()->Get();
      // A null reference reads "none", the same text as an empty Value.
      return o ? o->Path() : "none";
    }
    case ValueKind::Component: {
      Component* c = As<Ref<Component>>()->Get();
      // Shows the path of the owning object, so two components on one object give the same text.
      return c ? c->gameObject().Path() : "none";
    }
    case ValueKind::Template: return As<TemplateValue>()->value ? "template" : "none";
    case ValueKind::Hook: return fmt::format("{} call(s)", As<HookCalls>()->size());
  }
  // Reached only for a kind outside the enumeration. Having no default case lets compilers warn
  // when a new kind is not handled.
  return {};
}

// The phrases carry their article so they fit into a sentence, and they are literals, so the
// pointer stays valid.
const char* Value::KindName(ValueKind kind) noexcept {
  switch (kind) {
    case ValueKind::None: return "nothing";
    case ValueKind::Bool: return "a bool";
    case ValueKind::Int: return "an int";
    case ValueKind::Float: return "a float";
    case ValueKind::String: return "a string";
    case ValueKind::Vec3: return "a 3-vector";
    case ValueKind::Color: return "a colour";
    case ValueKind::Enum: return "an enumeration value";
    case ValueKind::List: return "a list";
    case ValueKind::Record: return "a record";
    case ValueKind::Object: return "an object reference";
    case ValueKind::Component: return "a component reference";
    case ValueKind::Template: return "a template";
    case ValueKind::Hook: return "an event hook";
  }
  return "?";
}

}  // namespace platform
