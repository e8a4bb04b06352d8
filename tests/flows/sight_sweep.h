#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/host/driver/sight.h"

/// Whether what the sight check finds fails the route sweep. When it does not, it looks only when SIGHT_FINDINGS names
/// a file, and lists what it finds there and in the log of each block, a line each: looking draws every new state of a
/// screen twice where its texts may draw, and has every opening wait for its pictures.
inline constexpr bool sightFailsTheSweep = true;

/// What the sight check finds on a route's screens, each once, with when it was first seen.
class SightSweep {
 public:
  /// `answered`: the server answers as the practice world does.
  void look(sandbox::Driver& driver, const std::string& when, bool answered) {
    if (!sightFailsTheSweep && !listed_) return;
    // The window's edges are read with cut text.
    const sandbox::SightOptions options{.window = false, .answered = answered, .lookedAt = &lookedAt_};
    for (sandbox::SightFault& fault : sandbox::sightFaults(driver, options)) {
      const bool known = std::ranges::any_of(found_, [&](const auto& each) { return each.first == fault; });
      if (!known) found_.emplace_back(std::move(fault), when);
    }
  }

  /// Hands on what was found since the last call, as failures or as lines of the list.
  void report(const std::string& route, int width, int height) {
    lookedAt_.clear();
    for (const auto& [fault, when] : std::exchange(found_, {})) {
      const std::string line = fmt::format("{} at {}x{}: {}, shown {}", route, width, height, fault.describe(), when);
      if (sightFailsTheSweep) {
        ADD_FAILURE() << line;
        continue;
      }
      std::fprintf(stderr, "sight: %s\n", line.c_str());
      if (listed_) std::ofstream(listed_, std::ios::app) << line << '\n';
    }
  }

 private:
  std::vector<std::pair<sandbox::SightFault, std::string>> found_;
  std::unordered_set<std::size_t> lookedAt_;
  const char* const listed_ = std::getenv("SIGHT_FINDINGS");
};
