#include "widgets/set_figure.h"

#include "client/bag/bag.h"
#include "client/bag/positions.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "ui/figure/action_sprite.h"
#include "widgets/set_switch.h"

ActionSprite* showSetFigure(Node* holder, int set, const FigurePlace& place) {
  const auto coat = client().bag.getItemByPos<EmhCoat>(position::coat(set));
  if (!coat) {
    if (holder) holder->removeChildByTag(place.tag);
    return nullptr;
  }
  const int transformed = Utility::getHenshinCoatId(coat->iCoatId);
  const CoatFigure look{.coatId = set == SetSwitch::activeSet() ? transformed : coat->iCoatId,
                        .coatType = coat->iWeaponType,
                        .evolved = coat->isEvolve};
  ActionSprite* hero = showFigure(holder, look, place);
  if (hero) {
    const ItemRef weapon = client().bag.getItemByPos(position::weapon(set));
    hero->changeWeapon(coat->iWeaponType, transformed, Utility::getWeaponId(coat.get(), weapon.get()));
  }
  return hero;
}

Owned<ActionSprite> playerFigure(std::string_view actionFile) {
  auto figure = ActionSprite::spriteWithActionFile(actionFile);
  const int coatType = Utility::getCurCoatType();
  const int coat = Utility::getCurCoatId();
  figure->changeCoat(coat, true, Utility::getCurCoatLevel(), Utility::getCurCoatEvo());
  figure->changeWeapon(coatType, coat, Utility::getCurWeaponId());
  return figure;
}
