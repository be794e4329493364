/*
 * Turns member pointers, function pointers and variable addresses into type-erased TypeInfo
 * entries that can be used through Values alone. Component, Record and Class each fill a TypeInfo,
 * pass it to AddType and return a builder bound to the stored entry, on which further
 * registrations are chained. Calls to methods and static methods share one path: ArgumentPack
 * converts the Values, applies the callable, and ResultOf turns what it returns into a Value.
 * Conversion failures come back as text in the CallResult, and the target function is then not
 * run.
 */
#pragma once

#include <fmt/format.h>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/Registry.h"
#include "platform/core/TypeTraits.h"

namespace platform {

namespace detail {

// Converts call arguments from Values into the parameter types and applies the callable.
template <class... A>
struct ArgumentPack {
  // The braced list expands in parameter order, so entry i describes argument i, which
  // ApplyIndexed relies on.
  static std::vector<TypeDescPtr> Describe(const Registry& r) { return {DescribeType<A>(r)...}; }

  template <class F>
  static CallResult Apply(const std::vector<TypeDescPtr>& params, std::span<const Value> args, F&& f) {
    // The count must match exactly, because ApplyIndexed indexes both params and args unchecked.
    // Default arguments do not help, as a function pointer carries none: two parameters and one
    // Value give "takes 2 argument(s), 1 given".
    if (args.size() != sizeof...(A))
      return {Value(), fmt::format("takes {} argument(s), {} given", sizeof...(A), args.size())};
    return ApplyIndexed(params, args, std::forward<F>(f), std::index_sequence_for<A...>{});
  }

  template <class F, std::size_t... I>
  static CallResult ApplyIndexed(const std::vector<TypeDescPtr>& params, std::span<const Value> args,
                                 F&& f, std::index_sequence<I...>) {
    // Owns the converted arguments during the call. References and const are stripped, so a const
    // std::string& parameter binds to a string held here. Each parameter type must be default
    // constructible, and changes made through a non-const reference are lost with the tuple.
    std::tuple<std::remove_cvref_t<A>...> values;
    std::string error;
    [[maybe_unused]] auto convert = [&](std::size_t i, void* out) {
      // Once one argument has failed the rest are skipped, so the message names the leftmost bad
      // one, counted from 1.
      if (!error.empty()) return;
      if (std::string e = params[i]->write(out, args[i]); !e.empty())
        error = fmt::format("argument {}: {}", i + 1, e);
    };
    (convert(I, &std::get<I>(values)), ...);
    if (!error.empty()) return {Value(), error};
    // The tuple is passed as an lvalue, so the callable receives lvalues, as the auto&...
    // parameters of the invoke lambdas require.
    return std::apply(std::forward<F>(f), values);
  }
};

template <class R>
CallResult ResultOf(const TypeDescPtr& desc, R&& value) {
  // The named parameter gives even a temporary result an address to read from. The description
  // must be that of R, since read casts back from void*.
  return {desc->read(&value), {}};
}

}  // namespace detail

// Chained registration of one type's execution priority, fields and methods, beside the type.
template <class T>
class TypeBuilder {
 public:
  // Holds references only: the registry and the entry must stay in place while the chain runs.
  TypeBuilder(Registry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  // Fields and methods of this base are searched after the type's own.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    // There is room for one base, so a second call replaces the first.
    info_.baseCpp = typeid(B);
    // Goes through T* because a base subobject may lie at another address than the whole object.
    // The instance must really point to a T.
    info_.asBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
    return *this;
  }
  // Execution order: lower runs first in every step; default 0.
  TypeBuilder& Priority(int priority) {
    info_.priority = priority;
    return *this;
  }

  // C may differ from T: the address of an inherited member has the type of the class that
  // declares it.
  template <class M, class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Field(std::string name, M C::*member) {
    // The accessor returns an address inside the object, valid only as long as the object is. It
    // expects a pointer to T itself, not to one of its bases.
    info_.fields.push_back(FieldInfo{
        std::move(name), DescribeType<M>(registry_),
        [member](void* obj) -> void* { return &(static_cast<T*>(obj)->*member); }});
    return *this;
  }

  // The field registered last is a reference the component needs: the scene checker warns when a
  // scene leaves it unset.
  TypeBuilder& Needed() {
    // Call Field first: back() on an empty list is undefined.
    info_.fields.back().needed = true;
    return *this;
  }

  template <class R, class C, class... A>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Method(std::string name, R (C::*fn)(A...)) {
    // decltype(auto) keeps a returned reference a reference, so the result is read from its source
    // without an extra copy.
    return AddMethod<R, A...>(std::move(name), [fn](void* obj, auto&&... args) -> decltype(auto) {
      return (static_cast<T*>(obj)->*fn)(std::forward<decltype(args)>(args)...);
    });
  }
  template <class R, class C, class... A>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Method(std::string name, R (C::*fn)(A...) const) {
    AddMethod<R, A...>(std::move(name), [fn](void* obj, auto&&... args) -> decltype(auto) {
      return (static_cast<const T*>(obj)->*fn)(std::forward<decltype(args)>(args)...);
    });
    // AddMethod has just appended this method, so back() is the right entry.
    info_.methods.back().readOnly = true;
    return *this;
  }

  template <class M>
  TypeBuilder& Static(std::string name, M* address) {
    TypeDescPtr type = DescribeType<M>(registry_);
    // Only the address is kept, so the variable must outlive the registry entry. Both lambdas
    // share ownership of the description.
    info_.statics.push_back(StaticFieldInfo{
        std::move(name), type, address, [type, address] { return type->read(address); },
        [type, address](const Value& v) { return type->write(address, v); }});
    return *this;
  }

  // A class-wide property: read and written through functions (no address to reach into).
  template <class M>
  TypeBuilder& StaticProperty(std::string name, M (*getter)(), void (*setter)(M)) {
    TypeDescPtr type = DescribeType<M>(registry_);
    info_.statics.push_back(StaticFieldInfo{
        std::move(name), type, nullptr,
        [type, getter] {
          // The getter returns by value, and read needs an address, hence the local.
          M value = getter();
          return type->read(&value);
        },
        [type, setter](const Value& v) {
          M value{};
          std::string err = type->write(&value, v);
          // The setter runs only after a successful conversion, so a bad Value leaves the property
          // as it was.
          if (err.empty()) setter(std::move(value));
          return err;
        }});
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& StaticMethod(std::string name, R (*fn)(A...)) {
    StaticMethodInfo m;
    m.name = std::move(name);
    m.params = detail::ArgumentPack<A...>::Describe(registry_);
    if constexpr (!std::is_void_v<R>) m.result = DescribeType<R>(registry_);
    // Copied out for the lambda to own, because m itself is moved into the list below. For a void
    // function result stays null and is not used.
    auto params = m.params;
    auto result = m.result;
    m.invoke = [fn, params, result](std::span<const Value> args) {
      return detail::ArgumentPack<A...>::Apply(params, args, [&](auto&... v) -> CallResult {
        if constexpr (std::is_void_v<R>) {
          fn(v...);
          return {};
        } else {
          return detail::ResultOf(result, fn(v...));
        }
      });
    };
    info_.staticMethods.push_back(std::move(m));
    return *this;
  }

 private:
  // Callers name R and A explicitly, and Call is deduced from the wrapper lambda.
  template <class R, class... A, class Call>
  TypeBuilder& AddMethod(std::string name, Call call) {
    MethodInfo m;
    m.name = std::move(name);
    m.params = detail::ArgumentPack<A...>::Describe(registry_);
    if constexpr (!std::is_void_v<R>) m.result = DescribeType<R>(registry_);
    auto params = m.params;
    auto result = m.result;
    m.invoke = [call, params, result](void* obj, std::span<const Value> args) {
      return detail::ArgumentPack<A...>::Apply(params, args, [&](auto&... v) -> CallResult {
        if constexpr (std::is_void_v<R>) {
          call(obj, v...);
          return {};
        } else {
          return detail::ResultOf(result, call(obj, v...));
        }
      });
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  Registry& registry_;
  TypeInfo& info_;
};

template <class T>
TypeBuilder<T> Registry::Component(std::string qualifiedName) {
  TypeInfo info;
  info.qualifiedName = std::move(qualifiedName);
  info.kind = TypeKind::Component;
  info.cpp = typeid(T);
  // A type that is abstract or has no default constructor can still be registered, but its create
  // is left unset.
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    info.create = [] { return std::unique_ptr<platform::Component>(std::make_unique<T>()); };
  // Yields the address of the T, or null if the component is not one. Field and method wrappers
  // cast from void* straight to T*, so they need this address and not the Component's.
  info.cast = [](platform::Component* c) -> void* { return dynamic_cast<T*>(c); };
  return TypeBuilder<T>(*this, AddType(std::move(info)));
}

template <class T>
TypeBuilder<T> Registry::Record(std::string qualifiedName) {
  TypeInfo info;
  info.qualifiedName = std::move(qualifiedName);
  info.kind = TypeKind::Record;
  info.cpp = typeid(T);
  // The shared pointer to void still destroys the object as a T, since make_shared fixed the
  // deleter.
  info.makeRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  return TypeBuilder<T>(*this, AddType(std::move(info)));
}

template <class T>
TypeBuilder<T> Registry::Class(std::string qualifiedName) {
  // No way to create or cast an instance is set here, unlike for components and records.
  TypeInfo info;
  info.qualifiedName = std::move(qualifiedName);
  info.kind = TypeKind::Class;
  info.cpp = typeid(T);
  return TypeBuilder<T>(*this, AddType(std::move(info)));
}

template <class E>
void Registry::Enum(std::string qualifiedName, std::initializer_list<std::pair<const char*, E>> values) {
  EnumInfo info;
  info.qualifiedName = std::move(qualifiedName);
  info.cpp = typeid(E);
  // Uses the same conversion to long long as the enumeration reader in TypeTraits, so stored
  // numbers and names match: an enumerator On = 4 is kept as "On" with 4.
  for (const auto& [name, value] : values) info.values.emplace_back(name, static_cast<long long>(value));
  AddEnum(std::move(info));
}

}  // namespace platform
