#pragma once

// Fair side-by-side timing for the benchmark programs: the two sides of a comparison run pair by
// pair in one process (which side goes first alternates), so that a slow patch of the machine
// weighs on both alike; a figure is the median over the pairs. Goals print one line each:
// `NAME: measured VALUE, goal GOAL, pass|fail` (scripts/dev bench counts them).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Seconds taken by one call of `work`.
template <class Work>
double Seconds(Work&& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

[[nodiscard]] inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

// The seconds of every round of each side, and their ratios pair by pair.
struct Pairs {
  std::vector<double> a, b;
  [[nodiscard]] double MedianA() const { return Median(a); }
  [[nodiscard]] double MedianB() const { return Median(b); }
  [[nodiscard]] double MedianRatio() const {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size(); ++i) ratios.push_back(a[i] / b[i]);
    return Median(ratios);
  }
};

// `rounds` pairs of one round of `a` and one of `b`, after one round of each to warm up. Each side
// returns the seconds its timed work took (so that it can set up untimed); `Timed` wraps work that
// is timed whole.
template <class A, class B>
Pairs Interleave(int rounds, A&& a, B&& b) {
  a();
  b();
  Pairs pairs;
  for (int i = 0; i < rounds; ++i) {
    if (i % 2 == 0) {
      pairs.a.push_back(a());
      pairs.b.push_back(b());
    } else {
      pairs.b.push_back(b());
      pairs.a.push_back(a());
    }
  }
  return pairs;
}

template <class Work>
auto Timed(Work work) {
  return [work]() mutable { return Seconds(work); };
}

// One goal line. `atMost`: the value passes when it is no greater than the goal, else no smaller.
inline bool Goal(const std::string& name, double value, const std::string& unit, double goal, bool atMost) {
  const bool pass = atMost ? value <= goal : value >= goal;
  std::printf("%s: measured %.4g%s, goal %s %.4g%s, %s\n", name.c_str(), value, unit.c_str(), atMost ? "<=" : ">=",
              goal, unit.c_str(), pass ? "pass" : "fail");
  std::fflush(stdout);
  return pass;
}

// A figure that is shown beside the goals but is not one.
inline void Info(const std::string& name, double value, const std::string& unit) {
  std::printf("  %s: %.4g%s\n", name.c_str(), value, unit.c_str());
  std::fflush(stdout);
}

}  // namespace bench
