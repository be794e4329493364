#include "console/CommandTable.h"

#include <algorithm>
#include <fmt/format.h>
#include <ostream>

namespace prowler::console {

void CommandContext::Answer(std::string_view line) {
  out_ << line << '\n';
  answered_ = true;
}

void CommandContext::Fail(std::string_view expected, std::string_view actual) {
  ++tally_.failed;
  out_ << fmt::format("{}:{}: expected {}, got {}\n", place.file, place.line, expected, actual);
  answered_ = true;
}

void CommandTable::Add(std::initializer_list<Command> commands) {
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

std::string CommandTable::UsagesOf(std::string_view firstWord) const {
  std::vector<std::string_view> usages;
  std::string prefix = std::string(firstWord) + " ";
  for (const auto& [name, command] : commands_)
    if ((name == firstWord || name.starts_with(prefix)) &&
        std::find(usages.begin(), usages.end(), command.usage) == usages.end())
      usages.push_back(command.usage);
  std::string out;
  for (std::string_view usage : usages) out += (out.empty() ? "" : " | ") + std::string(usage);
  return out;
}

}  // namespace prowler::console
