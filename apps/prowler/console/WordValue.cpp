/*
 * Turns one word of a script into a value for the type that receives it. ReadWord chooses a reader
 * by the type's kind, and WriteWord passes the result on to the slot. ParseNumber and ParseNumbers
 * answer a bad text with nothing, which the readers turn into a CommandError that says what was
 * expected. Records go through the scene value reader, with ConsoleReferences resolving the paths
 * and template names inside them.
 */
#include "console/WordValue.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

#include "console/CommandError.h"
#include "console/Lookup.h"
#include "platform/core/FileSceneProvider.h"
#include "platform/core/SceneValueReader.h"

namespace prowler::console {

namespace {

constexpr std::string_view kNone = "none";

CommandError Unfit(std::string_view expected, std::string_view word) {
  return CommandError(fmt::format("expected {}, got \"{}\"", expected, word));
}

platform::Value Number(std::string_view word, std::string_view expected) {
  std::optional<double> n = ParseNumber(word);
  if (!n) throw Unfit(expected, word);
  // A number without a fraction becomes an integer value, so "3" and "1e3" are integers and "0.5"
  // stays a double. The bound lies below the largest long long (about 9.22e18), because converting
  // a double outside that range is undefined.
  if (*n == std::floor(*n) && std::fabs(*n) < 9.0e18) return static_cast<long long>(*n);
  return *n;
}

std::vector<float> Components(std::string_view word, std::size_t minCount, std::size_t maxCount,
                              std::string_view expected) {
  std::optional<std::vector<double>> n = ParseNumbers(word);
  // A malformed part and a wrong count give the same error, which shows the whole word.
  if (!n || n->size() < minCount || n->size() > maxCount) throw Unfit(expected, word);
  return {n->begin(), n->end()};
}

platform::Value Vector(std::string_view word) {
  std::vector<float> c = Components(word, 3, 3, "a vector \"x y z\"");
  return glm::vec3(c[0], c[1], c[2]);
}

// Three components are an opaque colour.
platform::Value Colour(std::string_view word) {
  std::vector<float> c = Components(word, 3, 4, "a colour \"r g b a\"");
  return platform::Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
}

platform::Value ObjectAt(std::string_view word, platform::Engine& engine) {
  // An empty value stands for no reference, so an object that is named "none" cannot be reached by
  // that bare word.
  if (word == kNone) return {};
  return platform::Ref<platform::GameObject>(&FindObject(engine, word));
}

// A template from the data folder's prefabs.
platform::Value TemplateNamed(std::string_view word, platform::Engine& engine) {
  if (word == kNone) return {};
  // Templates are looked up by name through the file provider only; with another provider, or
  // none, the cast gives null and the command fails.
  auto* provider = dynamic_cast<platform::FileSceneProvider*>(engine.sceneProvider());
  if (!provider) throw CommandError("this run has no data folder to take templates from");
  std::vector<std::string> faults;
  platform::TemplateRef found = provider->FindTemplate(word, faults);
  // A fault met during the lookup says more than "no template", so the first one is reported when
  // there is any.
  if (!found) throw CommandError(faults.empty() ? fmt::format("no template \"{}\"", word) : faults.front());
  return platform::TemplateValue{std::move(found)};
}

// References inside a record written as JSON: object paths in the running scene, templates from
// the data folder.
class ConsoleReferences final : public platform::SceneReferences {
 public:
  // Holds the engine by reference and so must not outlive it; RecordFromJson keeps one just for
  // the length of a read.
  explicit ConsoleReferences(platform::Engine& engine) : engine_(engine) {}

  bool FindObject(std::string_view path, platform::GameObject*& out, std::string& error) override {
    out = engine_.FindPath(path);
    // An object already being destroyed counts as missing, although its path may still resolve.
    if (out && !out->IsDestroying()) return true;
    error = fmt::format("no object \"{}\"", path);
    return false;
  }
  platform::TemplateRef FindTemplate(std::string_view name, std::string& error) override {
    // A missing file provider ends as an ordinary "no template" error here, since this interface
    // reports through `error` where TemplateNamed throws.
    auto* provider = dynamic_cast<platform::FileSceneProvider*>(engine_.sceneProvider());
    std::vector<std::string> faults;
    platform::TemplateRef found = provider ? provider->FindTemplate(name, faults) : nullptr;
    if (!found) error = faults.empty() ? fmt::format("no template \"{}\"", name) : faults.front();
    return found;
  }
  platform::TemplateRef TemplateOfObject(std::string_view path, std::string& error) override {
    error = fmt::format("\"{}\": a scene object is a template only in scene data", path);
    return nullptr;
  }

 private:
  platform::Engine& engine_;
};

// A record written as a JSON object of its fields, read as a scene file's field would be.
platform::Value RecordFromJson(std::string_view word, const platform::TypeDesc& type, platform::Engine& engine) {
  // Parsing runs with exceptions off, so malformed text comes back as a discarded value that the
  // next line tests. Comments inside the JSON are accepted.
  platform::SceneValueReader::Json json =
      platform::SceneValueReader::Json::parse(word.begin(), word.end(), nullptr, false, true);
  if (json.is_discarded()) throw CommandError(fmt::format("\"{}\" is not a JSON object", word));
  ConsoleReferences references(engine);
  std::vector<std::string> faults;
  platform::SceneValueReader reader(engine.registry(), references, "", faults);
  std::optional<platform::Value> value = reader.Read(json, type, type.Name());
  // A value that was read with faults is refused as a whole, so a half-read record never reaches
  // the slot.
  if (value && faults.empty()) return *value;
  std::string message;
  // The reader names a file first; a word has none.
  for (std::string_view fault : faults)
    message += (message.empty() ? "" : "; ") + std::string(fault.starts_with(": ") ? fault.substr(2) : fault);
  throw CommandError(message.empty() ? fmt::format("\"{}\" is not a {}", word, type.Name()) : message);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view word) {
  // std::from_chars does not accept a leading plus, so it is taken off first.
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  double value = 0.0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses trailing text such as "3x", and isfinite refuses "inf" and "nan", which
  // from_chars would read. A lone "+" is empty by now and fails as well.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::vector<double>> ParseNumbers(std::string_view word) {
  std::vector<double> out;
  std::size_t i = 0;
  while (i < word.size()) {
    if (word[i] == ' ' || word[i] == '\t') {
      ++i;
      continue;
    }
    // i stands on the first character of a part and moves to the blank behind it, which the next
    // pass skips. Runs of blanks therefore separate numbers just as one does.
    std::size_t end = word.find_first_of(" \t", i);
    if (end == std::string_view::npos) end = word.size();
    std::optional<double> n = ParseNumber(word.substr(i, end - i));
    if (!n) return std::nullopt;
    out.push_back(*n);
    i = end;
  }
  // Empty text or blanks alone count as no numbers, not as an empty list.
  if (out.empty()) return std::nullopt;
  return out;
}

platform::Value ReadWord(std::string_view word, const platform::TypeDesc& type, platform::Engine& engine) {
  using platform::ValueKind;
  switch (type.kind) {
    case ValueKind::Bool:
      if (word == "true") return true;
      if (word == "false") return false;
      throw Unfit("true or false", word);
    case ValueKind::Int: return Number(word, "a whole number");
    case ValueKind::Float: return Number(word, "a number");
    case ValueKind::String:
      // Only a string that names an asset reads `none` as empty; a plain string stores the four
      // letters.
      if (!type.assetKind.empty() && word == kNone) return {};
      return std::string(word);
    case ValueKind::Vec3: return Vector(word);
    case ValueKind::Color: return Colour(word);
    case ValueKind::Enum:
      // Text that reads as a number is passed on as one; any other word is passed on as a name,
      // without a check here that the enumeration has it.
      if (ParseNumber(word)) return Number(word, "an enumeration value");
      return std::string(word);
    case ValueKind::Object:
    // Both kinds give a reference to the object itself; no component is picked from it here.
    case ValueKind::Component: return ObjectAt(word, engine);
    case ValueKind::Template: return TemplateNamed(word, engine);
    case ValueKind::List:
      throw CommandError(fmt::format("a {} is set one element at a time (NAME[i])", type.Name()));
    case ValueKind::Record:
      // The brace must be the very first character; anything else gets the advice to set single
      // fields.
      if (word.starts_with('{')) return RecordFromJson(word, type, engine);
      throw CommandError(
          fmt::format("a {} record is set one field at a time (NAME.FIELD) or whole as a JSON object", type.Name()));
    case ValueKind::Hook: throw CommandError("an event hook is configured in scene data, not set from the console");
    case ValueKind::None: break;
  }
  throw CommandError(fmt::format("a {} cannot be written from the console", type.Name()));
}

void WriteWord(const FieldSlot& slot, std::string_view word, platform::Engine& engine, std::string_view label) {
  try {
    platform::Value value = ReadWord(word, *slot.type, engine);
    // Write reports failure by returning text. Throwing it inside the try gives it the same label
    // as a reading error, as in `LABEL: expected a number, got "x"`.
    if (std::string error = slot.Write(value); !error.empty()) throw CommandError(error);
  } catch (const CommandError& e) {
    throw CommandError(fmt::format("{}: {}", label, e.what()));
  }
}

}  // namespace prowler::console
