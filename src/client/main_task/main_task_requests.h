#pragma once

#include <string_view>

/// The main task.
namespace MainTaskRequests {
/// Any command of the module "task".
void sendMainTask(std::string_view command);
}  // namespace MainTaskRequests
