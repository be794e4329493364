/*
 * Turns parsed JSON into typed values by switching on the kind that the wanted type declares. Read
 * is the hub: list items, record fields and call arguments come back into it with a longer path,
 * while object, component, template and hook values ask the SceneReferences passed in to resolve
 * paths and names. A reader that fails adds a line to the shared fault list and returns nothing;
 * lists, records and hooks still read their remaining items before they fail too. Component
 * references and hook calls look at the components already on the target object, so those must be
 * attached before such values are read.
 */
#include "platform/core/SceneValueReader.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform {

namespace {
// The class whose methods a hook call without "component" reaches.
constexpr std::string_view kObjectClass = "GameObject";

// Takes the first match in component order and passes over components that are gone. A component
// matches when the type's cast gives non-null, so the test is the cast and not a comparison of
// type names.
Component* FirstComponentOf(const GameObject& object, const TypeInfo& type) {
  for (const auto& c : object.components())
    if (!c->IsGone() && type.cast(c.get())) return c.get();
  return nullptr;
}

// Uses the same test as FirstComponentOf, so a count of 1 means that function returns the one
// match.
int CountComponentsOf(const GameObject& object, const TypeInfo& type) {
  int count = 0;
  for (const auto& c : object.components())
    if (!c->IsGone() && type.cast(c.get())) ++count;
  return count;
}
}  // namespace

// The registry, the references and the fault list are held by reference and must outlive the
// reader; only the file name is its own.
SceneValueReader::SceneValueReader(const Registry& registry, SceneReferences& references, std::string fileName,
                                   std::vector<std::string>& faults)
    : registry_(registry), references_(references), fileName_(std::move(fileName)), faults_(faults) {}

// Returns nullopt so that a reader can record the fault and leave in one statement, whatever its
// optional result type is. Callers that return bool call it for the record and return false
// themselves.
std::nullopt_t SceneValueReader::Fault(const std::string& path, const std::string& message) {
  faults_.push_back(fmt::format("{}: {}: {}", fileName_, path, message));
  return std::nullopt;
}

std::nullopt_t SceneValueReader::Mismatch(const std::string& path, std::string_view expected, const Json& got) {
  return Fault(path, fmt::format("expected {}, got {}", expected, JsonKindName(got)));
}

// The order of the tests matters: an integer also answers true to is_number, so it has to be
// caught first or 3 would be called a float. What is left at the end is taken for an object.
const char* SceneValueReader::JsonKindName(const Json& json) noexcept {
  if (json.is_null()) return "null";
  if (json.is_boolean()) return "a bool";
  if (json.is_number_integer()) return "an int";
  if (json.is_number()) return "a float";
  if (json.is_string()) return "a string";
  if (json.is_array()) return "an array";
  return "an object";
}

// Reports each unknown key instead of stopping at the first, so two misspelt keys give two faults.
// Missing keys are not noticed here; callers look for the ones they need.
bool SceneValueReader::CheckKeys(const Json& json, std::initializer_list<std::string_view> keys,
                                 const std::string& path) {
  bool ok = true;
  for (const auto& [key, value] : json.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      Fault(path, fmt::format("unknown key \"{}\"", key));
      ok = false;
    }
  return ok;
}

// Only numbers stored as floating point can be too big: the largest 64-bit integer is about
// 1.8e19, far below the float limit of about 3.4e38. So 1e39 gives false, while 1e38 and any
// integer give true.
bool SceneValueReader::FitsFloat(const Json& number) noexcept {
  return !number.is_number_float() || std::fabs(number.get<double>()) <= std::numeric_limits<float>::max();
}

std::optional<Value> SceneValueReader::Read(const Json& json, const TypeDesc& type, const std::string& path) {
  switch (type.kind) {
    case ValueKind::Bool:
      if (json.is_boolean()) return Value(json.get<bool>());
      return Mismatch(path, "true or false", json);
    case ValueKind::Int: return ReadInt(json, path);
    case ValueKind::Float:
      if (json.is_number()) return Value(json.get<double>());
      return Mismatch(path, "a number", json);
    case ValueKind::String:
      if (json.is_string()) return Value(json.get<std::string>());
      // Only a string type with an asset kind accepts null, which becomes an empty Value meaning
      // no asset. A plain string has to be written as a string, even when it is "".
      if (type.assetKind.empty()) return Mismatch(path, "a string", json);
      if (json.is_null()) return Value();
      return Mismatch(path, fmt::format("a {} name", type.assetKind), json);
    case ValueKind::Vec3:
    case ValueKind::Color: return ReadNumbers(json, type, path);
    case ValueKind::Enum: return ReadEnum(json, type, path);
    case ValueKind::List: return ReadList(json, type, path);
    case ValueKind::Record: return ReadRecord(json, type, path);
    case ValueKind::Object: return ReadObjectRef(json, path);
    case ValueKind::Component: return ReadComponentRef(json, type, path);
    case ValueKind::Template: return ReadTemplate(json, path);
    case ValueKind::Hook: return ReadHook(json, type, path);
    // None leaves the switch for the fault below it, as would a kind that has no case of its own.
    case ValueKind::None: break;
  }
  return Fault(path, "this type cannot be set from a scene file");
}

std::optional<Value> SceneValueReader::ReadInt(const Json& json, const std::string& path) {
  // Unsigned numbers are tested first because is_number_integer is true for them as well, and
  // reading one above the signed maximum as long long would wrap to a negative value.
  // 9223372036854775807 passes and 9223372036854775808 is a fault.
  if (json.is_number_unsigned()) {
    auto n = json.get<unsigned long long>();
    if (n > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return Fault(path, fmt::format("{} is out of range", n));
    return Value(static_cast<long long>(n));
  }
  if (json.is_number_integer()) return Value(json.get<long long>());
  if (json.is_number_float()) {
    double n = json.get<double>();
    // A float is accepted when it has no fraction, so 3.0 reads as 3 and 2.5 falls through to the
    // mismatch. The bound of 9.0e18 lies just under the long long limit of about 9.22e18, which
    // keeps the cast defined.
    if (n == std::floor(n) && std::fabs(n) < 9.0e18) return Value(static_cast<long long>(n));
  }
  return Mismatch(path, "a whole number", json);
}

std::optional<Value> SceneValueReader::ReadNumbers(const Json& json, const TypeDesc& type, const std::string& path) {
  const bool colour = type.kind == ValueKind::Color;
  const char* expected = colour ? "[r, g, b, a]" : "[x, y, z]";
  // A colour may leave out its alpha, so it takes three or four numbers; a vector takes exactly
  // three.
  const bool sized = json.is_array() && (json.size() == 3 || (colour && json.size() == 4));
  // An array of the wrong size or content gets a message without the "got" part, since "got an
  // array" would not tell what is wrong with it.
  if (!sized || !std::all_of(json.begin(), json.end(), [](const Json& n) { return n.is_number(); }))
    return json.is_array() ? Fault(path, fmt::format("expected {}", expected)) : Mismatch(path, expected, json);
  // The last default is the alpha of a colour written with three numbers: [1, 0, 0] becomes (1, 0,
  // 0, 1).
  float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < json.size(); ++i) {
    // Checked before the conversion to float, and reported with the index, so a bad second number
    // is named as PATH[1].
    if (!FitsFloat(json[i])) return Fault(fmt::format("{}[{}]", path, i), fmt::format("{} is out of range for a float", json[i].dump()));
    v[i] = json[i].get<float>();
  }
  if (colour) return Value(Color(v[0], v[1], v[2], v[3]));
  return Value(glm::vec3(v[0], v[1], v[2]));
}

std::optional<Value> SceneValueReader::ReadEnum(const Json& json, const TypeDesc& type, const std::string& path) {
  const EnumInfo* info = type.Enum();
  if (!info) return Fault(path, "the enumeration type is not registered");
  long long value = 0;
  if (json.is_string()) {
    // Lookup turns the name into the number that the result carries next to its EnumInfo.
    if (!info->Lookup(json.get<std::string>(), value))
      return Fault(path, fmt::format("unknown {} value \"{}\"", info->qualifiedName, json.get<std::string>()));
    return Value(EnumValue{info, value});
  }
  if (json.is_number_integer()) {
    value = json.get<long long>();
    // An integer has to be one of the listed values, so a number between or beyond them is refused
    // instead of stored.
    if (!info->Contains(value)) return Fault(path, fmt::format("{} has no value {}", info->qualifiedName, value));
    return Value(EnumValue{info, value});
  }
  return Mismatch(path, fmt::format("a {} value name or integer", info->qualifiedName), json);
}

// One bad item makes the whole list fail, but the items after it are still read for their faults.
// The shortened list is never returned, so positions in a result match those in the file.
std::optional<Value> SceneValueReader::ReadList(const Json& json, const TypeDesc& type, const std::string& path) {
  if (!json.is_array()) return Mismatch(path, "a list", json);
  ValueList items;
  bool ok = true;
  for (std::size_t i = 0; i < json.size(); ++i) {
    std::optional<Value> item = Read(json[i], *type.element, fmt::format("{}[{}]", path, i));
    if (item) items.push_back(std::move(*item));
    else ok = false;
  }
  if (!ok) return std::nullopt;
  return Value(std::move(items));
}

// Reads only the fields that are written: one that the JSON leaves out is absent from the result
// and gives no fault. Names the record type lacks are faults, and as in ReadList the loop runs to
// its end first.
std::optional<Value> SceneValueReader::ReadRecord(const Json& json, const TypeDesc& type, const std::string& path) {
  const TypeInfo* info = type.Type();
  if (!info) return Fault(path, "the record type is not registered");
  if (!json.is_object()) return Mismatch(path, fmt::format("an object of {} fields", info->qualifiedName), json);
  RecordFields fields;
  bool ok = true;
  for (const auto& [name, item] : json.items()) {
    const FieldInfo* field = info->FindField(name);
    std::optional<Value> value;
    if (!field) Fault(path, fmt::format("no field \"{}\"", name));
    else value = Read(item, *field->type, path + "." + name);
    if (value) fields.emplace_back(name, std::move(*value));
    else ok = false;
  }
  if (!ok) return std::nullopt;
  return Value(std::move(fields));
}

// The return value tells whether the JSON was well formed and its path resolved, not whether there
// is a target. Callers must therefore test `target` for null even after true.
bool SceneValueReader::ReadRef(const Json& json, std::initializer_list<std::string_view> extraKeys,
                               const char* expected, GameObject*& target, const std::string& path) {
  target = nullptr;
  if (json.is_null()) return true;
  auto ref = json.is_object() ? json.find("ref") : json.end();
  if (ref == json.end()) {
    Mismatch(path, expected, json);
    return false;
  }
  // An unknown key does not stop the read: the path is still resolved, so a wrong key and a wrong
  // path are both reported, and `ok` carries the failure to the end.
  bool ok = true;
  for (const auto& [key, value] : json.items())
    if (key != "ref" && std::find(extraKeys.begin(), extraKeys.end(), key) == extraKeys.end()) {
      Fault(path, fmt::format("unknown key \"{}\"", key));
      ok = false;
    }
  if (ref->is_null()) return ok;
  if (!ref->is_string()) {
    Fault(path, fmt::format("\"ref\" expects a path, got {}", JsonKindName(*ref)));
    return false;
  }
  std::string error;
  if (!references_.FindObject(ref->get<std::string>(), target, error)) {
    Fault(path, error);
    return false;
  }
  return ok;
}

std::optional<Value> SceneValueReader::ReadObjectRef(const Json& json, const std::string& path) {
  GameObject* target = nullptr;
  if (!ReadRef(json, {}, "{\"ref\": PATH}", target, path)) return std::nullopt;
  return Value(Ref<GameObject>(target));
}

std::optional<Value> SceneValueReader::ReadComponentRef(const Json& json, const TypeDesc& type,
                                                        const std::string& path) {
  GameObject* target = nullptr;
  if (!ReadRef(json, {"component"}, "{\"ref\": PATH, \"component\": TYPE}", target, path)) return std::nullopt;
  // With no target there are no components to look at, so the result is an empty reference and
  // "component" is left unread. Past this point "ref" is known to be a string, because only a
  // resolved path gives a non-null target.
  if (!target) return Value(Ref<Component>());
  const std::string written = json["ref"].get<std::string>();
  const TypeInfo* fieldType = type.Type();
  auto component = json.find("component");
  if (component == json.end()) {
    // Without a named type the object's one component of the field's own type is meant.
    if (!fieldType) return Value(Ref<GameObject>(target));
    // The count comes first because a choice among several would be arbitrary: with two matching
    // components the author of the scene has to name the type.
    const int count = CountComponentsOf(*target, *fieldType);
    if (count == 0) return Fault(path, fmt::format("\"{}\" has no {}", written, fieldType->qualifiedName));
    if (count > 1)
      return Fault(path, fmt::format("\"{}\" has {} components of type {}; name one with \"component\"", written,
                                     count, fieldType->qualifiedName));
    return Value(Ref<Component>(FirstComponentOf(*target, *fieldType)));
  }
  if (!component->is_string()) return Mismatch(path + ".component", "a component type name", *component);
  std::string error;
  const TypeInfo* named = registry_.Find(component->get<std::string>(), &error);
  if (!named) return Fault(path, error);
  // The registry also holds types that are not components, so a name that is found can still be
  // the wrong kind.
  if (named->kind != TypeKind::Component) return Fault(path, fmt::format("{} is not a component type", named->qualifiedName));
  Component* found = FirstComponentOf(*target, *named);
  if (!found) return Fault(path, fmt::format("\"{}\" has no {}", written, named->qualifiedName));
  // The component itself is tested against the field's type, so a named type may be more specific
  // than the field asks for.
  if (fieldType && !fieldType->cast(found))
    return Fault(path, fmt::format("{} is not a {}", named->qualifiedName, fieldType->qualifiedName));
  return Value(Ref<Component>(found));
}

// Takes exactly one key, either a template's name or the path of a scene object to use as a
// template. Null and {"ref": null} both give an empty TemplateValue, whereas {"template": null} is
// a mismatch.
std::optional<Value> SceneValueReader::ReadTemplate(const Json& json, const std::string& path) {
  constexpr const char* kExpected = "{\"template\": NAME} or {\"ref\": PATH}";
  if (json.is_null()) return Value(TemplateValue{});
  if (!json.is_object() || json.size() != 1) return Mismatch(path, kExpected, json);
  std::string error;
  TemplateRef found;
  if (auto named = json.find("template"); named != json.end()) {
    if (!named->is_string()) return Mismatch(path, kExpected, json);
    found = references_.FindTemplate(named->get<std::string>(), error);
  } else if (auto ref = json.find("ref"); ref != json.end()) {
    if (ref->is_null()) return Value(TemplateValue{});
    if (!ref->is_string()) return Mismatch(path, kExpected, json);
    found = references_.TemplateOfObject(ref->get<std::string>(), error);
  } else {
    return Fault(path, fmt::format("unknown key \"{}\"", json.begin().key()));
  }
  if (!found) return Fault(path, error);
  return Value(TemplateValue{std::move(found)});
}

std::optional<Value> SceneValueReader::ReadHook(const Json& json, const TypeDesc& type, const std::string& path) {
  if (json.is_null()) return Value(HookCalls{});
  auto calls = json.is_object() ? json.find("calls") : json.end();
  if (calls == json.end()) return Mismatch(path, "{\"calls\": [...]}", json);
  // Runs before the calls are read and only marks the failure, so an extra key does not hide the
  // faults inside the calls.
  bool ok = CheckKeys(json, {"calls"}, path);
  if (!calls->is_array()) return Mismatch(path, "\"calls\" as an array", *calls);
  HookCalls out;
  for (std::size_t i = 0; i < calls->size(); ++i) {
    // The hook's own argument type goes along, null when it passes none, since a call without
    // "arg" relies on it. Fault paths index the hook itself: the first call is PATH[0], without
    // "calls" in it.
    std::optional<HookCall> call = ReadCall((*calls)[i], type.hookArgument.get(), fmt::format("{}[{}]", path, i));
    if (call) out.push_back(std::move(*call));
    else ok = false;
  }
  if (!ok) return std::nullopt;
  return Value(std::move(out));
}

// Resolves the target, then the type, then the method, then the argument. Each step needs the one
// before, so a call stops at its first fault past the key check, while ReadHook goes on to the
// next call.
std::optional<HookCall> SceneValueReader::ReadCall(const Json& json, const TypeDesc* hookArgument,
                                                   const std::string& path) {
  if (!json.is_object()) return Mismatch(path, "a call {\"target\": PATH, \"method\": NAME}", json);
  if (!CheckKeys(json, {"target", "component", "method", "arg"}, path)) return std::nullopt;
  auto target = json.find("target");
  auto method = json.find("method");
  if (target == json.end() || !target->is_string()) return Fault(path, "a call needs a \"target\" path");
  if (method == json.end() || !method->is_string()) return Fault(path, "a call needs a \"method\" name");
  const std::string targetPath = target->get<std::string>();
  const std::string methodName = method->get<std::string>();

  HookCall call;
  std::string error;
  GameObject* object = nullptr;
  // Success can still leave `object` null when the target is gone. The call is then kept with an
  // empty target, and its type and method are checked all the same.
  if (!references_.FindObject(targetPath, object, error)) return Fault(path, error);
  call.target = Ref<GameObject>(object);

  const TypeInfo* type = nullptr;
  if (auto component = json.find("component"); component != json.end()) {
    if (!component->is_string()) return Mismatch(path + ".component", "a component type name", *component);
    type = registry_.Find(component->get<std::string>(), &error);
    if (!type) return Fault(path, error);
    if (type->kind != TypeKind::Component) return Fault(path, fmt::format("{} is not a component type", type->qualifiedName));
    // A target that is gone has no components to search, so this test applies only to a live
    // object.
    if (object && !FirstComponentOf(*object, *type))
      return Fault(path, fmt::format("\"{}\" has no {}", targetPath, type->qualifiedName));
  } else {
    type = registry_.Find(kObjectClass);
    if (!type) return Fault(path, "object methods are not registered");
  }

  const TypeInfo* declaring = nullptr;
  // FindMethod also reports which type declares the method, and that can differ from the type
  // named in the file.
  call.method = type->FindMethod(methodName, &declaring);
  if (!call.method) return Fault(path, fmt::format("{} has no method \"{}\"", type->qualifiedName, methodName));
  // The call casts its target to the type that declares the method.
  call.type = declaring;
  const std::string qualified = fmt::format("{}.{}", type->qualifiedName, methodName);
  const auto& params = call.method->params;
  if (params.size() > 1)
    return Fault(path, fmt::format("{} takes {} arguments; a hook call passes at most one", qualified, params.size()));

  // There are three ways to a valid call: a written "arg" that reads as the parameter's type, no
  // parameter at all, or no "arg" and a hook argument that fits. In the last two call.arg stays
  // null. A hook that passes an argument may still call a method that takes none.
  auto arg = json.find("arg");
  if (arg != json.end()) {
    if (params.empty()) return Fault(path, fmt::format("{} takes no argument", qualified));
    std::optional<Value> value = Read(*arg, *params.front(), path + ".arg");
    if (!value) return std::nullopt;
    call.arg = std::make_shared<const Value>(std::move(*value));
  } else if (!params.empty()) {
    if (!hookArgument)
      return Fault(path, fmt::format("{} takes an argument ({}) and the hook passes none: give the call an \"arg\"",
                                     qualified, params.front()->Name()));
    if (!Fits(*hookArgument, *params.front()))
      return Fault(path, fmt::format("{} takes {}, but the hook passes {}", qualified, params.front()->Name(),
                                     hookArgument->Name()));
  }
  return call;
}

// Equal C++ types fit at once, and that is the only way for kinds without a case below, such as
// lists, enums and vectors. The cases add a few one-way matches.
bool SceneValueReader::Fits(const TypeDesc& hookArgument, const TypeDesc& parameter) {
  if (hookArgument.cpp == parameter.cpp) return true;
  const ValueKind from = hookArgument.kind;
  switch (parameter.kind) {
    case ValueKind::Bool: return from == ValueKind::Bool;
    case ValueKind::Int: return from == ValueKind::Int;
    // An int may widen to a float, but a float never fits an int parameter, because its fraction
    // would be lost.
    case ValueKind::Float: return from == ValueKind::Int || from == ValueKind::Float;
    case ValueKind::String: return from == ValueKind::String;
    case ValueKind::Object: return from == ValueKind::Object || from == ValueKind::Component;
    case ValueKind::Component: {
      const TypeInfo* wanted = parameter.Type();
      const TypeInfo* given = hookArgument.Type();
      // A component fits only where its type is the wanted one or derives from it. Both types have
      // to be registered for that to be known.
      return from == ValueKind::Component && wanted && given && given->IsA(*wanted);
    }
    default: return false;
  }
}

}  // namespace platform
