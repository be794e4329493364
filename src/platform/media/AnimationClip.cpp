/*
 * Fills a clip from its JSON properties and rejects bad input with a message. Every function that
 * can fail in detail returns an empty string for success or the error text, and callers add the
 * place where it happened. Configure reads the properties first, then checks the event times
 * against the length and sorts the events.
 */
#include "platform/media/AnimationClip.h"

#include <algorithm>
#include <fmt/format.h>

namespace platform {

namespace {
// Integers must be tested before numbers in general, since is_number is true for both: 3 becomes
// an Int and 3.0 a Float. Null, lists and objects are refused.
bool ReadArgument(const nlohmann::json& json, Value& out) {
  if (json.is_boolean())
    out = json.get<bool>();
  else if (json.is_number_integer())
    out = json.get<long long>();
  else if (json.is_number())
    out = json.get<double>();
  else if (json.is_string())
    out = json.get<std::string>();
  else
    return false;
  return true;
}

std::string ReadEvent(const nlohmann::json& json, AnimationEvent& out) {
  if (!json.is_object()) return "expected an object with \"time\" and \"method\"";
  for (const auto& [key, value] : json.items()) {
    if (key == "time") {
      if (!value.is_number() || value.get<double>() < 0.0) return "time: expected seconds, not below 0";
      out.time = value.get<float>();
    } else if (key == "method") {
      if (!value.is_string() || value.get<std::string>().empty()) return "method: expected a method name";
      out.method = value.get<std::string>();
    } else if (key == "arg") {
      if (!ReadArgument(value, out.argument)) return "arg: expected a bool, number or string";
    } else {
      return fmt::format("unknown property \"{}\"", key);
    }
  }
  // Checked after the loop because the properties may come in any order. The others are optional:
  // without them the time stays 0 and the argument None.
  if (out.method.empty()) return "method: missing";
  return {};
}
}  // namespace

// A property that is absent keeps its current value; an unknown one is an error, so a misspelt
// name does not pass unnoticed.
std::string AnimationClip::Configure(const nlohmann::json& properties) {
  if (!properties.is_object()) return "expected an object of properties";
  for (const auto& [key, value] : properties.items()) {
    if (key == "length") {
      if (!value.is_number() || value.get<double>() < 0.0) return "length: expected seconds, not below 0";
      length_ = value.get<float>();
    } else if (key == "loop") {
      if (!value.is_boolean()) return "loop: expected true or false";
      loop_ = value.get<bool>();
    } else if (key == "events") {
      if (std::string err = ConfigureEvents(value); !err.empty()) return err;
    } else {
      return fmt::format("unknown property \"{}\"", key);
    }
  }
  // Waits until all properties are read, because events may be read before the length they are
  // checked against. An event exactly at the length is accepted; with length 0.8, one at 0.9 is
  // refused.
  for (std::size_t i = 0; i < events_.size(); ++i)
    if (events_[i].time > length_)
      return fmt::format("events[{}]: time {} is past the clip's length {}", i, events_[i].time, length_);
  // A stable sort keeps events with equal times in the order they were listed.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return {};
}

std::string AnimationClip::ConfigureEvents(const nlohmann::json& list) {
  if (!list.is_array()) return "events: expected a list of events";
  // Read into a local list, so an error in one event leaves events_ as it was. A second event
  // without a method reports "events[1]: method: missing".
  std::vector<AnimationEvent> events(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    if (std::string err = ReadEvent(list[i], events[i]); !err.empty())
      return fmt::format("events[{}]: {}", i, err);
  events_ = std::move(events);
  return {};
}

}  // namespace platform
