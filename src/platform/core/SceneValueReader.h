#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneDocument.h"
#include "platform/core/Template.h"
#include "platform/core/Value.h"

namespace platform {

class GameObject;
class Registry;
struct TypeDesc;

// What reading a value needs from the load in progress: references, resolved from where the
// value is written (the object that holds it, the scene or template it belongs to).
class SceneReferences {
 public:
  virtual ~SceneReferences() = default;
  // An object by path as written ("Canvas/TimerTxt", "./Child", "."). False with `error` set when
  // there is none; true with a null `out` when it existed but is gone.
  virtual bool FindObject(std::string_view path, GameObject*& out, std::string& error) = 0;
  // A template by name, or null with `error` set.
  virtual TemplateRef FindTemplate(std::string_view name, std::string& error) = 0;
  // The scene object at `path` as a template, or null with `error` set.
  virtual TemplateRef TemplateOfObject(std::string_view path, std::string& error) = 0;
};

// Reads scene-file JSON as the Value that a field, list element, record field or method argument
// of a given type takes. Every fault goes to `faults` as `FILE: PATH: message`, with the PATH of
// the value (`Canvas/Bar/Prowler::Level.LevelTask[2]`); reading goes on after a fault so that one
// pass finds them all.
class SceneValueReader {
 public:
  using Json = SceneDocument::Json;

  SceneValueReader(const Registry& registry, SceneReferences& references, std::string fileName,
                   std::vector<std::string>& faults);

  // The value, or nothing when the JSON holds a fault.
  [[nodiscard]] std::optional<Value> Read(const Json& json, const TypeDesc& type, const std::string& path);

  // Whether a method parameter can take the argument a hook passes.
  [[nodiscard]] static bool Fits(const TypeDesc& hookArgument, const TypeDesc& parameter);
  // "a string", "an array", ...: how faults name what was written.
  [[nodiscard]] static const char* JsonKindName(const Json& json) noexcept;
  // False for a number that a float cannot hold (it would become infinity).
  [[nodiscard]] static bool FitsFloat(const Json& number) noexcept;

 private:
  std::optional<Value> ReadInt(const Json& json, const std::string& path);
  std::optional<Value> ReadNumbers(const Json& json, const TypeDesc& type, const std::string& path);
  std::optional<Value> ReadEnum(const Json& json, const TypeDesc& type, const std::string& path);
  std::optional<Value> ReadList(const Json& json, const TypeDesc& type, const std::string& path);
  std::optional<Value> ReadRecord(const Json& json, const TypeDesc& type, const std::string& path);
  std::optional<Value> ReadObjectRef(const Json& json, const std::string& path);
  std::optional<Value> ReadComponentRef(const Json& json, const TypeDesc& type, const std::string& path);
  std::optional<Value> ReadTemplate(const Json& json, const std::string& path);
  std::optional<Value> ReadHook(const Json& json, const TypeDesc& type, const std::string& path);
  std::optional<HookCall> ReadCall(const Json& json, const TypeDesc* hookArgument, const std::string& path);

  // A `{ "ref": PATH, ... }` object: false (with a fault) when it is not one. `target` is null for
  // `null`, an empty reference, or a reference to an object that is gone.
  bool ReadRef(const Json& json, std::initializer_list<std::string_view> extraKeys, const char* expected,
               GameObject*& target, const std::string& path);
  bool CheckKeys(const Json& json, std::initializer_list<std::string_view> keys, const std::string& path);
  std::nullopt_t Mismatch(const std::string& path, std::string_view expected, const Json& got);
  std::nullopt_t Fault(const std::string& path, const std::string& message);

  const Registry& registry_;
  SceneReferences& references_;
  std::string fileName_;
  std::vector<std::string>& faults_;
};

}  // namespace platform
