/*
 * Records device requests in the journal, and passes links through IsOpenable first so that a
 * refused one reaches only the debug log.
 */
#include "platform/services/SimulatedDevice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/services/ServiceJournal.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> kOpenableSchemes{"http", "https", "market"};

// scheme://rest, with an openable scheme (in any case), something after "://" and no blanks or
// control characters anywhere.
bool IsOpenable(std::string_view url) {
  const std::size_t separator = url.find("://");
  if (separator == std::string_view::npos || separator + 3 == url.size()) return false;
  // Bytes from 0x80 up are let through so that UTF-8 text in a link is accepted; isgraph alone may
  // reject them.
  if (!std::ranges::all_of(url, [](unsigned char c) { return std::isgraph(c) != 0 || c >= 0x80; })) return false;
  std::string scheme(url.substr(0, separator));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::ranges::find(kOpenableSchemes, scheme) != kOpenableSchemes.end();
}

}  // namespace

void SimulatedDevice::Vibrate() { ServiceJournal::Write(kDeviceChannel, "vibrate"); }

void SimulatedDevice::OpenUrl(std::string_view url) {
  if (!IsOpenable(url)) {
    Debug::LogError(fmt::format("links: refused to open \"{}\": only http://, https:// and market:// links without blanks open", url));
    return;
  }
  ServiceJournal::Write(kLinksChannel, fmt::format("open {}", url));
}

void SimulatedDevice::Quit() {
  // The flag stays set, as nothing here clears it.
  quitRequested_ = true;
  ServiceJournal::Write(kDeviceChannel, "quit");
}

void SimulatedDevice::KeepScreenAwake() { ServiceJournal::Write(kDeviceChannel, "screen-awake"); }

}  // namespace platform
