#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Records of requests to the outside world (scene loads, adverts, analytics, links, ...) by
// channel, in the line formats the console prints.
class Journal {
 public:
  struct Record {
    std::string channel;
    double realTime = 0.0;  // unscaled seconds since the run began
    std::string line;
  };

  void Write(std::string_view channel, double realTime, std::string line) {
    records_.push_back({std::string(channel), realTime, std::move(line)});
  }
  [[nodiscard]] std::vector<std::string> Lines(std::string_view channel) const {
    std::vector<std::string> out;
    for (const Record& r : records_)
      if (r.channel == channel) out.push_back(r.line);
    return out;
  }
  [[nodiscard]] const std::vector<Record>& records() const noexcept { return records_; }
  void Clear() noexcept { records_.clear(); }

 private:
  std::vector<Record> records_;
};

}  // namespace platform
