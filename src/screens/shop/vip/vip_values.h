#pragma once

#include <vector>

/// The numbers that the privilege texts of a VIP level name, in their order; empty for a level that has none.
std::vector<int> vipPrivilegeValues(int level);
