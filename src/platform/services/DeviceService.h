#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device and the application as the game uses them.
class DeviceService {
 public:
  virtual ~DeviceService() = default;

  virtual void Vibrate() = 0;
  // Opens a link in the browser or the store.
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void Quit() = 0;
  // Keeps the screen from dimming and sleeping while the application runs.
  virtual void KeepScreenAwake() = 0;

  [[nodiscard]] virtual std::string version() const = 0;
  // The application's store identifier, e.g. "com.example.game".
  [[nodiscard]] virtual std::string identifier() const = 0;
  // The store's details-page prefix (followed by an identifier, it is that application's page),
  // the maker's developer page and privacy-policy page.
  [[nodiscard]] virtual std::string storeDetailsPrefix() const = 0;
  [[nodiscard]] virtual std::string developerPage() const = 0;
  [[nodiscard]] virtual std::string privacyPolicy() const = 0;
};

}  // namespace platform
