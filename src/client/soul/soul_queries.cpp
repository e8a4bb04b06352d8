/*
 * Answers questions about a soul from its numbers alone: table lookup for power, word list for
 * names, fixed ids for rewards.
 */
#include "client/soul/soul_queries.h"

#include <cstdint>

#include "client/soul/soul.h"
#include "core/checked.h"
#include "core/config/soul.h"
#include "core/words.h"

namespace Utility {
namespace {

std::string soulWord(std::string_view prefix, int number) { return numberedWord("soulWord.plist", prefix, number); }

}  // namespace

// Type 5 at level 1 reads index 2; the sum is 64-bit so that large fields cannot overflow it.
int getSoulLevelPower(const UserSoul& soul) { return valueAt(g_soul_vPower, std::int64_t{soul.type} + soul.lv - 4); }

bool soulHasAttribute(int grade) { return grade >= 3 && grade <= 7; }

std::string getSoulName(int grade, int attribute) {
  // Grade 2 gives the grade's word alone, grade 3 the attribute's word and then the grade's.
  return (soulHasAttribute(grade) ? soulWord("att_name", attribute) : "") + soulWord("soul_name", grade);
}

std::string getSoulName_OpenBox(int id, int attribute) {
  const int grade = soulGradeOfReward(id);
  return grade == 0 ? "" : getSoulName(grade, attribute);
}

int soulGradeOfReward(int id) {
  switch (id) {
    case 95000: return 5;
    case 96000: return 6;
    case 97000: return 7;
    default: return 0;
  }
}

}  // namespace Utility
