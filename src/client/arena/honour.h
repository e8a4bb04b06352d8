#pragma once

#include <string>

namespace Utility {

/// The rank that so much honour earns.
int getHonourRank1(int honour);
/// A rank's name.
std::string getHonourRank(int rank);
/// "<honour>/<next threshold>". Also stores the threshold in the model.
std::string getHonourValue();

}  // namespace Utility
