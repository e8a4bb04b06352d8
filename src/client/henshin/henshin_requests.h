#pragma once

#include <string_view>

/// Transformations.
namespace HenshinRequests {
/// Any command of the module "phan". An id below 0 is left out.
void sendHenshin(std::string_view command, int id);
}  // namespace HenshinRequests
