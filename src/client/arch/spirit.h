#pragma once

#include <string>

// An explorer's spirit sinks as the oxygen is used up.
namespace Utility {

/// How many levels it has sunk.
int getArchSpiriteLevel();
/// What is left of it, in percent.
int getArchSpiritePer();
std::string getArchSpiriteDesc();
bool isO2Enough();
/// The energy that a dig takes now.
int getArchNeedEng();

}  // namespace Utility
