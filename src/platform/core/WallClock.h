#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"

namespace platform {

// The calendar clock service: today's date and time for the game's date logic (daily rewards,
// advert delays). Frame timing never comes from here.
class WallClock {
 public:
  virtual ~WallClock() = default;

  [[nodiscard]] virtual DateTime NowLocal() const = 0;
  [[nodiscard]] virtual DateTime NowUtc() const = 0;
};

// The operating system's clock and time zone.
class SystemWallClock final : public WallClock {
 public:
  [[nodiscard]] DateTime NowLocal() const override;
  [[nodiscard]] DateTime NowUtc() const override;
};

// A clock that moves only when told: scripts and tests set it and the engine advances it with
// unscaled frame time. Local time is kept; UTC is local time minus a fixed offset.
class ManualWallClock final : public WallClock {
 public:
  // Where every script run starts, local time.
  static constexpr DateTime kDefaultStart{2026, 1, 1, 12, 0, 0};

  explicit ManualWallClock(const DateTime& local = kDefaultStart) { Set(local); }

  [[nodiscard]] DateTime NowLocal() const override;
  [[nodiscard]] DateTime NowUtc() const override;

  // Sets the local time, nanoseconds included.
  void Set(const DateTime& local);
  // Moves the clock by seconds (negative moves it back). Fractions add up without rounding: the
  // part below a second is a 64-bit binary fraction, which holds every bit of a frame time such as
  // 1/60 s, so 3600 steps of 1/60 s move the clock by 60 s to within a nanosecond. A step that
  // is not finite is ignored.
  // A move beyond kMaxMove either way is ignored too; returns whether the clock moved.
  bool Advance(double seconds);
  // About 31,700 years: far beyond any calendar a game shows, well inside the clock's range.
  static constexpr double kMaxMove = 1e12;

  // Local time minus UTC, minutes; 0 by default, 120 for UTC+2.
  [[nodiscard]] int UtcOffsetMinutes() const noexcept { return utcOffsetMinutes_; }
  void SetUtcOffsetMinutes(int minutes) noexcept { utcOffsetMinutes_ = minutes; }

 private:
  std::int64_t localEpochSeconds_ = 0;  // whole seconds of local time since 1970-01-01T00:00:00
  std::uint64_t fraction_ = 0;          // the rest of the current second, in units of 2^-64 s
  int utcOffsetMinutes_ = 0;
};

}  // namespace platform
