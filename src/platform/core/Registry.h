#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/TypeDesc.h"
#include "platform/core/Value.h"

namespace platform {

class Component;

struct FieldInfo {
  std::string name;
  TypeDescPtr type;
  std::function<void*(void*)> address;  // the field inside an instance of its owning type
  bool needed = false;  // a reference the component cannot work without: `prowler check` warns when unset
};

// The outcome of a call through the registry: its result, or what was wrong.
struct CallResult {
  Value result;
  std::string error;
  [[nodiscard]] bool ok() const noexcept { return error.empty(); }
};

struct MethodInfo {
  std::string name;
  std::vector<TypeDescPtr> params;
  TypeDescPtr result;  // null for void
  std::function<CallResult(void*, std::span<const Value>)> invoke;
  bool readOnly = false;  // a const member function: calling it changes nothing
};

// A class-wide member or method (`GameConstants.LEVELNO`). A plain member has an address; a
// property (`GameConstants.GAME_CASH`, which goes to the preference store) has none. Both read and
// write through get and set.
struct StaticFieldInfo {
  std::string name;
  TypeDescPtr type;
  void* address = nullptr;
  std::function<Value()> get;
  std::function<std::string(const Value&)> set;
};
struct StaticMethodInfo {
  std::string name;
  std::vector<TypeDescPtr> params;
  TypeDescPtr result;
  std::function<CallResult(std::span<const Value>)> invoke;
};

struct EnumInfo {
  std::string qualifiedName;
  std::string shortName;
  std::type_index cpp = typeid(void);
  std::vector<std::pair<std::string, long long>> values;

  [[nodiscard]] const std::string* NameOf(long long value) const;
  [[nodiscard]] bool Lookup(std::string_view name, long long& out) const;
  [[nodiscard]] bool Contains(long long value) const { return NameOf(value) != nullptr; }
};

enum class TypeKind { Component, Record, Class };

struct TypeInfo {
  std::string qualifiedName;
  std::string shortName;
  TypeKind kind = TypeKind::Class;
  std::type_index cpp = typeid(void);
  std::type_index baseCpp = typeid(void);
  const Registry* registry = nullptr;
  int priority = 0;  // execution order: lower runs first

  std::function<std::unique_ptr<Component>()> create;  // components with a default constructor
  std::function<void*(Component*)> cast;               // a component as this type, or null
  std::function<void*(void*)> asBase;                  // an instance of this type as its base
  std::function<std::shared_ptr<void>()> makeRecord;   // records: a default instance

  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<StaticFieldInfo> statics;
  std::vector<StaticMethodInfo> staticMethods;

  [[nodiscard]] const TypeInfo* Base() const;
  [[nodiscard]] bool IsA(const TypeInfo& other) const;
  // Searched on this type, then up its bases. `owner` receives the type that declared it.
  [[nodiscard]] const FieldInfo* FindField(std::string_view name, const TypeInfo** owner = nullptr) const;
  [[nodiscard]] const MethodInfo* FindMethod(std::string_view name, const TypeInfo** owner = nullptr) const;
  [[nodiscard]] const StaticFieldInfo* FindStatic(std::string_view name) const;
  [[nodiscard]] const StaticMethodInfo* FindStaticMethod(std::string_view name) const;
};

template <class T>
class TypeBuilder;

// Every type that scene data, hooks, messages or the console name, with its fields, methods,
// enumeration values and class-wide members. Lookup by qualified name or unique short name.
class Registry {
 public:
  Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // A component type (default-constructible, derived from Component).
  template <class T>
  TypeBuilder<T> Component(std::string qualifiedName);
  // A plain record (reward tables, settings) used as a field value.
  template <class T>
  TypeBuilder<T> Record(std::string qualifiedName);
  // A class that only offers class-wide members and methods, or methods (GameObject).
  template <class T>
  TypeBuilder<T> Class(std::string qualifiedName);
  template <class E>
  void Enum(std::string qualifiedName, std::initializer_list<std::pair<const char*, E>> values);

  // By qualified name, or by short name when only one type has it. `error` says why not found.
  [[nodiscard]] const TypeInfo* Find(std::string_view name, std::string* error = nullptr) const;
  [[nodiscard]] const EnumInfo* FindEnum(std::string_view name) const;
  [[nodiscard]] const TypeInfo* Find(std::type_index cpp) const;
  [[nodiscard]] const EnumInfo* FindEnum(std::type_index cpp) const;
  template <class T>
  [[nodiscard]] const TypeInfo* Of() const { return Find(std::type_index(typeid(T))); }
  // The registered type of a component's dynamic type, or of its nearest registered base.
  [[nodiscard]] const TypeInfo* TypeOf(const platform::Component& component) const;
  [[nodiscard]] std::vector<const TypeInfo*> Types() const;

  TypeInfo& AddType(TypeInfo info);
  void AddEnum(EnumInfo info);

 private:
  static std::string ShortName(const std::string& qualified);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::vector<std::unique_ptr<EnumInfo>> enums_;
  std::unordered_map<std::string, std::vector<const TypeInfo*>> typesByName_;
  std::unordered_map<std::string, std::vector<const EnumInfo*>> enumsByName_;
  std::unordered_map<std::type_index, const TypeInfo*> typesByCpp_;
  std::unordered_map<std::type_index, const EnumInfo*> enumsByCpp_;
};

}  // namespace platform

#include "platform/core/TypeBuilder.h"
