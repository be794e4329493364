/*
 * Chooses, at compile time, how each C++ type is copied to and from Values, and packs the result
 * into a TypeDesc usable at run time. Scalars share MakeScalarDesc, lists describe their element
 * recursively, and component references and records pass their type's identity to non-template
 * helpers. The writers defined here check the Value first and return an empty string or the reason
 * for refusal, leaving the destination unchanged in that case. Descriptions built here point back
 * at the registry, which must outlive them.
 */
#pragma once

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeDesc.h"
#include "platform/core/Value.h"

namespace platform {

class Registry;
class GameObject;
class Component;

// TypeTraits<T>::Describe(registry) tells the registry how to read and write T through Values.
// Specialisations for engine types (hooks, templates, assets) sit beside those types.
template <class T>
struct TypeTraits;

// Strips references and const first, so a const std::string& parameter and a std::string field use
// the same specialisation.
template <class T>
TypeDescPtr DescribeType(const Registry& registry) {
  return TypeTraits<std::remove_cvref_t<T>>::Describe(registry);
}

namespace detail {

std::string KindMismatch(const char* expected, const Value& got);

// Wraps typed functions in ones taking void*, so the caller must pass the address of a live T. The
// read function returns the form a Value stores: integers widened to long long, reals to double.
template <class T, class Read, class Write>
TypeDescPtr MakeScalarDesc(const Registry& r, ValueKind kind, Read read, Write write) {
  auto d = std::make_shared<TypeDesc>();
  d->kind = kind;
  d->cpp = typeid(T);
  d->registry = &r;
  d->read = [read](const void* p) { return Value(read(*static_cast<const T*>(p))); };
  d->write = [write](void* p, const Value& v) { return write(*static_cast<T*>(p), v); };
  return d;
}

template <class Int>
std::string WriteInteger(Int& out, const Value& v) {
  double n = 0;
  // ToNumber would turn a bool into 1 or 0, so bools are refused beforehand. 3.0 passes and 2.5
  // does not; NaN fails because it is unequal to itself, while infinity passes here and is stopped
  // by the range test.
  if (v.kind() == ValueKind::Bool || !v.ToNumber(n) || n != std::floor(n))
    return KindMismatch("a whole number", v);
  // max() + 1 is a power of two, exact as a double; max() itself rounds up to it for 64 bits.
  if (n < static_cast<double>(std::numeric_limits<Int>::lowest()) ||
      n >= static_cast<double>(std::numeric_limits<Int>::max()) + 1.0)
    return fmt::format("{} is out of range", FormatNumber(n));
  // The range test must come first, since converting a double that does not fit is undefined. For
  // an unsigned 8-bit field the limit is 256: 255 is stored, 256 and -1 are refused.
  out = static_cast<Int>(n);
  return {};
}

// Enumeration helpers, defined with the registry so that this header stays light.
const EnumInfo* FindEnumInfo(const Registry& r, std::type_index cpp);
std::string WriteEnum(const EnumInfo* info, long long& out, const Value& v);

}  // namespace detail

template <>
struct TypeTraits<bool> {
  static TypeDescPtr Describe(const Registry& r) {
    return detail::MakeScalarDesc<bool>(
        r, ValueKind::Bool, [](bool b) { return b; },
        [](bool& out, const Value& v) -> std::string {
          // Only a real bool is accepted, not 0 or 1. The comma expression assigns and then
          // returns the empty string that means success.
          if (const bool* b = v.As<bool>()) return out = *b, std::string();
          return detail::KindMismatch("true or false", v);
        });
  }
};

// Character types count as integers too, so a char field is read and written as a number. Bool is
// excluded, having its own rules above.
template <class Int>
  requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool>)
struct TypeTraits<Int> {
  static TypeDescPtr Describe(const Registry& r) {
    return detail::MakeScalarDesc<Int>(
        r, ValueKind::Int, [](Int i) { return static_cast<long long>(i); },
        [](Int& out, const Value& v) { return detail::WriteInteger(out, v); });
  }
};

template <class Real>
  requires std::is_floating_point_v<Real>
struct TypeTraits<Real> {
  static TypeDescPtr Describe(const Registry& r) {
    return detail::MakeScalarDesc<Real>(
        r, ValueKind::Float, [](Real f) { return static_cast<double>(f); },
        [](Real& out, const Value& v) -> std::string {
          double n = 0;
          // Integers and enumeration values are accepted as well, so 3 can be written to a float
          // field.
          if (v.kind() == ValueKind::Bool || !v.ToNumber(n)) return detail::KindMismatch("a number", v);
          // A finite number too large for the field would turn into infinity (or be undefined).
          if (std::isfinite(n) && std::fabs(n) > static_cast<double>(std::numeric_limits<Real>::max()))
            return fmt::format("{} is out of range for a float", FormatNumber(n));
          // Infinity and NaN get here on purpose of the isfinite test and are stored as they are;
          // other numbers are rounded to the field's precision.
          out = static_cast<Real>(n);
          return {};
        });
  }
};

template <>
struct TypeTraits<std::string> {
  static TypeDescPtr Describe(const Registry& r) {
    return detail::MakeScalarDesc<std::string>(
        r, ValueKind::String, [](const std::string& s) { return s; },
        [](std::string& out, const Value& v) -> std::string {
          // Numbers are not turned into text: writing 5 to a string field is an error.
          if (const auto* s = v.As<std::string>()) return out = *s, std::string();
          return detail::KindMismatch("a string", v);
        });
  }
};

template <>
struct TypeTraits<glm::vec3> {
  static TypeDescPtr Describe(const Registry& r) {
    return detail::MakeScalarDesc<glm::vec3>(
        r, ValueKind::Vec3, [](glm::vec3 x) { return x; },
        [](glm::vec3& out, const Value& v) -> std::string {
          if (const auto* x = v.As<glm::vec3>()) return out = *x, std::string();
          return detail::KindMismatch("a 3-vector", v);
        });
  }
};

template <>
struct TypeTraits<Color> {
  static TypeDescPtr Describe(const Registry& r) {
    return detail::MakeScalarDesc<Color>(
        r, ValueKind::Color, [](Color c) { return c; },
        [](Color& out, const Value& v) -> std::string {
          if (const auto* c = v.As<Color>()) return out = *c, std::string();
          // A 3-vector is also taken as a colour, with 1 as the fourth component: (1, 0.5, 0)
          // becomes (1, 0.5, 0, 1).
          if (const auto* x = v.As<glm::vec3>()) return out = Color(*x, 1.0f), std::string();
          return detail::KindMismatch("a colour", v);
        });
  }
};

template <class E>
  requires std::is_enum_v<E>
struct TypeTraits<E> {
  static TypeDescPtr Describe(const Registry& r) {
    auto d = std::make_shared<TypeDesc>();
    d->kind = ValueKind::Enum;
    d->cpp = typeid(E);
    d->registry = &r;
    // The lambdas keep the registry and look the enumeration up at each call, so one registered
    // after this description was built can still be found.
    const Registry* reg = &r;
    d->read = [reg](const void* p) {
      return Value(EnumValue{detail::FindEnumInfo(*reg, typeid(E)),
                             static_cast<long long>(*static_cast<const E*>(p))});
    };
    d->write = [reg](void* p, const Value& v) {
      // Working on a long long lets WriteEnum be an ordinary function shared by all enumerations.
      // The field is assigned only if that succeeds.
      long long n = 0;
      std::string err = detail::WriteEnum(detail::FindEnumInfo(*reg, typeid(E)), n, v);
      if (err.empty()) *static_cast<E*>(p) = static_cast<E>(n);
      return err;
    };
    return d;
  }
};

template <class T>
struct TypeTraits<std::vector<T>> {
  static TypeDescPtr Describe(const Registry& r) {
    using Vec = std::vector<T>;
    auto d = std::make_shared<TypeDesc>();
    d->kind = ValueKind::List;
    d->cpp = typeid(Vec);
    d->registry = &r;
    // Recursion handles nesting: a list of lists of int describes the inner list, which describes
    // int.
    d->element = DescribeType<T>(r);
    // The lambdas capture the element and not d. A description whose own functions held a pointer
    // to it would never be freed.
    auto elem = d->element;
    d->size = [](const void* p) { return static_cast<const Vec*>(p)->size(); };
    // The index is not checked and must be below size. The pointer stops being valid when the list
    // is resized beyond its capacity or written as a whole.
    d->at = [](void* p, std::size_t i) -> void* { return &(*static_cast<Vec*>(p))[i]; };
    d->resize = [](void* p, std::size_t n) { static_cast<Vec*>(p)->resize(n); };
    d->read = [elem](const void* p) {
      ValueList out;
      for (const T& item : *static_cast<const Vec*>(p)) out.push_back(elem->read(&item));
      return Value(std::move(out));
    };
    d->write = [elem](void* p, const Value& v) -> std::string {
      const auto* list = v.As<ValueList>();
      if (!list) return detail::KindMismatch("a list", v);
      // Elements are converted into a fresh vector that replaces the old one only at the end, so a
      // failure halfway changes nothing. Positions in messages count from 0 and nest: "[1]: [0]:
      // ..." is the first item of the second list.
      Vec result(list->size());
      for (std::size_t i = 0; i < list->size(); ++i)
        if (std::string err = elem->write(&result[i], (*list)[i]); !err.empty())
          return fmt::format("[{}]: {}", i, err);
      *static_cast<Vec*>(p) = std::move(result);
      return {};
    };
    return d;
  }
};

// Object and component references.
template <>
struct TypeTraits<Ref<GameObject>> {
  // As a full specialisation this wins over the Ref<T> one below, which treats its target as a
  // Component.
  static TypeDescPtr Describe(const Registry& r);
};

namespace detail {
// The three functions hold everything that depends on the component type, so the rest can be
// compiled once.
TypeDescPtr DescribeComponentRef(const Registry& r, std::type_index cpp,
                                 std::function<Component*(Component*)> cast,
                                 std::function<void(void*, Component*)> store,
                                 std::function<Component*(const void*)> load);
TypeDescPtr DescribeRecord(const Registry& r, std::type_index cpp);
}  // namespace detail

template <class T>
  requires std::is_class_v<T>
struct TypeTraits<Ref<T>> {
  static TypeDescPtr Describe(const Registry& r) {
    // The first function is a type test, returning the same pointer or null. The second stores a
    // null reference for a component of another type, so a mismatch has to be detected with the
    // first. T must be a complete type wherever this is instantiated.
    return detail::DescribeComponentRef(
        r, typeid(T), [](Component* c) -> Component* { return dynamic_cast<T*>(c) ? c : nullptr; },
        [](void* p, Component* c) { *static_cast<Ref<T>*>(p) = Ref<T>(dynamic_cast<T*>(c)); },
        [](const void* p) -> Component* { return static_cast<const Ref<T>*>(p)->Get(); });
  }
};

// Any other class is a plain record whose fields are registered with Registry::Record.
template <class T>
  requires(std::is_class_v<T> && std::is_default_constructible_v<T>)
struct TypeTraits<T> {
  // The fallback, since the more specialised forms above win. Registration is not checked at
  // compile time; a class that is not default constructible needs a specialisation of its own.
  static TypeDescPtr Describe(const Registry& r) { return detail::DescribeRecord(r, typeid(T)); }
};

}  // namespace platform
