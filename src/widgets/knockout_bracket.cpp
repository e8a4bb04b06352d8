/*
 * Draws a sixteen-place knockout bracket over nodes that the screen's layout already holds. Each
 * drawing puts plates, segments, buttons and the winner's place back, rebuilds the entrants from
 * the first round, marks the segments they won in each round, sets up the buttons and finally
 * shows names, portraits and lit paths. The later steps read what the earlier ones left in
 * `entrants_` and `firstRoundDecided_`, so their order matters. The free functions in `bracket`
 * hold the arithmetic of rounds and the node names, and can spread the reading of portrait sheets
 * over several frames before a drawing.
 */
#include "widgets/knockout_bracket.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/checked.h"
#include "core/lists.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "ui/figure/figure_paths.h"
#include "ui/screen/staged_build.h"
#include "ui/screen/ui_layer.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace bracket {

int matchesIn(int round) { return places / 2 >> round; }

// Inverts matchesIn: stage 4 is round 1 and stage 1 is round 3, while 0 or 3 matches no round and
// gives -1.
int betRound(int betStage) {
  for (int round = 0; round < rounds; ++round) {
    if (betStage == matchesIn(round)) return round;
  }
  return -1;
}

// Any round other than 0, 1 or 2 answers the final. The reference points into `stages` and lives
// no longer than it.
const std::vector<TourBattle>& roundOf(const TourBracket& stages, int round) {
  switch (round) {
    case 0: return stages.eight;
    case 1: return stages.quart;
    case 2: return stages.semi;
    default: return stages.final;
  }
}

// The segments of round r are "line_<16 >> r>_"; so are their pictures.
int segmentsIn(int round) { return places >> round; }

std::string plateName(int place) { return fmt::format("bg_info{}", place); }

std::string segmentName(int round, int segment) { return fmt::format("line_{}_{}", segmentsIn(round), segment); }

std::string buttonName(int round, int index) { return fmt::format("btn_{}_{}", matchesIn(round), index); }

namespace {

constexpr float nameX = 56;
constexpr Color outColor{165, 165, 165};

}  // namespace

void preloadLooks(PreloadList& list) {
  list.addImages({"world-vs/s-name1.png", "world-vs/s-name2.png"});
  for (int round = 0; round < rounds; ++round) {
    list.addImages({fmt::format("world-vs/line-{}.png", segmentsIn(round)),
                    fmt::format("world-vs/line-{}ok.png", segmentsIn(round))});
  }
}

void nameOnPlate(Sprite& plate, std::string_view name, bool out, int fontSize) {
  piece::put(plate, piece::text(name, fontSize, out ? outColor : engine::color::white), anchor::left,
             {nameX, plate.height() / 2});
  // Only the texture changes here; the white plate comes back through reset, not through a later
  // call with `out` false.
  if (out) Utility::resetSpriteTexture(&plate, Utility::getImagePath("world-vs/s-name2.png"));
}

void readHeadsBefore(Node& screen, const TourBracket& stages, std::function<void()> draw) {
  constexpr std::size_t sheetsPerFrame = 4;
  std::vector<int> coats;
  for (const TourBattle& match : stages.eight) {
    for (int coat : {match.icon1, match.icon2}) {
      // Sides without a coat and coats whose images are already there cost no frame.
      if (coat > 0 && !Utility::hasCoatImages(0, coat)) Utility::addValueToVector(coats, coat);
    }
  }
  for (std::size_t from = 0; from < coats.size(); from += sheetsPerFrame) {
    const auto first = coats.begin() + static_cast<std::ptrdiff_t>(from);
    // The last batch may be short: ten coats make batches of 4, 4 and 2. Each batch is a vector of
    // its own, moved into its task, because `coats` is gone by the time the task runs.
    std::vector<int> some(first, first + static_cast<std::ptrdiff_t>(std::min(sheetsPerFrame, coats.size() - from)));
    staged::buildLater(screen, [some = std::move(some)] {
      for (int coat : some) Utility::loadCoatImages(0, coat);
    });
  }
  // Queued after the batches so that the sheets are read first. With nothing to read, the drawing
  // still goes through the queue and does not happen inside this call.
  staged::buildLater(screen, std::move(draw));
}

}  // namespace bracket

using bracket::buttonName;
using bracket::segmentsIn;

namespace {

constexpr float portraitScale = 0.3f, championScale = 0.7f;
constexpr float portraitX = 23;

}  // namespace

// The layout's button pictures must be taken here, before the first draw lets `setUpButton`
// replace them.
KnockoutBracket::KnockoutBracket(UILayer& screen, Options options) : screen_(screen), options_(std::move(options)) {
  for (int round = 0; round < bracket::rounds; ++round) {
    for (int index = 0; index < bracket::matchesIn(round); ++index) {
      auto* button = dynamic_cast<Sprite*>(screen_.node(buttonName(round, index)));
      // A button that is no Sprite still takes a slot, with an empty frame, since reset finds the
      // looks by counting.
      buttonLooks_.push_back(button ? button->frame() : engine::SpriteFrame());
    }
  }
}

// All rounds are worked out before any button is set up, so `setUpButton` can already rely on
// entrants() and firstRoundDecided() for these stages.
void KnockoutBracket::draw(const TourBracket& stages) {
  reset();
  initPersonalData(stages);
  for (int round = 0; round < bracket::rounds; ++round) initRaceProcess(bracket::roundOf(stages, round), round);
  for (int round = 0; round < bracket::rounds; ++round) initRaceBtn(bracket::roundOf(stages, round), round);
  showRaceInfo();
}

// Nothing is reset and the entrants are not rebuilt, so `setUpButton` meets the button with
// whatever picture it carries now.
void KnockoutBracket::redrawButtons(const TourBracket& stages, int round) {
  initRaceBtn(bracket::roundOf(stages, round), round);
}

void KnockoutBracket::reset() {
  for (int place = 0; place < bracket::places; ++place) {
    auto* plate = screen_.node<Sprite>(bracket::plateName(place));
    // The name and portrait are children of the plate; without this a second drawing would lie on
    // top of the first.
    plate->removeAllChildren();
    Utility::resetSpriteTexture(plate, Utility::getImagePath("world-vs/s-name1.png"));
  }
  for (int round = 0; round < bracket::rounds; ++round) {
    const std::string picture = Utility::getImagePath(fmt::format("world-vs/line-{}.png", segmentsIn(round)));
    for (int segment = 0; segment < segmentsIn(round); ++segment) {
      Utility::resetSpriteTexture(screen_.node<Sprite>(bracket::segmentName(round, segment)), picture);
    }
    for (int index = 0; index < bracket::matchesIn(round); ++index) {
      Node* button = screen_.node(buttonName(round, index));
      screen_.setEnabled(button, true, false);
      // Position in `buttonLooks_`, which runs round by round: the rounds start at 0, 8, 12 and
      // 14, so button 1 of round 2 is 16 - 4 + 1 = 13.
      const std::size_t look = static_cast<std::size_t>((bracket::places - (bracket::places >> round)) + index);
      if (auto* picture = dynamic_cast<Sprite*>(button); picture && buttonLooks_[look].texture) {
        picture->setFrame(buttonLooks_[look]);
      }
    }
  }
  screen_.node("winner_bg")->removeAllChildren();
}

// The index in `entrants_` is the place in the bracket: match k fills places 2k and 2k + 1. Empty
// sides are therefore kept, with id 0, so that those after them do not shift. A short first round
// gives fewer than sixteen entrants.
void KnockoutBracket::initPersonalData(const TourBracket& stages) {
  entrants_.clear();
  firstRoundDecided_ = false;
  const int listed = std::min(bracket::matchesIn(0), static_cast<int>(stages.eight.size()));
  for (int index = 0; index < listed; ++index) {
    const TourBattle& match = stages.eight[static_cast<std::size_t>(index)];
    entrants_.push_back({.id = match.id1,
                         .icon = match.icon1,
                         .name = match.name1,
                         .serverName = match.sname1,
                         .memberIcons = match.icons1,
                         .memberNames = match.names1});
    entrants_.push_back({.id = match.id2,
                         .icon = match.icon2,
                         .name = match.name2,
                         .serverName = match.sname2,
                         .memberIcons = match.icons2,
                         .memberNames = match.names2});
    if (match.win != 0) firstRoundDecided_ = true;
  }
}

void KnockoutBracket::initRaceProcess(const std::vector<TourBattle>& matches, int round) {
  // How many neighbouring places lead into one segment of this round. The entrant at place 13
  // lights segments 13, 6, 3 and 1 as it wins round after round.
  const int share = 1 << round;
  for (const TourBattle& match : matches) {
    // A winner of 0 means that the match is not decided yet.
    if (match.win == 0) continue;
    for (int place = 0; place < std::ssize(entrants_); ++place) {
      RacePersonalData& entrant = entrants_[static_cast<std::size_t>(place)];
      if (entrant.id == 0 || entrant.id != match.win) continue;
      // The winner must also be one of the two sides of this match, or no segment is lit.
      if (entrant.id != match.id1 && entrant.id != match.id2) continue;
      entrant.position[static_cast<std::size_t>(round)] = place / share;
      if (round == bracket::rounds - 1) entrant.champion = true;
    }
  }
}

// Runs over the buttons, not the matches, so that a short list hides the buttons left over and a
// longer one is cut at the round's size.
void KnockoutBracket::initRaceBtn(const std::vector<TourBattle>& matches, int round) {
  const int buttons = bracket::matchesIn(round);
  for (int index = 0; index < buttons; ++index) {
    Node* button = screen_.node(buttonName(round, index));
    if (index >= std::ssize(matches)) {
      // A round without matches hides all its buttons; a match that is not listed has none to show.
      button->setVisible(false);
      continue;
    }
    button->setVisible(true);
    screen_.setEnabled(button, true, false);
    options_.setUpButton(*button, round, index, matches[static_cast<std::size_t>(index)]);
  }
}

void KnockoutBracket::showRaceInfo() {
  for (int place = 0; place < std::ssize(entrants_); ++place) {
    const RacePersonalData& entrant = entrants_[static_cast<std::size_t>(place)];
    createRoleInfo(*screen_.node<Sprite>(bracket::plateName(place)), entrant);
    for (int round = 0; round < bracket::rounds; ++round) {
      const int segment = entrant.position[static_cast<std::size_t>(round)];
      // The rounds are looked at one by one; a round that was not won does not end the loop.
      if (segment == -1) continue;
      const int level = segmentsIn(round);
      Utility::resetSpriteTexture(screen_.node<Sprite>(bracket::segmentName(round, segment)),
                                  Utility::getImagePath(fmt::format("world-vs/line-{}ok.png", level)));
    }
    if (!entrant.champion) continue;
    // With `drawChampion` given, `championIcon` is not asked at all.
    if (options_.drawChampion) {
      options_.drawChampion(*screen_.node("winner_bg"), entrant);
      continue;
    }
    const int icon = options_.championIcon(entrant);
    if (icon < 1) continue;
    Owned<Sprite> portrait = Utility::createCoatHeadIconWithDesCoatId(icon);
    portrait->setScale(championScale);
    Utility::addChildInCenterPos(screen_.node("winner_bg"), std::move(portrait));
  }
}

void KnockoutBracket::createRoleInfo(Sprite& plate, const RacePersonalData& entrant) {
  // An empty place keeps the bare plate that reset left.
  if (entrant.id == 0) return;
  // Only the first round counts: before any of its matches is decided nobody is grey, and an
  // entrant who won there keeps its colours even after losing a later round.
  const bool out = firstRoundDecided_ && entrant.position[0] == -1;
  const float middle = plate.height() / 2;
  Owned<Sprite> portrait = Utility::createCoatHeadIconWithDesCoatId(entrant.icon);
  portrait->setScale(portraitScale);
  if (out) Utility::setSpriteGrayTexture(portrait.get());
  piece::put(plate, std::move(portrait), anchor::centre, {portraitX, middle});
  bracket::nameOnPlate(plate, entrant.name, out, piece::textSize);
}
