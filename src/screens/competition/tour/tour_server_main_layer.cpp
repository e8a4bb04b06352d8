/*
 * Shows the tournament between servers as planets on turning rings, one for each place, with the
 * name of whoever took it. handleSelcet() chooses the bracket of the servers or of the teams, and
 * showPlaces() turns its results into ids_ and name cases. A tap on a planet goes through ids_ to
 * showTeamInfo(), which stops the rings, marks the planet and slides up its players;
 * closeTeamInfo() undoes this. infoOpen_ records which of the two states holds.
 */
#include "screens/competition/tour/tour_server_main_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/tour/tour.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/sounds.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/competition/tour/tour_team_layer.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

// Shares of fullSpeed, which make 10, 6 and 3 degrees a second.
constexpr std::array<float, 3> ringSpeeds{1.0f, 0.6f, 0.3f};
constexpr float fullSpeed = 10;  ///< degrees a second of the inner ring
// The three equal tags do not clash: this one names a child node, while ringTag and slideTag name
// actions that run on different nodes.
constexpr int planetTag = 1;
constexpr int ringTag = 1;
constexpr int slideTag = 1;
constexpr std::array<int, 3> markTags{101, 102, 103};
constexpr Color nameInk{0, 218, 255};
/// How far below the middle of its planet a place's name lies, by the planet's size.
constexpr std::array<float, 4> caseDrops{58, 44, 36, 30};
constexpr float rowPitch = 45;
constexpr float slideSpeed = 200;  ///< points a second
constexpr float headerRise = 135;

std::string at(std::string_view stem, int index) { return fmt::format("{}{}", stem, index); }

/// The bigger the place, the bigger its planet.
int sizeClass(int place) { return place == 0 ? 0 : place < 4 ? 1 : place < 8 ? 2 : 3; }
std::string planetFile(int place) { return fmt::format("starwar-qiu{}.act", sizeClass(place)); }
constexpr std::string_view nameCasePicture = "starwar/kuang-2.png", chosenRing = "starwar-xuanzhongquan1.act",
                           chosenGlow = "starwar-xuanzhongquan2.act";
// Indexed by sizeClass() like caseDrops, so that the marks shrink with the planet.
constexpr std::array<float, 4> markScales{0.9f, 0.7f, 0.6f, 0.5f};

/// The side that the result names; none while the match is undecided.
struct Outcome {
  int winnerId = 0, loserId = 0;
  std::string winner, loser;
};
// With id1 = 7, id2 = 9 and win = 9, the winner is 9 and the loser 7. A result that names neither
// side counts as undecided.
std::optional<Outcome> outcomeOf(const TourBattle& match) {
  if (match.win == 0) return std::nullopt;
  if (match.win == match.id1) return Outcome{match.id1, match.id2, match.name1, match.name2};
  if (match.win == match.id2) return Outcome{match.id2, match.id1, match.name2, match.name1};
  return std::nullopt;
}

}  // namespace

void TourServerMainLayer::preload(PreloadList& list) {
  list.addImages({std::string(nameCasePicture)});
  Utility::preloadTourTabLook(list);
  // One place of each size class, which covers the four planet files.
  for (int place : {0, 1, 4, 8}) list.addActionFile(planetFile(place));
  list.addActionFile(chosenRing);
  list.addActionFile(chosenGlow);
}

bool TourServerMainLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TourServerMain))) return false;
  setSwallowTouches(false);
  for (int place = 0; place < places; ++place) {
    Node* planet = node(at("btn_rank_", place));
    Owned<ActionSprite> look = ActionSprite::spriteWithActionFile(planetFile(place));
    look->playAni(PlayMode::Loop, 1, true);
    look->setTag(planetTag);
    Utility::addChildInCenterPos(planet, std::move(look));
    onTap(planet, [this, place] { showTeamInfo(place); });
  }
  onTap("btn_close", &TourServerMainLayer::handleClose);
  onTap("btn_race_rule", &TourServerMainLayer::handleRaceRule);
  onTap("btn_tour_pre", &TourServerMainLayer::handleTourPre);
  addKindTabs(*this, client().systemBuff.tst, 1, 2, [this](int kind) { handleSelcet(kind); });
  // Kept from the layout as the base from which the rows, the header and the lid slide.
  upside_ = node("upside")->position();
  for (int row = 0; row < rows; ++row) setVisible(at("bg_info", row), false);
  setVisible("bg_server_name", false);
  initlayer(tab_);
  Utility::checkTeach(*this);
  return true;
}

// The cases have to exist before names are put on them. handleSelcet() goes last, so the names of
// the tab that was asked for replace those of the servers drawn first.
void TourServerMainLayer::initlayer(int tab) {
  createServerNameCase();
  refreshServerName();
  createStarRotate(1);
  everyFrame("follow", [this] { adjustServerNameCasePos(); });
  handleSelcet(tab);
}

void TourServerMainLayer::createServerNameCase() {
  Node* star = node("layer_star");
  for (int place = 0; place < places; ++place) {
    Owned<Sprite> nameCase = piece::image(nameCasePicture);
    nameCase->setVisible(false);
    cases_[place] = star->addChild(std::move(nameCase), 0);
  }
  adjustServerNameCasePos();
}

// The planets move with their rings while the cases hang from "layer_star", so each frame a
// planet's centre is taken through world coordinates into that layer. The case then goes below it
// by the planet's size: 58 for place 0, 36 for place 5.
void TourServerMainLayer::adjustServerNameCasePos() {
  Node* star = node("layer_star");
  for (int place = 0; place < places; ++place) {
    Node* planet = node(at("btn_rank_", place));
    const Point centre = planet->toWorld(planet->size().centre());
    cases_[place]->setPosition(star->toLocal(centre) - Point{0, caseDrops[sizeClass(place)]});
  }
}

// An id of 0 marks a place that nobody holds, for which showTeamInfo() opens no list.
void TourServerMainLayer::clearServerName() {
  for (Sprite* nameCase : cases_) {
    nameCase->removeAllChildren();
    nameCase->setVisible(false);
  }
  ids_.fill(0);
}

void TourServerMainLayer::createServerName(Sprite& nameCase, const std::string& name) {
  // Without a name the case stays hidden, as clearServerName() left it.
  if (name.empty()) return;
  nameCase.setVisible(true);
  nameCase.removeAllChildren();
  piece::put(nameCase, piece::text(name, piece::textSize, nameInk), anchor::centre, nameCase.size().centre());
}

void TourServerMainLayer::refreshServerName() { showPlaces(client().tour.serverTourStages); }

// TourMainLayer draws its bracket from this same field, so the model holds only one of the two
// tournaments at a time.
void TourServerMainLayer::refreshTeamServerName() { showPlaces(client().tour.userTourStages); }

/// Each place goes to whoever the matches say took it: a match still undecided places nobody.
void TourServerMainLayer::showPlaces(const TourBracket& stages) {
  clearServerName();
  // Without a final there is no bracket to place anybody from, nor one for the race panel to show.
  if (stages.final.empty()) return setEnabled("btn_tour_pre", false);
  setEnabled("btn_tour_pre", true);
  std::array<std::string, places> names;
  const auto put = [&](int place, int id, const std::string& name) {
    ids_[place] = id;
    names[place] = name;
  };
  // Read before the semi-finals, which need its winner to tell who came second.
  const std::optional<Outcome> final = outcomeOf(stages.final.front());
  if (final) put(0, final->winnerId, final->winner);
  // The losers of a round take the places from `first` on, in the order of its matches: the loser
  // of the second quarter-final gets 4 + 1 = 5. If 7 won the final after semi-finals of 7 against
  // 3 and 9 against 5, then 3 gets place 2, 5 gets place 3, and 9, who won the other semi-final,
  // gets place 1.
  const auto losers = [&](const std::vector<TourBattle>& round, int first, int count) {
    for (int match = 0; match < std::min(count, static_cast<int>(round.size())); ++match) {
      const std::optional<Outcome> outcome = outcomeOf(round[match]);
      if (!outcome) continue;
      put(first + match, outcome->loserId, outcome->loser);
      // The runner-up won the other semi-final.
      if (first == 2 && final && outcome->winnerId != final->winnerId) put(1, outcome->winnerId, outcome->winner);
    }
  };
  losers(stages.semi, 2, 2);
  losers(stages.quart, 4, 4);
  losers(stages.eight, 8, 8);
  for (int place = 0; place < places; ++place) createServerName(*cases_[place], names[place]);
}

void TourServerMainLayer::createStarRotate(int direction) {
  // Without this, a second call would add another rotation to each ring and speed it up.
  stopStarRotate();
  for (int ring = 0; ring < 3; ++ring) {
    node(at("center_", ring + 1))
        ->runAction(act::forever(act::rotateBy(1, fullSpeed * ringSpeeds[ring] * static_cast<float>(direction))),
                    ringTag);
  }
}

void TourServerMainLayer::stopStarRotate() {
  for (int ring = 1; ring <= 3; ++ring) node(at("center_", ring))->stopAction(ringTag);
}

// The tabs

void TourServerMainLayer::handleSelcet(int tab) {
  // An open list belongs to a place of the previous tab, so it goes before the names change.
  if (infoOpen_) closeTeamInfo();
  tab_ = tab;
  selectedInTouchGroup(tab == 1 ? "btn_person" : "btn_team");
  tab == 1 ? refreshServerName() : refreshTeamServerName();
}

// A place's players

std::vector<LUser> TourServerMainLayer::getTeamListWithId(int id) const {
  std::vector<LUser> members;
  // Looks only at the round of eight matches, and the first one that names the team ends the
  // search. An id found in none of them gives an empty list.
  for (const TourBattle& match : client().tour.userTourStages.eight) {
    if (match.id1 != id && match.id2 != id) continue;
    const bool first = match.id1 == id;
    const std::vector<std::string>& names = first ? match.names1 : match.names2;
    const std::vector<int>& icons = first ? match.icons1 : match.icons2;
    // Names and icons are parallel lists, and the shorter one sets how many members are read.
    for (std::size_t member = 0; member < std::min(names.size(), icons.size()); ++member) {
      // The id is filled with the icon and is no user id; showTeamInfo() reads only the icon and
      // the name of these members.
      members.push_back({.id = icons[member], .icon = icons[member], .name = names[member]});
    }
    break;
  }
  return members;
}

// Gives an empty name when no match of that round holds the id.
std::string TourServerMainLayer::getTeamServerNameWithId(int id) const {
  for (const TourBattle& match : client().tour.userTourStages.eight) {
    if (match.id1 == id) return match.sname1;
    if (match.id2 == id) return match.sname2;
  }
  return {};
}

void TourServerMainLayer::showTeamInfo(int place) {
  // A planet that nobody holds acts like a touch beside the planets: it closes an open list.
  if (ids_[place] < 1) {
    if (infoOpen_) closeTeamInfo();
    return;
  }
  // Keeps the chosen planet in its place while its list is open.
  stopStarRotate();
  infoOpen_ = true;
  Utility::playSoundEffect("showTeamInfo.wav");
  // The rows are shared by all places, so the players of the last one have to go first.
  for (int row = 0; row < rows; ++row) node(at("bg_info", row))->removeAllChildren();

  const int id = ids_[place];
  if (tab_ == 1) {
    const auto team = client().tour.serverTourTeams.find(id);
    if (team != client().tour.serverTourTeams.end()) {
      for (int row = 0; row < std::min(rows, static_cast<int>(team->second.size())); ++row) {
        const LUser& player = team->second[row];
        if (player.id != 0) createMemberRow(*node(at("bg_info", row)), player.icon, player.name);
      }
    }
  } else {
    const std::vector<LUser> members = getTeamListWithId(id);
    // Row 0 gives way to the server's name on this tab, so the first member goes to row 1 and at
    // most rows - 1 of them fit.
    for (int member = 0; member < std::min(rows - 1, static_cast<int>(members.size())); ++member) {
      createMemberRow(*node(at("bg_info", member + 1)), members[member].icon, members[member].name);
    }
  }

  // The rows slide up out of the lower edge, the first the farthest.
  for (int row = 0; row < rows; ++row) {
    Node* line = node(at("bg_info", row));
    // All rows move at the same speed but not equally far. With four rows, the first would rise 3
    // * 45 = 135 points in 0.675 seconds and the last would stay where it is.
    const float rise = static_cast<float>(rows - 1 - row) * rowPitch;
    // A tap on another planet may come while the rows still slide, so the old slide is stopped and
    // each starts again from below.
    line->stopAction(slideTag);
    line->setVisible(true);
    line->setPosition(upside_ + Point{0, 10});
    line->runAction(act::moveBy(rise / slideSpeed, {0, rise}), slideTag);
  }
  Node* header = node("bg_server_name");
  header->stopAction(slideTag);
  if (tab_ == 1) {
    header->setVisible(false);
  } else {
    // The loop above has made row 0 visible too, and here the header stands in its place.
    node(at("bg_info", 0))->setVisible(false);
    setText("lab_server_name", getTeamServerNameWithId(id));
    header->setVisible(true);
    header->setPosition(upside_ + Point{0, 10});
    header->runAction(act::moveBy(headerRise / slideSpeed, {0, headerRise}), slideTag);
  }
  // Starts 30 points above the header and rises as far at the same speed, so it keeps that lead.
  Node* lid = node("downside");
  lid->stopAction(slideTag);
  lid->setPosition(upside_ + Point{0, 40});
  lid->runAction(act::moveBy(headerRise / slideSpeed, {0, headerRise}), slideTag);

  // Takes the marks off the planet chosen before, as a new choice can come without
  // closeTeamInfo().
  removeSelectAction();
  Node* planet = node(at("btn_rank_", place));
  const float scale = markScales[sizeClass(place)];
  Owned<ActionSprite> ring = ActionSprite::spriteWithActionFile(chosenRing);
  ring->setScale(scale);
  ring->setTag(markTags[1]);
  // Puts the ring behind the planet's own picture.
  ring->setZ(-1);
  Utility::addChildInCenterPos(planet, std::move(ring))->playAni(PlayMode::Once, 1, true);
  Owned<ActionSprite> glow = ActionSprite::spriteWithActionFile(chosenGlow);
  glow->setScale(scale);
  glow->setTag(markTags[2]);
  // The glow starts looping after 0.7 seconds, while the ring plays only once.
  Utility::addChildInCenterPos(planet, std::move(glow))->playAniDelay(0.7f, PlayMode::Loop, true);
}

void TourServerMainLayer::removeSelectAction() {
  for (int place = 0; place < places; ++place) {
    Node* planet = node(at("btn_rank_", place));
    for (const int tag : markTags) planet->removeChildByTag(tag);
  }
}

/// The rows slide back down, the last first, and the rings turn again.
void TourServerMainLayer::closeTeamInfo() {
  removeSelectAction();
  infoOpen_ = false;
  createStarRotate(1);
  for (int row = 0; row < rows; ++row) {
    Node* line = node(at("bg_info", row));
    const float fall = static_cast<float>(rows - 1 - row) * rowPitch;
    line->stopAction(slideTag);
    // Set to where the opening slide ends, so that a list closed halfway still comes down from its
    // full height.
    line->setPosition(upside_ + Point{0, 10 + fall});
    // Each row waits 45 / 200 = 0.225 seconds longer than the one before. With four rows, row 1
    // would wait 0.225 and fall 90 points in 0.45, landing together with row 0, which falls 135
    // points in 0.675. The row is hidden only after its fall.
    line->runAction(act::sequence(act::delay(static_cast<float>(row) * rowPitch / slideSpeed),
                                  act::moveBy(fall / slideSpeed, {0, -fall}), act::hide()),
                    slideTag);
  }
  Node* header = node("bg_server_name");
  header->stopAction(slideTag);
  header->setPosition(upside_ + Point{0, 10 + headerRise});
  header->runAction(act::sequence(act::moveBy(headerRise / slideSpeed, {0, -headerRise}), act::hide()), slideTag);
  Node* lid = node("downside");
  lid->stopAction(slideTag);
  lid->runAction(act::moveBy(headerRise / slideSpeed, {0, -headerRise}), slideTag);
}

// A touch on nothing puts the list away.
void TourServerMainLayer::onTouchBegan(const Touch& touch) {
  // Asked before the base class handles the touch, which may run a handler that changes the
  // screen. A touch that something claims is left to it, so a tap on another planet changes the
  // list without closing it first.
  const bool claimed = reachOf(touch).claims;
  UILayer::onTouchBegan(touch);
  if (!claimed && infoOpen_) closeTeamInfo();
}

// The tab goes along, so the race panel that replaces this one shows the same tournament.
void TourServerMainLayer::handleTourPre() {
  openPopupInsteadOf(*this, LayerId::TourServerRace, PopupOpenStyle::Plain, tab_);
}

void TourServerMainLayer::handleRaceRule() {
  openPopupOn(*this, LayerId::TourServerRaceRule, PopupOpenStyle::Pop, tab_);
}

void TourServerMainLayer::handleClose() { openScene(SceneId::Home); }
