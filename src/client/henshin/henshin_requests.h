#pragma once

#include <string_view>

/// Transformations.
struct HenshinRequests {
  /// Any command of the module "phan". An id below 0 is left out.
  static void sendHenshin(std::string_view command, int id);
};
