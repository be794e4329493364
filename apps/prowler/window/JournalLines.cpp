/*
 * Writes the engine's journal to a file as one JSON object per line. written_ counts the records
 * already output, so repeated Flush calls add just the new ones, and Flush does nothing until Open
 * has succeeded.
 */
#include "window/JournalLines.h"

#include <nlohmann/json.hpp>

#include "platform/core/Journal.h"

namespace prowler::window {

std::string JournalLines::Open(const std::filesystem::path& file) {
  std::error_code error;
  // The error code is ignored because a folder that could not be made shows up as a failed open
  // below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  out_.open(file, std::ios::trunc);
  if (!out_) return file.string() + ": cannot write the journal";
  written_ = 0;
  return {};
}

void JournalLines::Flush(const platform::Journal& journal) {
  if (!out_.is_open()) return;
  const auto& records = journal.records();
  if (records.size() < written_) written_ = 0;  // the journal was cleared
  for (; written_ < records.size(); ++written_) {
    const platform::Journal::Record& r = records[written_];
    out_ << nlohmann::json{{"time", r.realTime}, {"channel", r.channel}, {"line", r.line}}.dump() << '\n';
  }
  out_.flush();
}

}  // namespace prowler::window
