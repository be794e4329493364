/*
 * Maps input sources such as key:W to axis, button, key or command targets, read from a small
 * line-based text. ApplyText checks each line with CheckSource and ReadTarget before it touches
 * the table, and reports a bad line as a problem while the rest still apply. The built-in table
 * goes through the same path, so a user's file applied afterwards replaces the defaults source by
 * source. Lookups scan the entries in the order they were added.
 */
#include "window/Bindings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace prowler::window {

namespace {

// A source may stand on several lines: key:Space drives both Jump and Brake. The table is also
// handed out as it stands by DefaultText, so its comment lines must stay valid in this format.
constexpr std::string_view kDefaultTable = R"(# SOURCE = TARGET, one a line. Targets: axis:NAME:SCALE, button:NAME, key:NAME,
# command:fullscreen|screenshot|inspector|pause|step, or none.
key:W = axis:Vertical:1
key:Up = axis:Vertical:1
key:S = axis:Vertical:-1
key:Down = axis:Vertical:-1
key:A = axis:Horizontal:-1
key:Left = axis:Horizontal:-1
key:D = axis:Horizontal:1
key:Right = axis:Horizontal:1
key:Space = button:Jump
key:Space = button:Brake
key:Left Shift = button:Sprint
key:Left Ctrl = button:Fire
key:Return = button:Fire
key:Q = button:Left
key:E = button:Right
key:Escape = key:Escape
mouse:x = axis:Mouse X:0.1
mouse:y = axis:Mouse Y:-0.1
mouse:wheel = axis:Mouse ScrollWheel:0.1
padaxis:leftx = axis:Horizontal:1
padaxis:lefty = axis:Vertical:-1
padaxis:rightx = axis:Mouse X:0.5
padaxis:righty = axis:Mouse Y:-0.5
padaxis:righttrigger = button:Accelerate
padaxis:lefttrigger = button:Brake
pad:a = button:Jump
pad:x = button:Fire
pad:rightshoulder = button:Fire
pad:leftshoulder = button:Sprint
pad:b = key:Escape
pad:back = key:Escape
key:F11 = command:fullscreen
key:F12 = command:screenshot
key:F1 = command:inspector
key:Pause = command:pause
key:F10 = command:step
)";

// std::less<> lets these sets be searched with a string_view without building a string.
const std::set<std::string, std::less<>> kCommands = {"fullscreen", "screenshot", "inspector", "pause", "step"};
const std::set<std::string, std::less<>> kSourceKinds = {"key", "mouse", "pad", "padaxis"};

std::string_view Trim(std::string_view text) {
  // The carriage return is trimmed too, since getline removes only the newline and would leave it
  // on lines that end in CRLF.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// `kind:name`, the name non-empty; the mouse has x, y and wheel only.
std::string CheckSource(std::string_view source) {
  const auto colon = source.find(':');
  // The first colon separates kind from name. Both a missing colon and an empty name, as in
  // "key:", are refused.
  if (colon == std::string_view::npos || colon + 1 == source.size())
    return "source \"" + std::string(source) + "\" is not KIND:NAME";
  const std::string_view kind = source.substr(0, colon);
  if (!kSourceKinds.contains(kind))
    return "unknown source kind \"" + std::string(kind) + "\" (key, mouse, pad, padaxis)";
  const std::string_view name = source.substr(colon + 1);
  // Only mouse names are checked; a key, pad or padaxis name is taken as written, so a misspelt
  // one gives no problem here.
  if (kind == "mouse" && name != "x" && name != "y" && name != "wheel")
    return "unknown mouse control \"" + std::string(name) + "\" (x, y, wheel)";
  return {};
}

// Reads a target; an error message when it does not parse.
std::string ReadTarget(std::string_view text, BindingTarget& target) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon + 1 == text.size())
    return "target \"" + std::string(text) + "\" is not KIND:NAME";
  const std::string_view kind = text.substr(0, colon);
  std::string_view rest = text.substr(colon + 1);
  if (kind == "axis") {
    target.kind = BindingTarget::Kind::Axis;
    // This scale stays when the text gives none, as in axis:Vertical.
    target.scale = 1.0f;
    // The scale is the part after the last colon when it reads as a number; axis names may hold blanks.
    if (const auto last = rest.rfind(':'); last != std::string_view::npos) {
      // In axis:Mouse X:0.1 the rest is "Mouse X:0.1", which splits into the name "Mouse X" and
      // the scale 0.1. The whole part after the colon must be a number, so "1x" is refused, and so
      // is "+1", as from_chars takes no plus sign.
      const std::string_view number = rest.substr(last + 1);
      float scale = 0.0f;
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), scale);
      if (error != std::errc() || end != number.data() + number.size())
        return "axis scale \"" + std::string(number) + "\" is not a number";
      target.scale = scale;
      rest = rest.substr(0, last);
    }
    // Reached by text such as axis::1, where taking off the scale leaves nothing.
    if (rest.empty()) return "axis target without a name";
  } else if (kind == "button") {
    target.kind = BindingTarget::Kind::Button;
  } else if (kind == "key") {
    target.kind = BindingTarget::Kind::Key;
  } else if (kind == "command") {
    target.kind = BindingTarget::Kind::Command;
    // Commands are a fixed set and are checked here, while button and key names are accepted as
    // written.
    if (!kCommands.contains(rest)) return "unknown command \"" + std::string(rest) + "\"";
  } else {
    return "unknown target kind \"" + std::string(kind) + "\" (axis, button, key, command)";
  }
  // The name is set last, after the checks. When an error is returned the target may be partly
  // filled and must be dropped, as ApplyText does.
  target.name = std::string(rest);
  return {};
}

}  // namespace

std::string_view Bindings::DefaultText() { return kDefaultTable; }

Bindings Bindings::Defaults() {
  Bindings bindings;
  std::vector<std::string> problems;
  // Starts from an empty table, so the sources that occur twice in the text keep both of their
  // lines.
  bindings.ApplyText(kDefaultTable, "defaults", problems);
  return bindings;
}

void Bindings::ApplyText(std::string_view text, std::string_view fileName, std::vector<std::string>& problems) {
  std::set<std::string, std::less<>> replaced;  // sources this text has taken over from the table
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    ++lineNumber;
    // The views below point into `raw`, which the next pass overwrites; whatever is kept has to be
    // copied into strings.
    std::string_view line = raw;
    // A # starts a comment wherever it stands, so no source or target name can contain one.
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    const auto report = [&](const std::string& message) {
      problems.push_back(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + message);
    };
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      report("expected SOURCE = TARGET");
      continue;
    }
    const std::string_view source = Trim(line.substr(0, equals));
    const std::string_view targetText = Trim(line.substr(equals + 1));
    if (std::string error = CheckSource(source); !error.empty()) {
      report(error);
      continue;
    }
    BindingTarget target;
    // `none` is tested before ReadTarget, which would refuse it for having no colon.
    const bool unbind = targetText == "none";
    if (!unbind)
      if (std::string error = ReadTarget(targetText, target); !error.empty()) {
        report(error);
        continue;
      }
    // The first valid line for a source removes what earlier texts bound to it, and later lines of
    // the same text add to it. Over the defaults, `key:Space = button:Fire` drops Jump and Brake,
    // and a second key:Space line then stands beside Fire. A bad line never gets this far, so it
    // leaves the older bindings in place.
    if (!replaced.contains(source)) {
      std::erase_if(entries_, [&](const Binding& b) { return b.source == source; });
      replaced.emplace(source);
    }
    // `none` adds no entry and notes the source in silenced_; a later valid binding for the same
    // source takes it out again.
    if (unbind) {
      silenced_.emplace(source);
    } else {
      silenced_.erase(std::string(source));
      entries_.push_back({std::string(source), std::move(target)});
    }
  }
}

void Bindings::ApplyFile(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::ifstream in(file);
  // A file that cannot be opened adds one problem and leaves the table unchanged.
  if (!in) {
    problems.push_back(file.string() + ": cannot read the file");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ApplyText(text.str(), file.string(), problems);
}

bool Bindings::Binds(std::string_view source) const {
  // The source must match exactly, letter case included; a target of whatever kind counts.
  return std::any_of(entries_.begin(), entries_.end(), [&](const Binding& b) { return b.source == source; });
}

std::string Bindings::CommandOf(std::string_view source) const {
  // The first command bound to the source wins; its other targets are passed over, and the result
  // is empty when none is a command.
  for (const Binding& b : entries_)
    if (b.source == source && b.target.kind == BindingTarget::Kind::Command) return b.target.name;
  return {};
}

}  // namespace prowler::window
