#pragma once

#include <string_view>
#include <vector>

#include "client/league/league.h"

/// What an officer may do to another member, beyond looking, befriending and writing.
enum class MemberAction { Transfer, Demote, Promote, Kick, GiveLineUp, TakeLineUp };

struct MemberMenuQuestion {
  bool newerRules = false;
  LeaguePost viewer = LeaguePost::Member;
  LeagueMember target;
  /// Fewer vice leaders than allowed.
  bool promotionAllowed = true;
};

/// The further entries, in the order shown.
std::vector<MemberAction> memberActions(const MemberMenuQuestion& question);

/// The button word of an entry.
std::string_view actionWord(MemberAction action);
