/*
 * Keeps the commands in a map sorted by full name and writes what their handlers report. Find
 * matches a line's first words to a command, and the listing methods walk the same map in its
 * order. Answer and Fail both pass their text through Printable and mark the context as answered.
 */
#include "console/CommandTable.h"

#include <algorithm>
#include <fmt/format.h>
#include <ostream>

namespace prowler::console {

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Where char is signed, a byte from 0x80 up would be negative and pass for a control
    // character. With the cast UTF-8 text goes through unchanged, while 0x1b becomes `\x1b`.
    auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f) out += fmt::format("\\x{:02x}", byte);
    else out += c;
  }
  return out;
}

void CommandContext::Answer(std::string_view line) {
  out_ << Printable(line) << '\n';
  answered_ = true;
}

void CommandContext::Fail(std::string_view expected, std::string_view actual) {
  ++tally_.failed;
  out_ << Printable(fmt::format("{}:{}: expected {}, got {}", place.file, place.line, expected, actual)) << '\n';
  answered_ = true;
}

void CommandTable::Add(std::initializer_list<Command> commands) {
  // emplace keeps the first command of a name and ignores a later one. The name and usage inside
  // Command are views, so their text must outlive the table.
  for (const Command& command : commands) commands_.emplace(std::string(command.name), command);
}

const Command* CommandTable::Find(std::span<const std::string> words, std::size_t& nameWords) const {
  if (words.empty()) return nullptr;
  if (words.size() >= 2) {
    auto it = commands_.find(words[0] + " " + words[1]);
    if (it != commands_.end()) return nameWords = 2, &it->second;
  }
  auto it = commands_.find(words[0]);
  if (it != commands_.end()) return nameWords = 1, &it->second;
  return nullptr;
}

std::vector<std::string> CommandTable::UsageList(std::string_view firstWord) const {
  std::vector<std::string> usages;
  std::string prefix = std::string(firstWord) + " ";
  for (const auto& [name, command] : commands_)
    if ((firstWord.empty() || name == firstWord || name.starts_with(prefix)) &&
        std::find(usages.begin(), usages.end(), command.usage) == usages.end())
      usages.emplace_back(command.usage);
  return usages;
}

std::string CommandTable::UsagesOf(std::string_view firstWord) const {
  std::string out;
  for (const std::string& usage : UsageList(firstWord)) out += (out.empty() ? "" : " | ") + usage;
  return out;
}

std::vector<std::string> CommandTable::FirstWords() const {
  std::vector<std::string> words;
  for (const auto& [name, command] : commands_) {
    std::string first = name.substr(0, name.find(' '));
    // Comparing with the last word is enough: a blank sorts before letters and digits, so `call`
    // and `call static` are neighbours in the map.
    if (words.empty() || words.back() != first) words.push_back(std::move(first));
  }
  return words;
}

std::vector<std::string> CommandTable::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, command] : commands_) names.push_back(name);
  return names;
}

}  // namespace prowler::console
