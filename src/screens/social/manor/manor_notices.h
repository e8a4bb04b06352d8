#pragma once

#include <string>

#include "client/manor/manor.h"

namespace manorNotices {

/// The word of "leagueWord.plist" that tells of the fight, by who came, who held the manor and how it ended.
std::string keyOf(const ManorNotice& notice);
/// That word with its marks filled in one pass, so that a name holding a mark stays as it is.
std::string textOf(const ManorNotice& notice);

}  // namespace manorNotices
