/*
 * Turns nine pedestals over nine fixed places, so that five costumes can follow each other
 * endlessly. `build` reads the places from the layout and starts at rest; `rotate` ends the rest,
 * dresses the pedestal that comes into view, shifts all slots by one place and fades the
 * silhouettes. The slot that glides to the centre calls `arrive`, which starts the resting effects
 * and allows the next turn. `moving_` guards the time between, and the listener hears both ends of
 * it.
 */
#include "startup/menu/costume_carousel.h"

#include <fmt/format.h>

#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/action_file.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"
#include "ui/screen/ui_layer.h"

namespace {

constexpr std::string_view movingFloor = "npc-choose/npc-di1.png", restingFloor = "npc-choose/npc-di1-2.png";

constexpr int coatCount = std::ssize(iChoosedCoatId);
constexpr int centre = 4;
// How far from the centre the last costume in colour, the silhouette and the outer end stand.
constexpr int lastInColour = 2;
constexpr int silhouetted = 3;
constexpr int outerEnd = 4;

/// The kind of figure that every costume is shown on.
constexpr int figureType = 1;

constexpr int centreZ = 10;
constexpr float turnSeconds = 0.3f;
constexpr float glowSeconds = 0.5f;

// The remainder of a negative number is negative in C++, hence the second step: `wrapped(-1, 5)`
// gives (-1 + 5) % 5 = 4.
int wrapped(int index, int count) { return (index % count + count) % count; }

// The centre gets 10 and each step outwards one less, down to 6 at the ends, so nearer pedestals
// overlap farther ones.
int zOf(int place) { return centreZ - std::abs(centre - place); }

ActionSprite* addFigure(Node* pedestal, int coat) {
  auto figure = Utility::getWaitActSpriteWithCoat(figureType, iChoosedCoatId[coat], false);
  return Utility::addChildByAnchorPos(pedestal, std::move(figure), {0.45f, 0.7f});
}

// A turn takes 0.3 seconds but `dim` fades for 0.5, so the old fade is still running on arrival
// and must be stopped. The scale is set anew because the pulse may have been cut off anywhere.
void lightUp(Node& glow, float scale) {
  glow.stopAllActions();
  glow.setScale(scale);
  glow.runAction(act::fadeTo(glowSeconds, 255));
  glow.runAction(
      act::forever(act::sequence(act::scaleTo(glowSeconds, scale - 0.2f), act::scaleTo(glowSeconds, scale))));
}

void dim(Node& glow) {
  glow.stopAllActions();
  glow.runAction(act::fadeTo(glowSeconds, 0));
}

}  // namespace

void CostumeCarousel::Place::put(Node& node) const {
  node.setPosition(position);
  node.setScale(scale);
}

void CostumeCarousel::build(UILayer& screen, Listener listener) {
  listener_ = std::move(listener);
  for (int place = 0; place < placeCount; ++place) {
    slots_[place] = {.node = screen.node<Sprite>(fmt::format("role_bottom{}", place)), .place = place};
    places_[place] = Place::of(*slots_[place].node);
  }
  leftEnd_ = Place::of(*screen.node("leftend"));
  rightEnd_ = Place::of(*screen.node("rightend"));
  floorGlow_ = screen.node("effect_bottom");
  spotlight_ = screen.node("effect_light");
  startOn(Utility::getIntRandom(0, coatCount - 1));
}

// Valid only after `build`: before it all slots have place 0 and none stands in the centre.
int CostumeCarousel::chosenCoatId() const { return iChoosedCoatId[findBy(slots_, &RoleBg::place, centre)->coat]; }

// Between turns the slots hold the places 0 to 8 once each, so the look-up finds exactly one.
CostumeCarousel::RoleBg& CostumeCarousel::slotOn(int place) { return *findBy(slots_, &RoleBg::place, place); }

void CostumeCarousel::dress(RoleBg& slot, int coat) {
  slot.node->removeAllChildren();
  slot.coat = coat;
  slot.figure = addFigure(slot.node, coat);
}

// Lays a second, black figure over the one in colour. Call it after `dress`, which sets the coat
// and removes all children.
void CostumeCarousel::addSilhouette(RoleBg& slot, bool shown) {
  slot.silhouette = addFigure(slot.node, slot.coat);
  Utility::setSpriteChildrenColor(slot.silhouette.get(), engine::color::black, true);
  for (Node* part : slot.silhouette->children()) part->setOpacity(shown ? 255 : 0);
}

// With coat 0 the places 1 to 7 get the coats 2, 3, 4, 0, 1, 2, 3. The outer ends stay bare until
// a turn needs them.
void CostumeCarousel::startOn(int coat) {
  for (int offset = -silhouetted; offset <= silhouetted; ++offset) {
    RoleBg& slot = slotOn(centre + offset);
    dress(slot, wrapped(coat + offset, coatCount));
    slot.node->setZ(zOf(slot.place));
    if (std::abs(offset) == silhouetted) addSilhouette(slot, true);
  }
  arrive();
}

void CostumeCarousel::rotate(int direction) {
  if (std::exchange(moving_, true)) return;
  // Must run before the slots move, while the centre still holds the old costume.
  leaveRest();

  RoleBg& comingRound = slotOn(centre - direction * outerEnd);
  // The coat needed is four steps from the centre one, which among five coats is the neighbour on
  // the other side. Turning right from coat 0, place 0 needs -4, which wraps to 1, the coat on
  // place 5.
  dress(comingRound, slotOn(centre + direction).coat);
  addSilhouette(comingRound, true);

  // Places are briefly shared while this loop runs, so `slotOn` is used only before and after it.
  for (RoleBg& slot : slots_) move(slot, direction);

  // From here on places are the new ones. The costume that left the coloured five darkens under a
  // silhouette that fades in, while the one that joined them loses its own.
  RoleBg& leaving = slotOn(centre + direction * silhouetted);
  dress(leaving, leaving.coat);
  addSilhouette(leaving, false);
  Utility::setSpriteChildrenFadeTo(leaving.silhouette.get(), turnSeconds, 255, true);
  Utility::setSpriteChildrenFadeTo(slotOn(centre - direction * lastInColour).silhouette.get(), turnSeconds, 0, true);
}

void CostumeCarousel::preload(PreloadList& list) {
  list.addImages({std::string(movingFloor), std::string(restingFloor)});
  for (const int coat : iChoosedCoatId) preloadFigure(list, {.coatId = coat, .shadow = false});
  list.addStep([] {
    // All costumes share one figure type, so decoding this single action file serves them all.
    ActionFile::of(Utility::getWaitActionPath(figureType))->decodeAnimations();
    return true;
  });
}

void CostumeCarousel::leaveRest() {
  dim(*floorGlow_);
  dim(*spotlight_);
  Sprite* chosen = slotOn(centre).node;
  chosen->stopAllActions();
  Utility::resetSpriteTexture(chosen, Utility::getImagePath(movingFloor));
  for (const RoleBg& slot : slots_) {
    // The outer ends may not have been dressed yet and then have no figure.
    if (slot.figure) slot.figure->stopAni();
  }
  listener_.onTurn();
}

void CostumeCarousel::move(RoleBg& slot, int direction) {
  const int next = slot.place + direction;
  slot.place = wrapped(next, placeCount);
  // Going right from place 8, `next` is 9 and wraps to 0: the pedestal jumps to the left end and
  // glides in from there instead of crossing the whole screen.
  if (slot.place != next) (direction < 0 ? rightEnd_ : leftEnd_).put(*slot.node);
  slot.node->setZ(zOf(slot.place));

  const Place& goal = places_[slot.place];
  const Action glide = act::spawn(act::moveTo(turnSeconds, goal.position), act::scaleTo(turnSeconds, goal.scale));
  slot.node->stopAllActions();
  // One slot per turn reaches the centre, so `arrive` runs once. The goal is an absolute position,
  // which also removes any height left from the resting movement.
  slot.node->runAction(slot.place == centre ? act::sequence(glide, act::call([this] { arrive(); })) : glide);
}

void CostumeCarousel::arrive() {
  lightUp(*floorGlow_, 2);
  lightUp(*spotlight_, 1.7f);
  const RoleBg& chosen = slotOn(centre);
  const Action rise = act::moveBy(glowSeconds, {0, 5});
  chosen.node->runAction(act::forever(act::sequence(rise, rise.reversed())));
  Utility::resetSpriteTexture(chosen.node, Utility::getImagePath(restingFloor));
  chosen.figure->playAni(PlayMode::Loop);
  moving_ = false;
  listener_.onRest();
}
