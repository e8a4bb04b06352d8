/*
 * Turns the coat and weapon that the bag holds for a set into a figure, a list of pictures to
 * load, or the path of an action file. All the functions that take a set go through one lookup, so
 * what is read ahead and what is drawn follow the same rules. The two for the player's current
 * dress ask `Utility` instead and do not touch the bag.
 */
#include "widgets/set_figure.h"

#include <optional>

#include "client/bag/bag.h"
#include "client/bag/positions.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "widgets/set_switch.h"

namespace {

/// The set's coat, which dresses the figure, and its weapon's id.
struct SetLook {
  CoatFigure figure;
  // Kept beside `figure.coatId` because `changeWeapon` gets this id for every set, while
  // `figure.coatId` is the transformed one only for the active set.
  int transformed;
  int weaponId;
};

// Null when the set has no coat. The weapon is not checked: it is handed on as the bag answers it.
std::optional<SetLook> lookOf(int set) {
  const auto coat = client().bag.getItemByPos<EmhCoat>(position::coat(set));
  if (!coat) return std::nullopt;
  const int transformed = Utility::getHenshinCoatId(coat->iCoatId);
  const ItemRef weapon = client().bag.getItemByPos(position::weapon(set));
  return SetLook{.figure = {.coatId = set == SetSwitch::activeSet() ? transformed : coat->iCoatId,
                            .coatType = coat->iWeaponType,
                            .evolved = coat->isEvolve},
                 .transformed = transformed,
                 .weaponId = Utility::getWeaponId(coat.get(), weapon.get())};
}

}  // namespace

ActionSprite* showSetFigure(Node* holder, int set, const FigurePlace& place) {
  const std::optional<SetLook> look = lookOf(set);
  if (!look) {
    // The tag is what finds the figure drawn earlier; without this the hero of the former set
    // would stay in the holder.
    if (holder) holder->removeChildByTag(place.tag);
    return nullptr;
  }
  ActionSprite* hero = showFigure(holder, look->figure, place);
  if (hero) hero->changeWeapon(look->figure.coatType, look->transformed, look->weaponId);
  return hero;
}

void preloadSetFigure(PreloadList& list, int set) {
  const std::optional<SetLook> look = lookOf(set);
  if (!look) return;
  preloadFigure(list, look->figure);
  list.addImages({ActionSprite::weaponPicture(look->weaponId)});
}

std::string setFigureActionFile(int set) {
  const std::optional<SetLook> look = lookOf(set);
  // A negative coat id gives an empty path too, just as a missing coat does.
  return look && look->figure.coatId >= 0 ? Utility::getWaitActionPath(look->figure.coatType) : std::string();
}

void showSetFigure(ComingFigure& coming, Node* holder, int set, const FigurePlace& place) {
  // The look is read once for the list and again when the figure is shown, so the drawing goes by
  // what the set holds at that later moment. `place` is copied, but `holder` is kept as a bare
  // pointer.
  coming.show(
      holder, [set](PreloadList& list) { preloadSetFigure(list, set); },
      [holder, set, place] { showSetFigure(holder, set, place); });
}

void preloadPlayerFigure(PreloadList& list, std::string_view actionFile) {
  std::vector<std::string> sheets;
  Utility::preLoadCurCoatImages(sheets, Utility::getCurCoatType(), Utility::getCurCoatId());
  list.addSheets(sheets);
  list.addActionFile(actionFile);
  list.addImages({ActionSprite::weaponPicture(Utility::getCurWeaponId())});
}

// The dress is read once, at the call; a figure already made does not follow a later change.
Owned<ActionSprite> playerFigure(std::string_view actionFile) {
  auto figure = ActionSprite::spriteWithActionFile(actionFile);
  const int coatType = Utility::getCurCoatType();
  const int coat = Utility::getCurCoatId();
  figure->changeCoat(coat, true, Utility::getCurCoatLevel(), Utility::getCurCoatEvo());
  figure->changeWeapon(coatType, coat, Utility::getCurWeaponId());
  return figure;
}
