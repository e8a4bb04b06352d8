/*
 * Builds one ladder card in two stages: createItem makes the picture, the plate and the badge, and
 * createCoat later adds the figures or swaps them. The figures carry fixed tags, so createCoat can
 * be called again on the same card whenever it gains or loses the focus. Both take passCount from
 * the caller, and nothing is kept here between calls.
 */
#include "screens/adventure/chaltour/chaltour_cards.h"

#include <fmt/format.h>

#include <initializer_list>

#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/nine_slice.h"
#include "ui/figure/action_file.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"
#include "ui/router/preload_list.h"
#include "widgets/pieces.h"

namespace chaltourCards {
namespace {

// The opponent types that are told apart here. A card of another type gets a plate without a name,
// and no figures.
constexpr int playersHero = 1, pairStage = 2;
/// The statues' stone.
constexpr int statueCoat = 57;
constexpr int nameSize = 20;
constexpr Color nameColor{252, 204, 47};
constexpr float figureScale = 0.8f, wakeSeconds = 0.4f;
constexpr Point figureAt{0.45f, 1.01f};
/// A player's hero stands as one of the first four; the pair of the two-figure stage are the last two.
constexpr int statueCount = 6, firstOfPair = 5;
constexpr std::string_view glowFile = "ui-tongrenzhuanwaitaoTX.act";
constexpr std::string_view cardPicture = "16fight/16-7.png", platePicture = "bangpai/name-di.png",
                           wonBadge = "world-vs/s-win.png", lostBadge = "world-vs/s-lost.png";

std::string statueFile(int statue) { return fmt::format("tongren-{}.act", statue); }

Owned<Node> createPlate(const Top16User& hero) {
  if (hero.type == pairStage) return NineSlice::create(Utility::getImagePath(platePicture), {160, 24});
  return piece::image(platePicture);
}

// With stone false the figure keeps the coat of its own file, which is how the woken pair start
// out.
Owned<ActionSprite> statue(std::string_view file, bool stone = true) {
  Owned<ActionSprite> figure = ActionSprite::spriteWithActionFile(file);
  if (stone) figure->changeCoat(statueCoat, true, -1, false);
  figure->playAni(PlayMode::Loop);
  return figure;
}

/// The card's figures come to life together, under one glow and one sound.
void wakeUp(Node& card, std::initializer_list<Node*> figures) {
  // Works on figures that are not yet on the card, so it has to run before place takes their
  // ownership. They stay hidden for 0.4 seconds while the glow plays at order 1, above their order
  // 0.
  for (Node* figure : figures) {
    figure->setVisible(false);
    figure->runAction(act::sequence(act::delay(wakeSeconds), act::show()));
  }
  Owned<ActionSprite> glow = ActionSprite::spriteWithActionFile(glowFile);
  glow->playAni(PlayMode::OnceThenHide, 1, true);
  piece::put(card, std::move(glow), anchor::centre, card.size().at({0.5f, 1.1f}), 1);
  Utility::playSoundEffect("tongren2.wav");
}

// The tag is what lets createCoat find and remove the figure later.
void place(Node& card, Owned<Node> figure, int tag) {
  figure->setScale(figureScale);
  figure->setPosition(card.size().at(figureAt));
  card.addChild(std::move(figure), 0, tag);
}

}  // namespace

void preload(PreloadList& list) {
  list.addImages({std::string(cardPicture), std::string(platePicture), std::string(wonBadge), std::string(lostBadge)});
  // The statues, their stone and the glow are the same on every ladder; only the looks of those in focus come with it.
  for (int statue = 1; statue <= statueCount; ++statue) list.addActionFile(statueFile(statue));
  list.addActionFile(glowFile);
  list.addSheets(Utility::coatSheets(0, statueCoat));
  // So that the first statue of each kind only copies its moves.
  list.addStep([] {
    for (int statue = 1; statue <= statueCount; ++statue) ActionFile::of(statueFile(statue))->decodeAnimations();
    ActionFile::of(std::string(glowFile))->decodeAnimations();
    return true;
  });
}

// The card comes without figures; they cost more and are added by createCoat when they are needed.
Owned<Sprite> createItem(const Top16User& hero, int passCount) {
  Owned<Sprite> card = piece::image(cardPicture);
  Node* plate = piece::put(*card, createPlate(hero), anchor::centre, card->size().at({0.5f, 1.4f}));

  std::string name;
  if (hero.type == playersHero) name = hero.name;
  if (hero.type == pairStage) name = word("fight16Word.plist", "type_name2");
  if (!name.empty()) {
    piece::put(*plate, Utility::createWord(name, font::plain, nameSize, nameColor), anchor::centre,
               plate->size().centre());
  }

  // A win is looked at first, so a stage counts as lost only if it was passed without one. With
  // passCount 5, stage 3 without a win gets the lost badge and stage 6 gets none.
  std::string_view badge;
  if (hero.win) {
    badge = wonBadge;
  } else if (hero.index <= passCount) {
    badge = lostBadge;
  }
  if (!badge.empty()) piece::put(*plate, piece::image(badge), anchor::right, plate->size().at(anchor::left));
  return card;
}

// Removing both tags first makes a repeated call replace the figures instead of stacking them.
void createCoat(Node& card, const Top16User& hero, bool inFocus, int passCount, Looks looks) {
  card.removeChildByTag(figureTag);
  card.removeChildByTag(secondFigureTag);
  // The stage equal to passCount is already behind: with passCount 5, stage 5 turns grey and stage
  // 6 does not.
  const bool behind = passCount >= hero.index;

  if (hero.type == playersHero) {
    Owned<ActionSprite> figure;
    if (inFocus) {
      figure = Utility::getWaitActSpriteWithCoat(1, hero.icon, false);
      // Without a figure for this look the card stays empty; the old figure is already gone.
      if (!figure) return;
      figure->playAni(PlayMode::Loop);
      wakeUp(card, {figure.get()});
    } else {
      // The remainder spreads the looks over statues 1 to 4: icon 10 gives 10 % 4 + 1 = 3, so
      // tongren-3.act.
      figure = statue(statueFile(hero.icon % 4 + 1));
      if (behind) Utility::setSpriteChildrenGrayTexture(figure.get(), true);
    }
    place(card, std::move(figure), figureTag);
  } else if (hero.type == pairStage) {
    // Woken, the pair wear the looks of the last two guardians, where there are such.
    Owned<ActionSprite> first = statue(statueFile(firstOfPair), !inFocus);
    Owned<ActionSprite> second = statue(statueFile(firstOfPair + 1), !inFocus);
    if (inFocus) {
      // A missing guardian leaves that figure in its own coat.
      if (looks.fifteenth) first->changeCoat(looks.fifteenth->icon);
      if (looks.sixteenth) second->changeCoat(looks.sixteenth->icon);
      wakeUp(card, {first.get(), second.get()});
    } else if (behind) {
      Utility::setSpriteChildrenGrayTexture(first.get(), true);
      Utility::setSpriteChildrenGrayTexture(second.get(), true);
    }
    place(card, std::move(first), figureTag);
    place(card, std::move(second), secondFigureTag);
  }
}

}  // namespace chaltourCards
