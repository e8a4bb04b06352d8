#pragma once

#include <string>

struct EmhBox;

/// What a box holds or does, in words. That depends on its type.
std::string boxText(const EmhBox& box);
