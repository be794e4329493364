/*
 * Routes a console command by its first word to a service, and by the words after it to a setting
 * of that service's simulated implementation. Arguments are checked before the service is touched,
 * so a malformed command changes nothing and is answered with the forms it could take. An empty
 * string travels back up as success.
 */
#include "platform/services/ServiceCommands.h"

#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/services/Services.h"
#include "platform/services/SimulatedAdService.h"
#include "platform/services/SimulatedAnalytics.h"
#include "platform/services/SimulatedRemoteConfig.h"

namespace platform {
namespace {

using Words = std::vector<std::string>;

// The value paired with `word`, or nothing when no pair names it.
template <class T, std::size_t N>
std::optional<T> Choose(std::string_view word, const std::pair<std::string_view, T> (&choices)[N]) {
  // Matching is exact and case-sensitive: "Yes" does not match "yes". Callers name T themselves,
  // while N is deduced from the braced list.
  for (const auto& [name, value] : choices)
    if (word == name) return value;
  return std::nullopt;
}

// Null means the service behind the interface is of another type, which RunServiceCommand reports
// as not simulated.
template <class Simulated, class Service>
Simulated* AsSimulated(Service& service) {
  return dynamic_cast<Simulated*>(&service);
}

std::string Usage(std::string_view form) { return fmt::format("usage: {}", form); }

// The service name is still words[0] here, so the verb is words[1], and a complete init command
// has three words, a ready command five.
std::string RunAdsCommand(SimulatedAdService& ads, const Words& words) {
  constexpr std::string_view kInit = "ads init ok|fail";
  constexpr std::string_view kReady = "ads ready interstitial|rewarded PLACEMENT|any yes|no";
  constexpr std::string_view kFinish = "ads finish complete|fail|close";
  const std::string_view verb = words.size() > 1 ? std::string_view(words[1]) : std::string_view();
  if (verb == "init") {
    // The count is tested first so that words[2] is read only when it exists. A wrong count and an
    // unknown word both end as nullopt and share one usage reply.
    const auto succeeds = words.size() == 3 ? Choose<bool>(words[2], {{"ok", true}, {"fail", false}}) : std::nullopt;
    if (!succeeds) return Usage(kInit);
    ads.SetInitSucceeds(*succeeds);
    return {};
  }
  if (verb == "ready") {
    if (words.size() != 5) return Usage(kReady);
    const auto format =
        Choose<AdFormat>(words[2], {{"interstitial", AdFormat::Interstitial}, {"rewarded", AdFormat::Rewarded}});
    const auto ready = Choose<bool>(words[4], {{"yes", true}, {"no", false}});
    // The placement is handed on as typed, the word "any" included; this function refuses only an
    // empty one.
    if (!format || !ready || words[3].empty()) return Usage(kReady);
    ads.SetReady(*format, words[3], *ready);
    return {};
  }
  if (verb == "finish") {
    const auto end = words.size() == 3 ? Choose<RewardedEnd>(words[2], {{"complete", RewardedEnd::Complete},
                                                                         {"fail", RewardedEnd::Fail},
                                                                         {"close", RewardedEnd::Close}})
                                       : std::nullopt;
    if (!end) return Usage(kFinish);
    // The text FinishRewarded returns becomes the command's own result, unlike the other verbs,
    // which return "" once their words are accepted.
    return ads.FinishRewarded(*end);
  }
  // Only the first form goes through Usage, so the message says "usage:" once, ahead of all three
  // forms.
  return fmt::format("unknown ads command; {}, {} or {}", Usage(kInit), kReady, kFinish);
}

std::string RunAnalyticsCommand(SimulatedAnalytics& analytics, const Words& words) {
  constexpr std::string_view kStatus = "analytics status available|unavailable";
  // A missing or different second word takes the same path as an unknown status, so "analytics"
  // alone gets the usage reply.
  const auto status = words.size() == 3 && words[1] == "status"
                          ? Choose<AnalyticsStatus>(words[2], {{"available", AnalyticsStatus::Available},
                                                               {"unavailable", AnalyticsStatus::Unavailable}})
                          : std::nullopt;
  if (!status) return Usage(kStatus);
  analytics.SetStatus(*status);
  return {};
}

std::string RunRemoteCommand(SimulatedRemoteConfig& remote, const Words& words) {
  constexpr std::string_view kSet = "remote set KEY VALUE";
  constexpr std::string_view kFetch = "remote fetch ok|fail";
  const std::string_view verb = words.size() > 1 ? std::string_view(words[1]) : std::string_view();
  if (verb == "set") {
    // An empty VALUE is accepted but an empty KEY is not. The exact count means a value containing
    // spaces must arrive as a single word.
    if (words.size() != 4 || words[2].empty()) return Usage(kSet);
    remote.SetServerValue(words[2], words[3]);
    return {};
  }
  if (verb == "fetch") {
    const auto succeeds = words.size() == 3 ? Choose<bool>(words[2], {{"ok", true}, {"fail", false}}) : std::nullopt;
    if (!succeeds) return Usage(kFetch);
    remote.SetFetchSucceeds(*succeeds);
    return {};
  }
  return fmt::format("unknown remote command; {} or {}", Usage(kSet), kFetch);
}

}  // namespace

std::string RunServiceCommand(Services& services, const std::vector<std::string>& words) {
  // With no words the name stays empty, matches no service and ends in the final error.
  const std::string_view service = words.empty() ? std::string_view() : std::string_view(words[0]);
  if (service == "ads") {
    // The cast comes before the verb is looked at, so with another implementation in place even a
    // malformed command gets the not-simulated message.
    auto* ads = AsSimulated<SimulatedAdService>(services.ads());
    return ads ? RunAdsCommand(*ads, words) : "adverts are not simulated in this run";
  }
  if (service == "analytics") {
    auto* analytics = AsSimulated<SimulatedAnalytics>(services.analytics());
    return analytics ? RunAnalyticsCommand(*analytics, words) : "analytics is not simulated in this run";
  }
  if (service == "remote") {
    auto* remote = AsSimulated<SimulatedRemoteConfig>(services.remote());
    return remote ? RunRemoteCommand(*remote, words) : "remote configuration is not simulated in this run";
  }
  return fmt::format("not a service command: \"{}\"", service);
}

}  // namespace platform
