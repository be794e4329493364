#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "console/FieldReach.h"
#include "platform/core/Engine.h"

namespace prowler::console {

// A number written in full ("3", "-0.25", "1e3"); nothing for any other text.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view word);
// Numbers separated by blanks, as vectors and colours are written ("0 1 0 1"); nothing when any
// part is not a number.
[[nodiscard]] std::optional<std::vector<double>> ParseNumbers(std::string_view word);

// A script word as the value the receiving type reads: numbers, `true`/`false`, enumeration value
// names or integers, strings as written, vectors "x y z" and colours "r g b a" (or "r g b"),
// object paths for object and component references, template names from the data folder's
// prefabs, `none` for an empty reference, template or asset, and records as a JSON object of their
// fields (`{"kill": 3}`), read as scene files read them. Throws CommandError when the word does
// not fit the type.
[[nodiscard]] platform::Value ReadWord(std::string_view word, const platform::TypeDesc& type,
                                       platform::Engine& engine);

// Reads the word for the slot's type and stores it; `label` names the slot in errors.
void WriteWord(const FieldSlot& slot, std::string_view word, platform::Engine& engine, std::string_view label);

}  // namespace prowler::console
