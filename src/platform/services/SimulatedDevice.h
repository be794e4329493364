#pragma once

#include <string_view>
#include <utility>

#include "platform/services/AppInfo.h"
#include "platform/services/DeviceService.h"

namespace platform {

// Stands in for the device: vibrations, quitting and the screen-awake request go to the "device"
// journal, opened links to the "links" journal. Nothing is run: a link is only recorded, and only
// an http://, https:// or market:// link without blanks; any other is refused with an error in
// the debug log.
class SimulatedDevice final : public DeviceService {
 public:
  static constexpr std::string_view kDeviceChannel = "device";
  static constexpr std::string_view kLinksChannel = "links";

  explicit SimulatedDevice(AppInfo info = {}) : info_(std::move(info)) {}

  void Vibrate() override;
  void OpenUrl(std::string_view url) override;
  void Quit() override;
  void KeepScreenAwake() override;

  [[nodiscard]] std::string version() const override { return info_.version; }
  [[nodiscard]] std::string identifier() const override { return info_.identifier; }
  [[nodiscard]] std::string storeDetailsPrefix() const override { return info_.storeDetailsPrefix; }
  [[nodiscard]] std::string developerPage() const override { return info_.developerPage; }
  [[nodiscard]] std::string privacyPolicy() const override { return info_.privacyPolicy; }

  void SetAppInfo(AppInfo info) { info_ = std::move(info); }
  // Whether the game asked to quit; the application ends its run when it sees this.
  [[nodiscard]] bool quitRequested() const noexcept { return quitRequested_; }

 private:
  AppInfo info_;
  bool quitRequested_ = false;
};

}  // namespace platform
