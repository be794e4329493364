/*
 * Converts the text that Value supplies into typed results, whichever backend implements that
 * lookup. Each getter returns the caller's fallback when there is no text; the boolean and number
 * reads also do so when the text does not convert.
 */
#include "platform/services/RemoteConfigService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

constexpr std::array<std::string_view, 6> kTrueWords{"true", "t", "yes", "y", "on", "1"};
constexpr std::array<std::string_view, 6> kFalseWords{"false", "f", "no", "n", "off", "0"};

std::string Lowercase(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char may hold for non-ASCII bytes.
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

template <class Number>
std::optional<Number> ParseEntire(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The parse must reach the end of the text: "80" gives 80, but "80s" stops at the s, and "1.5"
  // read as long long stops at the point, so both give nothing. Leading spaces and out-of-range
  // numbers fail too.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

bool RemoteConfigService::GetBool(std::string_view key, bool fallback) const {
  const std::optional<std::string> text = Value(key);
  if (!text) return fallback;
  const std::string word = Lowercase(*text);
  if (std::ranges::find(kTrueWords, word) != kTrueWords.end()) return true;
  if (std::ranges::find(kFalseWords, word) != kFalseWords.end()) return false;
  return fallback;
}

long long RemoteConfigService::GetLong(std::string_view key, long long fallback) const {
  const std::optional<std::string> text = Value(key);
  if (!text) return fallback;
  return ParseEntire<long long>(*text).value_or(fallback);
}

double RemoteConfigService::GetDouble(std::string_view key, double fallback) const {
  const std::optional<std::string> text = Value(key);
  if (!text) return fallback;
  return ParseEntire<double>(*text).value_or(fallback);
}

std::string RemoteConfigService::GetString(std::string_view key, std::string fallback) const {
  return Value(key).value_or(std::move(fallback));
}

}  // namespace platform
