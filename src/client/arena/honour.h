#pragma once

#include <string>

namespace Utility {

/// The rank that so much honour earns.
int getHonourRank1(int honour);
/// A rank's name.
std::string getHonourRank(int rank);
/// "<honour>/<next threshold>".
std::string getHonourValue();
/// What the honour bar fills toward: the next threshold, or the last one where that reads 0.
int getHonourTarget();

}  // namespace Utility
