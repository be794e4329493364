#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class GameObject;
class Component;
struct EnumInfo;
struct TypeInfo;
struct MethodInfo;
class Template;
class Value;

// A colour is RGBA, each channel 0..1.
using Color = glm::vec4;

struct EnumValue {
  const EnumInfo* type = nullptr;
  long long value = 0;
};

// One persistent call of an event hook, as scene data configures it.
struct HookCall {
  Ref<GameObject> target;
  const TypeInfo* type = nullptr;  // the component type; the object's own type when no component
  const MethodInfo* method = nullptr;
  std::shared_ptr<const Value> arg;  // fixed argument, or null to pass the hook's own
};
using HookCalls = std::vector<HookCall>;

struct TemplateValue {
  std::shared_ptr<const Template> value;
};

using ValueList = std::vector<Value>;
using RecordFields = std::vector<std::pair<std::string, Value>>;

// The kinds a Value can hold. Scene data, the console, messages and hooks all speak in Values;
// the registry converts them to and from the C++ fields and arguments.
enum class ValueKind {
  None, Bool, Int, Float, String, Vec3, Color, Enum, List, Record, Object, Component, Template, Hook
};

class Value {
 public:
  using Storage = std::variant<std::monostate, bool, long long, double, std::string, glm::vec3, Color,
                               EnumValue, ValueList, RecordFields, Ref<GameObject>, Ref<Component>,
                               TemplateValue, HookCalls>;

  Value() = default;
  Value(bool v) : data_(v) {}                      // NOLINT: implicit by design
  Value(int v) : data_(static_cast<long long>(v)) {}  // NOLINT
  Value(long long v) : data_(v) {}                 // NOLINT
  Value(float v) : data_(static_cast<double>(v)) {}  // NOLINT
  Value(double v) : data_(v) {}                    // NOLINT
  Value(const char* v) : data_(std::string(v)) {}  // NOLINT
  Value(std::string v) : data_(std::move(v)) {}    // NOLINT
  Value(glm::vec3 v) : data_(v) {}                 // NOLINT
  Value(Color v) : data_(v) {}                     // NOLINT
  Value(EnumValue v) : data_(v) {}                 // NOLINT
  Value(ValueList v) : data_(std::move(v)) {}      // NOLINT
  Value(RecordFields v) : data_(std::move(v)) {}   // NOLINT
  Value(Ref<GameObject> v) : data_(std::move(v)) {}  // NOLINT
  Value(Ref<Component> v) : data_(std::move(v)) {}   // NOLINT
  Value(TemplateValue v) : data_(std::move(v)) {}    // NOLINT
  Value(HookCalls v) : data_(std::move(v)) {}        // NOLINT

  [[nodiscard]] ValueKind kind() const noexcept { return static_cast<ValueKind>(data_.index()); }
  [[nodiscard]] bool isNone() const noexcept { return data_.index() == 0; }
  template <class T>
  [[nodiscard]] const T* As() const noexcept { return std::get_if<T>(&data_); }
  template <class T>
  [[nodiscard]] T* As() noexcept { return std::get_if<T>(&data_); }

  // Numbers widen: an Int reads as a float, an integral Float as an int.
  [[nodiscard]] bool ToNumber(double& out) const noexcept;

  // Text for the console: bools as true/false, numbers shortest, vectors "x y z", enums by value
  // name, references by path or "none", lists one element per line.
  [[nodiscard]] std::string ToString() const;
  [[nodiscard]] static const char* KindName(ValueKind kind) noexcept;

 private:
  Storage data_;
};

// Shortest text of a number that reads back the same ("90", "0.5", "-1.25").
std::string FormatNumber(double value);

}  // namespace platform
