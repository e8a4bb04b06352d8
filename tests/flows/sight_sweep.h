#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/host/driver/sight.h"

/// Whether what the sight check finds fails the route sweep. Until the screens that it finds are mended it is only
/// listed: in the log of each block, and in the file that SIGHT_FINDINGS names, a line each.
inline constexpr bool sightFailsTheSweep = false;

/// What the sight check finds on a route's screens, each once, with when it was first seen.
class SightSweep {
 public:
  void look(sandbox::Driver& driver, const std::string& when) {
    // The window's edges are read with cut text.
    for (sandbox::SightFault& fault : sandbox::sightFaults(driver, {.window = false, .lookedAt = &lookedAt_})) {
      const bool known = std::ranges::any_of(found_, [&](const auto& each) { return each.first == fault; });
      if (!known) found_.emplace_back(std::move(fault), when);
    }
  }

  /// Hands on what was found since the last call, as failures or as lines of the list.
  void report(const std::string& route, int width, int height) {
    static const char* const listed = std::getenv("SIGHT_FINDINGS");
    lookedAt_.clear();
    for (const auto& [fault, when] : std::exchange(found_, {})) {
      const std::string line = fmt::format("{} at {}x{}: {}, shown {}", route, width, height, fault.describe(), when);
      if (sightFailsTheSweep) {
        ADD_FAILURE() << line;
        continue;
      }
      std::fprintf(stderr, "sight: %s\n", line.c_str());
      if (listed) std::ofstream(listed, std::ios::app) << line << '\n';
    }
  }

 private:
  std::vector<std::pair<sandbox::SightFault, std::string>> found_;
  std::unordered_set<std::size_t> lookedAt_;
};
