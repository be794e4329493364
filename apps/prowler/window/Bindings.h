#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace prowler::window {

// What a control feeds: an engine virtual axis (scaled), virtual button or key, or one of the
// window's own commands (fullscreen, screenshot, inspector, pause, single step).
struct BindingTarget {
  enum class Kind { Axis, Button, Key, Command };
  Kind kind = Kind::Axis;
  std::string name;
  float scale = 1.0f;  // axes only
};

// One line of the table: a control of the keyboard, mouse or a gamepad and what it feeds.
// Sources are written `key:NAME` (SDL key names: W, Up, Escape, Left Shift), `mouse:x`,
// `mouse:y`, `mouse:wheel`, `pad:BUTTON` and `padaxis:AXIS` (SDL game controller names: a, b,
// start, leftshoulder, leftx, righttrigger).
struct Binding {
  std::string source;
  BindingTarget target;
};

// The controls table: the defaults, with the lines of a user's settings file over them. A source
// the file names loses every default binding and takes the file's lines instead; `none` as the
// target leaves it unbound.
class Bindings {
 public:
  // The built-in table, written in the settings file's own format.
  [[nodiscard]] static std::string_view DefaultText();
  [[nodiscard]] static Bindings Defaults();

  // Applies a settings file over the table. Each line that does not parse is reported as
  // "FILE:LINE: message" and skipped, so the defaults stand for it.
  void ApplyText(std::string_view text, std::string_view fileName, std::vector<std::string>& problems);
  // As ApplyText; a file that cannot be read is reported as "FILE: cannot read the file".
  void ApplyFile(const std::filesystem::path& file, std::vector<std::string>& problems);

  [[nodiscard]] const std::vector<Binding>& entries() const noexcept { return entries_; }
  [[nodiscard]] bool Binds(std::string_view source) const;
  // Set to `none` by a settings file: the control feeds nothing at all.
  [[nodiscard]] bool Silenced(std::string_view source) const { return silenced_.contains(source); }
  // The command a source runs, or an empty string.
  [[nodiscard]] std::string CommandOf(std::string_view source) const;

 private:
  std::vector<Binding> entries_;
  std::set<std::string, std::less<>> silenced_;
};

}  // namespace prowler::window
