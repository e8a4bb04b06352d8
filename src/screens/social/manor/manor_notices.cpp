#include "screens/social/manor/manor_notices.h"

#include <array>
#include <string_view>

#include "core/config/manor_table.h"
#include "core/words.h"

namespace manorNotices {

std::string keyOf(const ManorNotice& notice) {
  // Monsters have no league: side 1 without one lost to them or took from them, side 2 without one held for them.
  if (notice.leaname1.empty()) return notice.uname2.empty() ? "manor_notice2" : "manor_notice1";
  if (notice.leaname2.empty()) return notice.succ ? "manor_notice3" : "manor_notice4";
  if (notice.attack) {
    if (!notice.succ) return "manor_notice7";
    return notice.uname2.empty() ? "manor_notice6" : "manor_notice5";
  }
  if (!notice.succ) return "manor_notice10";
  return notice.uname2.empty() ? "manor_notice9" : "manor_notice8";
}

namespace {

/// Which side's number the word tells.
int numberOf(const ManorNotice& notice, std::string_view key) {
  constexpr std::array secondSide{"manor_notice1", "manor_notice2", "manor_notice8", "manor_notice9", "manor_notice10"};
  for (std::string_view second : secondSide) {
    if (key == second) return notice.num2;
  }
  return notice.num1;
}

}  // namespace

std::string textOf(const ManorNotice& notice) {
  const std::string key = keyOf(notice);
  const std::string type =
      word("leagueWord.plist", "manor_type" + std::to_string(DataBase::getManorType(notice.manorid)));
  struct Mark {
    std::string_view mark;
    std::string value;
    bool used = false;
  };
  std::array marks{Mark{"#leaname1#", notice.leaname1},
                   Mark{"#leaname2#", notice.leaname2},
                   Mark{"#uname1#", notice.uname1},
                   Mark{"#uname2#", notice.uname2},
                   Mark{"#id#", std::to_string(notice.manorid)},
                   Mark{"#type#", type},
                   Mark{"#num#", std::to_string(numberOf(notice, key))}};

  // Each mark is filled once, where it first stands; what a value brings in is never read again.
  const std::string text = word("leagueWord.plist", key);
  std::string filled;
  for (std::size_t at = 0; at < text.size();) {
    Mark* found = nullptr;
    if (text[at] == '#') {
      for (Mark& each : marks) {
        if (!each.used && std::string_view(text).substr(at).starts_with(each.mark)) found = &each;
      }
    }
    if (!found) {
      filled += text[at++];
      continue;
    }
    found->used = true;
    filled += found->value;
    at += found->mark.size();
  }
  return filled;
}

}  // namespace manorNotices
