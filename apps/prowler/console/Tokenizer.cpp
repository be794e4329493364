/*
 * Splits one line into words in a single pass from left to right, with the index i shared by the
 * nested loops. On a quoting error the words collected so far are cleared, so a caller never gets
 * half a command.
 */
#include "console/Tokenizer.h"

#include <fmt/format.h>

namespace prowler::console {

namespace {
bool IsBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

TokenizedLine Tokenize(std::string_view line) {
  TokenizedLine result;
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i < line.size() && line[i] == '#') return result;

  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    std::string word;
    // Quotes do not end a word: a"b c"d is the one word ab cd, and "" alone gives an empty word.
    while (i < line.size() && !IsBlank(line[i])) {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      const std::size_t quoteStart = i++;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          word += c;
          continue;
        }
        if (i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
          continue;
        }
        // i is already past the backslash, so it equals the backslash's column counted from 1. A
        // backslash that ends the line comes here too.
        result.error = fmt::format("column {}: only \\\" and \\\\ may follow a backslash in quotes", i);
        result.words.clear();
        return result;
      }
      if (!closed) {
        result.error = fmt::format("column {}: the quote is not closed", quoteStart + 1);
        result.words.clear();
        return result;
      }
    }
    result.words.push_back(std::move(word));
  }
  return result;
}

}  // namespace prowler::console
