/*
 * Decides advert outcomes from two Readiness tables, one for interstitials and one for rewarded
 * videos, and raises the matching events. An outcome is fixed when the request is made and its
 * event is posted to deferred_, so changing readiness in between does not alter it. A ready
 * rewarded video differs: it posts nothing and only sets rewardedShowing_, and FinishRewarded
 * later raises its events directly. Posted calls hold a plain this pointer, so the service must
 * still exist when they run.
 */
#include "platform/services/SimulatedAdService.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceJournal.h"

namespace platform {

// A placement's own entry wins over everywhere, even when it is false: with everywhere true and
// "shop" set to false, At("shop") is false and At("menu") is true.
bool SimulatedAdService::Readiness::At(std::string_view placement) const {
  const auto found = byPlacement.find(placement);
  return found != byPlacement.end() ? found->second : everywhere;
}

bool SimulatedAdService::Readiness::Anywhere() const {
  return everywhere || std::ranges::any_of(byPlacement, [](const auto& entry) { return entry.second; });
}

void SimulatedAdService::Initialize(bool consent, InitCallback onDone) {
  ServiceJournal::Write(kChannel, fmt::format("init consent={}", consent));
  deferred_.Post([this, succeeded = initSucceeds_, onDone = std::move(onDone)] {
    // Set before the callback runs, so a callback that asks IsInitialized sees the new state. A
    // later failed start sets it back to false.
    initialized_ = succeeded;
    if (onDone) onDone(succeeded);
  });
}

void SimulatedAdService::LoadInterstitial() {
  ServiceJournal::Write(kChannel, "load interstitial");
  const bool loaded = interstitials_.Anywhere();
  deferred_.Post([this, loaded] {
    if (loaded)
      events().interstitialLoaded.Raise();
    else
      events().interstitialLoadFailed.Raise();
  });
}

void SimulatedAdService::LoadRewarded() { ServiceJournal::Write(kChannel, "load rewarded"); }

bool SimulatedAdService::IsInterstitialReady(std::string_view placement) const {
  return interstitials_.At(placement);
}

bool SimulatedAdService::IsRewardedReady(std::string_view placement) const { return rewarded_.At(placement); }

void SimulatedAdService::ShowInterstitial(std::string_view placement) {
  ServiceJournal::Write(kChannel, fmt::format("show interstitial {}", placement));
  const bool ready = interstitials_.At(placement);
  // The name is copied into a string because the caller's view may no longer be valid when the
  // posted call runs.
  deferred_.Post([this, ready, placement = std::string(placement)] {
    if (!ready) {
      events().interstitialShowFailed.Raise(placement);
      return;
    }
    events().interstitialShown.Raise(placement);
    events().interstitialClosed.Raise();
  });
}

void SimulatedAdService::ShowRewarded(std::string_view placement) {
  ServiceJournal::Write(kChannel, fmt::format("show rewarded {}", placement));
  if (rewarded_.At(placement)) {
    rewardedShowing_ = true;
    return;
  }
  deferred_.Post([this] { events().rewardedShowFailed.Raise(); });
}

BannerView SimulatedAdService::CreateBanner(std::string_view placement) {
  // Ids start at 1: the first banner makes the size 1 and gets id 1, stored at index 0. Entries
  // are not removed here, so an id keeps its meaning.
  bannerPlacements_.emplace_back(placement);
  return BannerView{static_cast<int>(bannerPlacements_.size())};
}

const std::string* SimulatedAdService::BannerPlacement(BannerView view) const {
  // Testing for less than 1 first keeps a negative id from turning into a huge index in the cast.
  // The returned pointer goes into the vector, so a later CreateBanner may invalidate it.
  if (view.id < 1 || static_cast<std::size_t>(view.id) > bannerPlacements_.size()) {
    Debug::LogErrorf("ads: no banner view {}", view.id);
    return nullptr;
  }
  return &bannerPlacements_[static_cast<std::size_t>(view.id) - 1];
}

void SimulatedAdService::ShowBanner(BannerView view) {
  const std::string* placement = BannerPlacement(view);
  if (!placement) return;
  ServiceJournal::Write(kChannel, fmt::format("show banner {}", *placement));
  deferred_.Post([this] { events().bannerShown.Raise(); });
}

void SimulatedAdService::HideBanner(BannerView view) {
  if (const std::string* placement = BannerPlacement(view))
    ServiceJournal::Write(kChannel, fmt::format("hide banner {}", *placement));
}

void SimulatedAdService::ShowIcon(const GameObject& slot, std::string_view placement, IconAnimation /*animation*/,
                                  bool /*animateForever*/) {
  ServiceJournal::Write(kChannel, fmt::format("show icon {} {}", placement, slot.Path()));
  deferred_.Post([this] { events().iconShown.Raise(); });
}

void SimulatedAdService::DestroyIcon(const GameObject& slot) {
  ServiceJournal::Write(kChannel, fmt::format("destroy icon {}", slot.Path()));
}

void SimulatedAdService::HideNative() { ServiceJournal::Write(kChannel, "hide native"); }

void SimulatedAdService::HideAll() { ServiceJournal::Write(kChannel, "hide all"); }

void SimulatedAdService::SetReady(AdFormat format, std::string_view placement, bool ready) {
  Readiness& readiness = format == AdFormat::Interstitial ? interstitials_ : rewarded_;
  if (placement == kAnyPlacement) {
    readiness.everywhere = ready;
    // Order of calls matters: exceptions for single placements must be set after kAnyPlacement, or
    // they are dropped here.
    readiness.byPlacement.clear();
    return;
  }
  readiness.byPlacement.insert_or_assign(std::string(placement), ready);
}

std::string SimulatedAdService::FinishRewarded(RewardedEnd end) {
  if (!rewardedShowing_) return "no rewarded video is on screen";
  // Cleared before the events, so a handler that calls ShowRewarded again can put up a new video
  // without its flag being wiped afterwards.
  rewardedShowing_ = false;
  switch (end) {
    case RewardedEnd::Complete:
      events().rewardedCompleted.Raise();
      events().rewardedClosed.Raise();
      break;
    case RewardedEnd::Fail:
      events().rewardedShowFailed.Raise();
      break;
    case RewardedEnd::Close:
      events().rewardedClosed.Raise();
      break;
  }
  return {};
}

}  // namespace platform
