/*
 * Adds the bonuses of a transformation to the values of a panel. The panel registers its nodes by
 * attribute number, and `showAddInfo` looks each bonus of the client up among them.
 */
#include "widgets/add_attr_info_core.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/henshin/henshin.h"
#include "core/constants/player_vars.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

constexpr int speed = 4, attack = 5, hitPoints = 10, skillPoints = 11;
constexpr Color bonusColor{4, 225, 21};

/// Their values end at a fixed place, where the others begin at one.
bool isPool(int attribute) { return attribute == hitPoints || attribute == skillPoints; }

}  // namespace

// Attribute 1 lies in slot 0 and 18 in slot 17. Registering a number again replaces its node.
void AddAttrInfoCore::setAddLayer(int attribute, Node* value) {
  if (isAttribute(attribute)) values_[attribute - 1] = value;
}

Node* AddAttrInfoCore::getFitLayer(int attribute) const {
  return isAttribute(attribute) ? values_[attribute - 1].get() : nullptr;
}

// The value is written as it comes, unscaled: 12 gives " +12%" for attack and " +12" for attribute
// 1.
std::string AddAttrInfoCore::getFitWord(const HenshinCoatAttr& bonus) {
  const bool isPercentage = bonus.type == speed || bonus.type == attack || isPool(bonus.type);
  return fmt::format(" +{}{}", bonus.value, isPercentage ? "%" : "");
}

bool AddAttrInfoCore::isHenshinStatus() {
  return client().getMyIntVar(var::icon, true) != client().getMyIntVar(var::icon, false);
}

void AddAttrInfoCore::showAddInfo() const {
  if (!isHenshinStatus()) return;
  for (const HenshinCoatAttr& bonus : client().henshin.attrs) {
    Node* value = getFitLayer(bonus.type);
    const Label* text = Utility::refreshNodeWithString(value, getFitWord(bonus), 0, bonusColor, piece::textSize);
    // Moves the value left by the width of the bonus, so that the two together end where the value
    // alone did. The shift starts from the present x, so a second call without redrawing would
    // move it again.
    if (text && isPool(bonus.type)) value->setX(value->x() - text->width());
  }
}
