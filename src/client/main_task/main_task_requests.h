#pragma once

#include <string_view>

/// The main task.
struct MainTaskRequests {
  /// Any command of the module "task".
  static void sendMainTask(std::string_view command);
};
