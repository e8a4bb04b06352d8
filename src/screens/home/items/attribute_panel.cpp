/*
 * Writes the hero's level, weapon class and attributes at the screen's named places. rowsOf turns
 * the attributes into a table of place, number and text; each label written from it is then handed
 * to the bonus display under that number. The figures come from myAttributes whichever set is
 * shown: shownSet only picks the coat that helps to decide the weapon class.
 */
#include "screens/home/items/attribute_panel.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "client/bag/bag.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "core/words.h"
#include "ui/screen/ui_layer.h"
#include "widgets/add_attr_info_core.h"
#include "widgets/badges.h"
#include "widgets/set_switch.h"

namespace {

constexpr Color valueColor{243, 233, 202};
constexpr int valueSize = 20;
constexpr float valueGap = 10;

struct AttributeRow {
  std::string_view place;
  /// The number by which a transformation's bonus names it.
  int attribute;
  std::string value;
  // Pools, which are hp and sp, take their own gap and are anchored on the right.
  bool isPool = false;
};

std::vector<AttributeRow> rowsOf(const RoleAttributes& hero) {
  using std::to_string;
  // The numbers have gaps, such as 5 to 8 and 11 to 14, so they are written out and cannot be
  // taken from a row's index. Attack is one row holding a range: 10 and 15 give "10-15".
  return {
      {"flag_strength", 1, to_string(hero.str)},
      {"flag_agility", 2, to_string(hero.agi)},
      {"flag_stamina", 3, to_string(hero.sta)},
      {"flag_speed", 4, to_string(hero.spe)},
      {"flag_attack", 5, fmt::format("{}-{}", hero.min, hero.max)},
      {"flag_defend", 8, to_string(hero.def)},
      {"flag_breakdef", 9, to_string(hero.bre)},
      {"flag_hp", 10, to_string(hero.hp), true},
      {"flag_sp", 11, to_string(hero.sp), true},
      {"flag_critical", 14, to_string(hero.cri)},
      {"flag_dodge", 15, to_string(hero.dod)},
      {"flag_hit", 16, to_string(hero.hit)},
      {"flag_toughness", 17, to_string(hero.tou)},
  };
}

/// Empty without a coat.
std::string weaponClassName(int shownSet) {
  constexpr int idsPerClass = 1000;
  const auto coat = client().bag.getItemByPos<EmhCoat>(position::coat(shownSet));
  // The weapon comes from the active set, even when the coat is taken from another one.
  const ItemRef weapon = client().bag.getItemByPos(position::weapon(SetSwitch::activeSet()));
  // Integer division keeps the thousands: an id of 3012 belongs to class 3.
  const int weaponClass = Utility::getWeaponId(coat.get(), weapon.get()) / idsPerClass;
  return numberedWord("weapontypeName.plist", "", weaponClass);
}

}  // namespace

void showRoleAttributes(UILayer& screen, int shownSet, AttributeGaps gaps) {
  const auto write = [&screen](std::string_view place, std::string_view text, float gap, Color color = valueColor) {
    return Utility::refreshNodeWithString(screen.node(place), text, gap, color, valueSize);
  };
  write("flag_level", std::to_string(Utility::getCurLevel()), gaps.level, engine::color::white);
  write("flag_weapon", weaponClassName(shownSet), valueGap);

  AddAttrInfoCore bonuses;
  for (const AttributeRow& row : rowsOf(client().player.myAttributes)) {
    Label* value = write(row.place, row.value, row.isPool ? gaps.pools : valueGap);
    // The right edge stays fixed, so a longer number grows to the left.
    if (row.isPool) value->setAnchor(anchor::right);
    bonuses.setAddLayer(row.attribute, value);
  }
  // Called after the loop, when every row's label has been handed over.
  bonuses.showAddInfo();
}
