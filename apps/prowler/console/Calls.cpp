/*
 * Runs registered methods by name with script words as arguments. Each public call looks the
 * method up, throws with a suggestion when there is none, converts the words by the parameter
 * types and invokes it. CallMethod and CallObjectMethod share CallOn and differ in the instance
 * they pass; CallStatic has no instance and does the last steps itself. Nothing is kept between
 * calls.
 */
#include "console/Calls.h"

#include <fmt/format.h>
#include <vector>

#include "console/CommandError.h"
#include "console/Lookup.h"
#include "console/Suggestions.h"
#include "console/WordValue.h"

namespace prowler::console {

namespace {

std::vector<platform::Value> Arguments(platform::Engine& engine, const std::string& label,
                                       const std::vector<platform::TypeDescPtr>& params,
                                       std::span<const std::string> args) {
  // Checked before the loop, which indexes params by the position in args.
  if (args.size() != params.size())
    throw CommandError(fmt::format("{} takes {} argument(s), {} given", label, params.size(), args.size()));
  std::vector<platform::Value> values;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A bad word is reported again with the method and its position counted from 1, so a second
    // word that cannot be read gives `Door.Open argument 2: ...`.
    try {
      values.push_back(ReadWord(args[i], *params[i], engine));
    } catch (const CommandError& e) {
      throw CommandError(fmt::format("{} argument {}: {}", label, i + 1, e.what()));
    }
  }
  return values;
}

platform::Value Outcome(const std::string& label, platform::CallResult result) {
  if (!result.ok()) throw CommandError(fmt::format("{}: {}", label, result.error));
  return std::move(result.result);
}

platform::Value CallOn(platform::Engine& engine, void* instance, const platform::TypeInfo& type,
                       const platform::MethodInfo& method, std::span<const std::string> args, bool forResult) {
  // The label names the type the caller asked for, so an inherited method is reported under that
  // type and not under the base that declares it.
  std::string label = fmt::format("{}.{}", type.qualifiedName, method.name);
  // Both refusals come before the arguments are read and before the invoke, so a refused `result`
  // has run nothing of the method.
  if (forResult && !method.readOnly)
    throw CommandError(
        fmt::format("{} may change the game; result reads only methods that do not (call runs it)", label));
  if (forResult && !method.result) throw CommandError(fmt::format("{} returns nothing", label));
  std::vector<platform::Value> values = Arguments(engine, label, method.params, args);
  return Outcome(label, method.invoke(instance, values));
}

const platform::MethodInfo& MethodOf(const platform::TypeInfo& type, std::string_view name,
                                     const platform::TypeInfo*& owner) {
  const platform::MethodInfo* method = type.FindMethod(name, &owner);
  if (!method)
    throw CommandError(fmt::format("{} has no method \"{}\"{}", type.qualifiedName, name,
                                   DidYouMean(name, MethodNames(type))));
  return *method;
}

}  // namespace

platform::Value CallMethod(platform::Engine& engine, platform::Component& component, const platform::TypeInfo& type,
                           std::string_view method, std::span<const std::string> args, bool forResult) {
  const platform::TypeInfo* owner = nullptr;
  const platform::MethodInfo& info = MethodOf(type, method, owner);
  // The method takes an untyped pointer, so it must point at the part of the component that is the
  // declaring type, which can lie at another address than the component. `owner` is set by now,
  // since MethodOf throws when it finds no method.
  return CallOn(engine, InstanceAs(component, *owner), type, info, args, forResult);
}

platform::Value CallObjectMethod(platform::Engine& engine, platform::GameObject& object,
                                 const platform::TypeInfo& objectType, std::string_view method,
                                 std::span<const std::string> args, bool forResult) {
  const platform::TypeInfo* owner = nullptr;
  const platform::MethodInfo& info = MethodOf(objectType, method, owner);
  return CallOn(engine, &object, objectType, info, args, forResult);
}

platform::Value CallStatic(platform::Engine& engine, const platform::TypeInfo& type, std::string_view method,
                           std::span<const std::string> args) {
  const platform::StaticMethodInfo* info = type.FindStaticMethod(method);
  if (!info)
    throw CommandError(fmt::format("{} has no class-wide method \"{}\"{}", type.qualifiedName, method,
                                   DidYouMean(method, StaticNames(type))));
  std::string label = fmt::format("{}.{}", type.qualifiedName, info->name);
  std::vector<platform::Value> values = Arguments(engine, label, info->params, args);
  return Outcome(label, info->invoke(values));
}

}  // namespace prowler::console
