/*
 * Builds the two panels that show one defending team of the coast at a time, and the cells both
 * draw their line with. The shared init lays out the frame and then calls initMap, where each
 * panel adds its own cells and listeners. A tap on a team only records it in selTeam_ and sends a
 * request; when the answer's event comes, the panel copies selTeam_ to curTeam_ and redraws from
 * client().coast. The player's panel keeps seven lasting cells in step with slots_ and
 * mechaIndex_, while the enemy's panel rebuilds its cells at each redraw.
 */
#include "screens/adventure/coast/def_coast_team_layers.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "app/global_event.h"
#include "client/client.h"
#include "client/coast/coast.h"
#include "client/coast/coast_requests.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/adventure.h"
#include "core/item_ids.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/adventure/coast/coast_looks.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"

using coast::coastWord;

namespace {

constexpr int teams = 5;
constexpr int mechaRow = 5;  ///< a mecha's pos ends in 5: it stands after its row
constexpr float figureScale = 0.8f;
constexpr std::string_view unknownPicture = "haian/wenkao.png";
constexpr std::string_view teamButton = "ui_bag/button-2.png", teamButtonChosen = "ui_bag/button-2-1.png";

bool isTeam(int team) { return team >= 1 && team <= teams; }
// A pos holds a member's row times ten, so 30 is row 3, while 35 is the mecha that stands between
// rows 3 and 4.
bool isMecha(const DefCoastTeamHeros& member) { return member.pos % 10 == mechaRow; }
std::string numbered(std::string_view stem, int n) { return fmt::format("{}{}", stem, n); }

}  // namespace

// A cell

void DefCoastTeamOption::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::CoastTeamCell));
  list.addImages({std::string(unknownPicture), std::string(teamButton), std::string(teamButtonChosen),
                  std::string(coast::digitsPicture), "shadow.png"});
}

bool DefCoastTeamCell::init() { return initLayerWithMapFile(routeTable().layoutOf(LayoutId::CoastTeamCell)); }

void DefCoastTeamCell::setCoatid(int coat) {
  Node* area = node("area_role");
  area->removeAllChildren();
  if (coat < 0) {
    if (auto unknown = Sprite::create(Utility::getImagePath(unknownPicture))) {
      unknown->setPosition(area->size().centre());
      area->addChild(std::move(unknown));
    }
    return;
  }
  coast::showCoastFigure(area, itemId::ofCoatLook(coat), figureScale, {0.5f, 0.12f});
}

void DefCoastTeamCell::setOrderNum(int n) { coast::showOrderNumber(node("area_num_tag"), n); }
void DefCoastTeamCell::setName(std::string_view text) { setText("lab_name", text); }

void DefCoastTeamCell::setRoleType(DefcoastRoleType kind) {
  // This sets the move arrows as well, so a caller that wants them otherwise must call
  // showMechaMoveBtn afterwards, as setInfoCell does.
  showMechaMoveBtn(kind == DefcoastRoleType::Robot);
  // The enum's value is the index here, so the order must follow DefcoastRoleType: Robot is 3 and
  // finds the fourth word. A new kind needs a word too, since at() throws past the end.
  static constexpr std::array<std::string_view, 4> kinds{"word_unknown", "word_roletype_player", "word_roletype_enemy",
                                                         "word_roletype_robot"};
  setText("lab_role_type", coastWord(kinds.at(static_cast<std::size_t>(kind))));
}

void DefCoastTeamCell::showUpdateBtn(bool on) { setVisible("btn_update", on); }
void DefCoastTeamCell::showJoinBtn(bool on) { setVisible("btn_join", on); }

void DefCoastTeamCell::showMechaMoveBtn(bool on) {
  setVisible("btn_move_left", on);
  setVisible("btn_move_right", on);
}

// Both panels

bool DefCoastTeamOption::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastEnemyTeamOption))) return false;
  // No team is asked for or shown yet. As isTeam(-1) is false, joining, updating and moving do
  // nothing until the first team has come.
  selTeam_ = curTeam_ = -1;
  onTap("btn_close", [this] { handleClose(); });
  onTap("btn_help", &DefCoastTeamOption::handleHelp);
  setVisible("rule_part", false);

  // The line runs from one edge of the window to the other.
  Node* strip = node("area_info_scrol");
  // A strip of 960 in a window of 1136 grows by 176 and its x drops by 88, so that half of the
  // gain falls on each side of a strip placed by its left edge. In a narrower window added is
  // negative, and the strip shrinks the same way.
  const float added = static_cast<float>(Utility::getScreenWidth()) - strip->width();
  strip->setSize({strip->width() + added, strip->height()});
  strip->setPosition(strip->x() - added / 2, strip->y());
  list_ = addListOver(strip, {.direction = ScrollDirection::Horizontal});

  for (int team = 1; team <= teams; ++team) {
    onTap(numbered("btn_teaminfo_", team), [this, team] { handleSelTeam(team); });
  }
  // A team's button shows it once the server has sent that team.
  teamButtons_.bind(*this, Choice::numbered("btn_teaminfo_", 1, teams), Choice::pictures(teamButton, teamButtonChosen));
  // Runs after the frame is set up, since both panels' initMap fill list_, and the enemy's shows
  // the rule_part that was hidden above.
  initMap();
  Utility::checkTeach(*this);
  return true;
}

void DefCoastTeamOption::handleHelp() { coast::openTextHelp(*this, "help_team"); }

void DefCoastTeamOption::handleSelTeam(int team) {
  if (team != curTeam_) selTeam_ = team;
}

/// The map may open a panel again.
void DefCoastTeamOption::onCleanUp() { fire(event::defCoastTeamPanelClosed); }

Owned<DefCoastTeamCell> DefCoastTeamOption::makeCell() {
  auto cell = make<DefCoastTeamCell>();
  cell->init();
  return cell;
}

// The player's panel

bool DefCoastPlayerTeamOption::init() {
  if (!DefCoastTeamOption::init()) return false;
  handleSelTeam(firstTeam_);
  Utility::checkTeach(*this);
  return true;
}

void DefCoastPlayerTeamOption::initMap() {
  mechaIndex_ = lastSlot;
  for (int team = 1; team <= teams; ++team) {
    setText(numbered("lab_team_n", team), coastWord(numbered("team_name_", team)));
  }
  setVisible("area_see_moninfo", false);
  for (int i = 0; i < lineSize; ++i) {
    Owned<DefCoastTeamCell> cell = makeCell();
    cell->setOrderNum(i + 1);
    // The taps carry the cell's index and not its member: the handlers look into slots_ when
    // tapped, so the cells need no new handlers when members change places.
    cell->onTap("area_role", [this, i] { handleShowMember(i); });
    cell->onTap("btn_update", [this, i] { handleUpdate(i); });
    cell->onTap("btn_join", [this, i] { handleJoin(i); });
    cell->onTap("btn_move_left", [this] { handleMove(true); });
    cell->onTap("btn_move_right", [this] { handleMove(false); });
    cells_[i] = list_->addSubNode(std::move(cell));
    setInfoCell(i);
  }
  listen(event::defCoastUserInfo, &DefCoastPlayerTeamOption::eventUserInfo);
  listen(event::defCoastJoin, &DefCoastPlayerTeamOption::eventJoin);
  listen(event::defCoastUpdate, &DefCoastPlayerTeamOption::eventUpdate);
  listen(event::defCoastUserTeam, &DefCoastPlayerTeamOption::eventUserTeam);
  listen(event::defCoastMove, &DefCoastPlayerTeamOption::eventMove);
}

void DefCoastPlayerTeamOption::handleSelTeam(int team) {
  DefCoastTeamOption::handleSelTeam(team);
  CoastRequests::sendDefCoastUserTeam(selTeam_);
}

/// The map redraws its teams' places.
void DefCoastPlayerTeamOption::handleClose() {
  DefCoastTeamOption::handleClose();
  CoastRequests::sendDefCoastGetInfo();
}

void DefCoastPlayerTeamOption::setInfoCell(int index) {
  DefCoastTeamCell& cell = *cells_[index];
  const std::optional<DefCoastTeamHeros>& slot = slots_[index];
  if (!slot) {
    cell.setCoatid(-1);
    cell.setName(coastWord("word_unknown"));
    cell.setRoleType(DefcoastRoleType::Unknown);
    cell.showJoinBtn(true);
    cell.showUpdateBtn(false);
    return;
  }
  const int self = Utility::getSelfId();
  const DefcoastRoleType kind = slot->type == 1 ? DefcoastRoleType::Player : DefcoastRoleType::Robot;
  cell.setCoatid(itemId::coatLookOf(slot->cid));
  cell.setName(slot->uname);
  cell.setRoleType(kind);
  cell.showJoinBtn(false);
  // Only the player's own cell offers the update, and the arrows go to the player whose uid is the
  // mecha's cuid. They are set after setRoleType, which shows them for every robot.
  cell.showUpdateBtn(slot->uid == self);
  cell.showMechaMoveBtn(kind == DefcoastRoleType::Robot && slot->cuid == self);
}

// Changes only the role and the buttons of the last cell; the figure and the name stay as
// setInfoCell drew them, so that call has to come first.
void DefCoastPlayerTeamOption::showEmptyMechaPlace() {
  DefCoastTeamCell& cell = *cells_[lastSlot];
  cell.setRoleType(DefcoastRoleType::Robot);
  cell.showJoinBtn(false);
  cell.showUpdateBtn(false);
  cell.showMechaMoveBtn(false);
}

// Rebuilds the whole line from the server's team: first the members by row, then the mecha pushed
// in between them.
void DefCoastPlayerTeamOption::eventUserTeam() {
  teamButtons_.choose(selTeam_ - 1);
  curTeam_ = selTeam_;
  showCoastTeam(selTeam_);

  mechaIndex_ = lastSlot;
  slots_.fill(std::nullopt);
  const DefCoastTeamHeros* mecha = nullptr;
  for (const DefCoastTeamHeros& member : client().coast.userTeam) {
    if (isMecha(member)) {
      mecha = &member;
    } else if (const int row = member.pos / 10; row >= 1 && row <= lineSize) {
      // Rows count from 1 and slots from 0, so pos 30 goes to slot 2; rows outside 1 to 7 are
      // passed over.
      slots_[row - 1] = member;
    }
  }
  // A mecha past the line stays unshown, and its place at the end of the line is drawn empty; the team is drawn all
  // the same, so that nothing of the team shown before stays.
  const bool placed = mecha && mecha->pos / 10 >= 0 && mecha->pos / 10 <= lastSlot;
  if (placed) {
    const int k = mecha->pos / 10;
    // With the mecha at pos 35, k is 3: rows 1 to 3 keep slots 0 to 2, row 4 moves from slot 3 to
    // 4, and the mecha takes slot 3. What stood in slot 6 drops out of the line.
    std::shift_right(slots_.begin() + k, slots_.end(), 1);
    slots_[k] = *mecha;
    mechaIndex_ = k;
  }
  for (int i = 0; i < lineSize; ++i) setInfoCell(i);
  // Comes after the loop, since setInfoCell draws an empty last slot as an open place with a join
  // button.
  if (!placed) showEmptyMechaPlace();
}

/// The reply lists those who moved; the others keep their places.
void DefCoastPlayerTeamOption::eventJoin() {
  const auto& joined = client().coast.joinTeam;
  for (const DefCoastTeamHeros& member : joined) {
    const auto same = std::ranges::find_if(slots_, [&](const auto& slot) { return slot && slot->uid == member.uid; });
    if (same != slots_.end()) same->reset();
  }
  const auto mecha = std::ranges::find_if(joined, isMecha);
  const bool withMecha = mecha != joined.end();
  for (const DefCoastTeamHeros& member : joined) {
    int slot = member.pos / 10;
    // The mecha's pos gives its slot directly, and members behind it stand one further on, as in
    // eventUserTeam. With the mecha at 35, pos 30 goes to slot 2 and pos 40 to slot 4; without a
    // mecha in the reply, 40 goes to slot 3.
    if (!isMecha(member) && (!withMecha || mecha->pos >= member.pos)) slot -= 1;
    if (slot < 0 || slot > lastSlot) continue;
    slots_[slot] = member;
    if (isMecha(member)) mechaIndex_ = slot;
  }
  for (int i = 0; i < lineSize; ++i) setInfoCell(i);
  if (!withMecha) showEmptyMechaPlace();
}

void DefCoastPlayerTeamOption::handleJoin(int index) {
  if (!isTeam(curTeam_)) return;
  const bool pastMecha = index > mechaIndex_;
  if (index - (pastMecha ? 1 : 0) > lastSlot) return;
  // Turns the cell back into a pos. Before the mecha the row is the index plus one, past it the
  // index itself: with the mecha in slot 3, cell 2 sends 30 and cell 4 sends 40.
  CoastRequests::sendDefCoastJoin(curTeam_, pastMecha ? index * 10 : (index + 1) * 10);
}

void DefCoastPlayerTeamOption::handleUpdate(int index) {
  if (index > lastSlot || !isTeam(curTeam_)) return;
  CoastRequests::sendDefCoastUpdate(curTeam_);
}

void DefCoastPlayerTeamOption::handleShowMember(int index) {
  if (index > lastSlot || !isTeam(curTeam_)) return;
  const std::optional<DefCoastTeamHeros>& slot = slots_[index];
  if (slot && slot->type != 2) CoastRequests::sendDefCoastUserInfo(curTeam_, slot->uid);
}

void DefCoastPlayerTeamOption::handleMove(bool toLeft) {
  const int m = mechaIndex_;
  if (!isTeam(curTeam_) || m < 0 || m > lastSlot) return;
  if (toLeft ? m == 0 : m == lastSlot) return;
  const std::optional<DefCoastTeamHeros>& slot = slots_[m];
  if (!slot || slot->type != 2) return;
  // eventMove takes the direction from here to repeat the step on the screen.
  lastMoveLeft_ = toLeft;
  CoastRequests::sendDefCoastMove(curTeam_, slot->uid, toLeft);
}

void DefCoastPlayerTeamOption::eventMove() {
  const int m = mechaIndex_;
  const int next = lastMoveLeft_ ? m - 1 : m + 1;
  if (m < 0 || m > lastSlot || next < 0 || next > lastSlot) return;
  if (!slots_[m] || slots_[m]->type != 2) return;
  // The mecha changes places with its neighbour, whose row stays the same. When it goes left from
  // slot 3, the member of row 3 moves from slot 2 to 3, and with mechaIndex_ then at 2, handleJoin
  // still reckons 30 for that cell.
  std::swap(slots_[m], slots_[next]);
  setInfoCell(m);
  setInfoCell(next);
  mechaIndex_ = next;
}

void DefCoastPlayerTeamOption::eventUpdate() {
  CoastRequests::sendDefCoastUserTeam(selTeam_);
  Utility::showInfo(word("warningWord.plist", "atts_update"));
}

void DefCoastPlayerTeamOption::eventUserInfo() { GlobalEvent::showRoleInfo2Layer(nullptr); }

// The enemy's panel

void DefCoastEnemyTeamOption::initMap() {
  onTap("btn_see_info", &DefCoastEnemyTeamOption::handleSeeInfo);
  // Hidden before showMonsters, which brings the offer back when there is a price; the other order
  // would hide a valid offer.
  setVisible("area_see_moninfo", false);
  setVisible("rule_part", true);
  showMonsters();
  listen(event::defCoastSeeMonster, &DefCoastEnemyTeamOption::showMonsters);
  listen(event::defCoastMonsterTeam, &DefCoastEnemyTeamOption::showMonsters);
  listen(event::defCoastMonsterInfo, &DefCoastEnemyTeamOption::eventMonsterInfo);
  selTeam_ = 1;
  handleSelTeam(1);
}

void DefCoastEnemyTeamOption::handleSelTeam(int team) {
  DefCoastTeamOption::handleSelTeam(team);
  CoastRequests::sendDefCoastMonTeam(team);
}

void DefCoastEnemyTeamOption::showMonsters() {
  teamButtons_.choose(selTeam_ - 1);
  curTeam_ = selTeam_;
  const CoastState& coast = client().coast;
  // A negative price leaves the scouting offer as it was.
  if (coast.monsterDia >= 0) {
    setVisible("area_see_moninfo", true);
    setText("lab_dia_num", coast.monsterDia);
  }
  const auto& monsters = coast.monsterTeam;
  auto* rule = node<Label>("lab_def_rule");
  rule->setBox(node("area_defrule")->size());
  rule->setAlign(engine::TextAlign::left);
  rule->setText(coastWord(monsters.empty() ? "word_monster_status0" : "word_monster_status1"));

  constexpr int unknownCells = 6;
  list_->removeAllSubNode(true);
  const auto addCell = [this](int number) {
    DefCoastTeamCell* cell = list_->addSubNode(makeCell());
    cell->setOrderNum(number);
    cell->setRoleType(DefcoastRoleType::Enemy);
    cell->showUpdateBtn(false);
    cell->showJoinBtn(false);
    return cell;
  };
  if (monsters.empty()) {
    for (int number = 1; number <= unknownCells; ++number) {
      DefCoastTeamCell* cell = addCell(number);
      cell->setCoatid(-1);
      cell->setName(coastWord("word_unknown"));
    }
    return;
  }
  for (int i = 0; i < std::ssize(monsters); ++i) {
    const DefCoastTeamHeros& monster = monsters[i];
    DefCoastTeamCell* cell = addCell(i + 1);
    cell->setCoatid(itemId::coatLookOf(monster.cid));
    cell->setName(monster.uname);
    // The id is copied into the handler, so a later tap does not reach into monsterTeam, which the
    // next answer may have changed.
    cell->onTap("area_role", [id = monster.uid] { CoastRequests::sendDefCoastMonInfo(id); });
  }
}

void DefCoastEnemyTeamOption::handleSeeInfo() {
  if (!isTeam(selTeam_)) return;
  // selTeam_ is read when the callback runs and not when the prompt opens.
  Utility::confirmPrice("defcoast_seemonster_confirm", {*this, [this] { CoastRequests::sendDefCoastSeeMon(selTeam_); }},
                        client().coast.monsterDia);
}

void DefCoastEnemyTeamOption::eventMonsterInfo() { GlobalEvent::showRoleInfo2Layer(nullptr); }
