/*
 * Shows the pet of the chosen set, its skills and the plots of the farm, and sends the requests
 * for rerolls, evolution and the plots. The farm is asked for at init and drawn when its event
 * arrives; a change of set or tab redraws from the client's bag and farm. Handlers look the pet up
 * anew instead of keeping it, since it may change while a prompt is open. evolution_ is taken once
 * at init and decides whether the evolution nodes are touched. curTab_ selects normal or evolved
 * skills, and with them the price and the request of a reroll.
 */
#include "screens/growth/pet/pet_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "client/bag/bag.h"
#include "client/bag/positions.h"
#include "client/client.h"
#include "client/forge/evolution_requests.h"
#include "client/helper/helper_ids.h"
#include "client/items/item.h"
#include "client/items/item_rules.h"
#include "client/items/skill_arguments.h"
#include "client/pet/farm.h"
#include "client/pet/pet_requests.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/player/vip.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/pet.h"
#include "core/constants/events/growth.h"
#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "core/store/flags.h"
#include "platform/engine/drawable/label.h"
#include "screens/growth/pet/pet_food_layer.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/text/color_words.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::string_view lockMark = "ui-zhuzao/suo.png", openCell = "skill/ji-9.png", lockedCell = "pet/bet-lock.png";
constexpr std::string_view closedEvolvedCell = "skill/ji-lock.png";

// Tags find the pictures to replace on a redraw. iconTag and landTag may share a value because
// they sit under different parents, skill cells and rooms; iconTag and lockTag share a cell and
// have to differ.
constexpr int iconTag = 100, lockTag = 101;
constexpr int landTag = 100;
/// The level from which a pet may evolve.
constexpr int evolveLevel = 27;
constexpr int highestPlotLevel = 4, highestPlotLevelBeforeEvolution = 3;
/// A plot's cool-down is cleared by the started half hour.
constexpr int clearingUnit = 1800;
/// The evolution level at which each evolved skill cell opens. A cell beyond these never opens.
constexpr std::array cellOpenings{1, 6, 12, 15, 18, 21};
/// The answer in the help centre for a player without a pet.
constexpr int noPetAnswer = 6;
constexpr int evolvedNameStep = 1000;
constexpr Color countdownColour{255, 236, 167};

std::string numbered(std::string_view stem, int index) { return fmt::format("{}{}", stem, index); }

const std::vector<FarmLand>& plots() { return client().farm.lands; }

int plotsOwned() { return static_cast<int>(plots().size()); }

/// Left of a plot's cool-down; 0 for a plot that is not owned.
int coolingLeft(int plot) {
  // Rooms can outnumber the plots owned, so a missing plot is an ordinary case here and reads as
  // not cooling.
  const FarmLand* land = findAt(plots(), plot);
  return land ? land->time.left() : 0;
}

int clearingPrice(int left) {
  // Adding one less than the unit before dividing rounds up: 1 second and 1800 seconds both cost
  // one unit, 1801 seconds cost two. The sum is made in 64 bits, so that a very long cool-down
  // cannot overflow before it is clamped.
  return safeMultiply(clampToInt((std::int64_t{left} + clearingUnit - 1) / clearingUnit), g_pet_iPriceClear);
}

int lowestPlotLevel(int cap) {
  // Starting from the cap limits the answer: plots above it count as the cap, and a farm without
  // plots gives the cap itself. With a cap of 4, levels 3, 2 and 4 give 2.
  int lowest = cap;
  for (const FarmLand& land : plots()) lowest = std::min(lowest, land.lv);
  return lowest;
}

void showLock(Node* cell, int tag) {
  Sprite* mark =
      Utility::addChildByAnchorPos(cell, Sprite::createOrEmpty(Utility::getImagePath(lockMark)), {0.2f, 0.8f});
  // The mark may be missing, in which case there is nothing to scale or tag.
  if (!mark) return;
  mark->setScale(0.8f);
  mark->setTag(tag);
}

bool isLockedAt(const std::vector<bool>& locks, int cell) {
  // The list of locks can be shorter than the row of cells; a cell past its end counts as
  // unlocked. The sign is tested before the cast, which would turn a negative index into a huge
  // one.
  return cell >= 0 && std::cmp_less(cell, locks.size()) && locks[static_cast<std::size_t>(cell)];
}

void setCellPicture(Node* cell, std::string_view picture) {
  Utility::resetSpriteTexture(dynamic_cast<Sprite*>(cell), Utility::getImagePath(picture));
}

}  // namespace

void PetLayer::preload(PreloadList& list) {
  list.addImages(
      {std::string(lockMark), std::string(openCell), std::string(lockedCell), std::string(closedEvolvedCell)});
  list.addLayout(routeTable().layoutOf(LayoutId::PetSkillLock));
  std::vector<std::string> files;
  for (int pen = 1; pen <= Utility::landKinds; ++pen) files.push_back(Utility::landIconFile(pen));
  // Skills of the active set's pet are read ahead, and cells without a skill, at 0 or less, name
  // no file. The icon depends on the pet's look as well as on the skill, so both go into the file
  // name.
  if (const auto shown = client().bag.getItemByPos<EmhPet>(position::pet(SetSwitch::activeSet()))) {
    for (const int skill : shown->skillCells) {
      if (skill > 0) files.push_back(Utility::petSkillIconFile(skill, Utility::getPetId(shown->iItemId)));
    }
  }
  list.addFiles(files);
  SetSwitch::preload(list);
}

bool PetLayer::init() {
  // Taken before anything is bound or drawn, as bindEvolution, setEvolveLayer and the upgrade
  // limits all go by it. A switch that changes while the screen is open has no effect on it.
  evolution_ = client().systemBuff.openPetEvolve;
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Pet))) return false;
  coverFather();
  onTap("btn_close", &PetLayer::handleClose);
  onTap("btn_share", [] { Middle::screenShot(word("shareWord.plist", "share_pet")); });
  setVisible("btn_share", Utility::isShowShareButton());
  Node* band = node("layer_bg");
  band->setScaleX(safeRatio(Utility::getScreenWidth(), band->width()));
  // Another set means another pet, so both steps are needed: refreshPet clears the old one and
  // returns to the first tab, and event_refresh fills in skills, energy and rooms.
  sets_.bind(*this, {"layer_switch_pet", "btn_pet"}, [this] {
    refreshPet();
    event_refresh();
  });

  bindSkills();
  bindRooms();
  onTap("btn_grasp", &PetLayer::handleGrasp);
  onTap("btn_upgrade", &PetLayer::handleUpgrade);
  // Hidden until refreshUpgrade finds a full farm whose lowest level the player's VIP level may
  // raise.
  setVisible("btn_upgrade_bg", false);
  onTap("btn_help", &PetLayer::handleHelp);
  node("help_holder")->setVisible(client().session.chargeEnabled);
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::Pet));
  if (evolution_) bindEvolution();

  // The answer arrives as refreshFarmInfo, which draws the rooms and the skills. Until then
  // refreshPet shows the pet itself over closed doors.
  PetRequests::sendPetGetFarm();
  listen(event::refreshFarmInfo, &PetLayer::event_refresh);
  refreshPet();
  Utility::checkTeach(*this);
  return true;
}

void PetLayer::bindSkills() {
  for (int i = 0; i < skillCells; ++i) onTap(numbered("pet_skill", i), [this, i] { handleTapSkill(i); });
}

void PetLayer::bindRooms() {
  for (int r = 0; r < roomCount; ++r) {
    rooms_[r] = node(numbered("room", r));
    Node* timeBg = node(numbered("time_bg", r));
    timeBg->setVisible(false);
    // Over the plant that grows in the plot, which comes later.
    timeBg->setZ(1);
    setVisible(numbered("salver", r), false);
    Label* left = Utility::addChildInCenterPos(timeBg, piece::text("0", 20, countdownColour));
    // The countdown looks its plot up by index each time instead of holding a pointer into the
    // farm's list, which a new answer from the server may replace. At zero it hides its own
    // background, without waiting for a redraw.
    ticking::countdown(
        *left, [r]() -> Countdown { return valueAt(plots(), r).time; },
        [timeBg](int seconds) {
          if (seconds <= 0) timeBg->setVisible(false);
        });
    onTap(rooms_[r], [this, r] { handleTapRoom(r); });
  }
}

// "pet_main.map", the farm of a game without evolution, has none of these.
void PetLayer::bindEvolution() {
  for (int i = 0; i < evolvedCells; ++i) onTap(numbered("pet_skill_evo_", i), [this, i] { handleTapSkill(i); });
  onTap("btn_evolve", &PetLayer::handleEvolve);
  // The pressed look is the normal texture and the other look is the grey one, so the tab in use
  // is the coloured one.
  const PressLook look{[](Node* tab) { Utility::setSpriteNormalTexture(dynamic_cast<Sprite*>(tab)); },
                       [](Node* tab) { Utility::setSpriteGrayTexture(dynamic_cast<Sprite*>(tab)); }};
  addTab("icon_btn_common", look, [this] { handleSelectCommon(); });
  addTab("icon_btn_evolve", look, [this] { handleSelectEvolve(); });
  onTap("btn_oneCD", &PetLayer::handleClearCD_All);
  onTap("btn_allSkill", &PetLayer::handleAllSkillContent);
  if (Node* holder = find("color_skills_bg")) {  // only some farms explain the evolved skills
    auto* list = addListOver(holder, {.parent = node("layer_evolve")});
    // The text is made 10 narrower than the list, so it wraps inside it.
    list->addSubNode(Utility::createDiffColorWord("#000000" + word("petWord.plist", "skills_word"), font::plain, 20,
                                                  {0, 1}, static_cast<int>(list->width()) - 10));
  }
}

void PetLayer::handleHelp() { openHelp(*this, curTab_ == 1 ? HelpType::PetFarm : HelpType::Pet); }

// Drawing

std::shared_ptr<const EmhPet> PetLayer::pet() const { return client().bag.getItemByPos<EmhPet>(petPos()); }

int PetLayer::petPos() const { return position::pet(sets_.shownSet()); }

void PetLayer::refreshPet() {
  const auto shown = pet();
  // A user without a pet gets the long notice with a way to the help centre once; the flag is
  // stored per user id, and later visits give the short warning.
  if (!shown && !DataBase::readTeachPet(client().session.iCurUid)) {
    Utility::showNotifyCallFun(word("warningWord.plist", "no_pet2"), NotificationType::Warning,
                               {*this, [this] { handleHelper(); }});
    DataBase::saveTeachPet(client().session.iCurUid, true);
  } else if (!shown) {
    Utility::showWarningWithKey("no_pet");
  }
  clearPet();
  // The tab is reset before setEvolveLayer reads it. Without this, a switch from an evolved pet to
  // one that has not evolved would leave the evolved tab chosen, with its higher reroll price.
  curTab_ = 0;
  setEvolveLayer();
  if (shown) showPet(*shown);
}

/// The help centre opens on the answer about pets.
void PetLayer::handleHelper() {
  openPopupOver(*this, LayerId::Helper, PopupOpenStyle::Plain, FaqQuestion{noPetAnswer});
}

// Brings the screen to the state of a set without a pet: no figure, no texts, empty skill cells
// and every door shut. refreshPet relies on this, since it draws nothing further when there is no
// pet.
void PetLayer::clearPet() {
  node("pet_pos")->removeAllChildren();
  node("lab_name")->removeAllChildren();
  for (const char* label : {"lab_name", "lab_lv", "lab_eng"}) setText(label, "");
  setVisible("lv_bg", false);
  for (int i = 0; i < skillCells; ++i) node(numbered("pet_skill", i))->removeAllChildren();
  for (int r = 0; r < roomCount; ++r) {
    rooms_[r]->removeChildByTag(landTag);
    setVisible(numbered("time_bg", r), false);
    setVisible(numbered("salver", r), false);
    setVisible(numbered("door", r), true);
  }
}

void PetLayer::showPet(const EmhPet& shown) {
  // Every look stands on the holder's upper edge, but one, which floats in its middle.
  constexpr int floatingLook = 4;
  showFigure(node("pet_pos"), PetFigure{.petId = Utility::getPetId(shown.iItemId), .petType = shown.iWeapon},
             {.at = {0.5f, shown.iWeapon == floatingLook ? 0.5f : 1.0f}});
  setText("lab_name", shown.sName);
  setVisible("lv_bg", shown.iUpLevel >= 1);
  if (shown.iUpLevel >= 1) {
    // Both the flag and a level above 0 are needed for the second number. An evolved pet of level
    // 27 with evolution level 3 reads +27+3; otherwise it reads +27, and at level 0 the badge
    // stays hidden.
    const bool evolved = shown.isEvolve && shown.iEvolveLevel > 0;
    setText("lab_lv",
            evolved ? fmt::format("+{}+{}", shown.iUpLevel, shown.iEvolveLevel) : fmt::format("+{}", shown.iUpLevel));
  }
  refreshUpgrade();
}

void PetLayer::event_refresh() {
  // Without a pet the skills and the energy are skipped, but the rooms are still drawn, because
  // the farm does not belong to a single set.
  if (const auto shown = pet()) {
    createPetSkillLockLayer();
    setEvolveLayer();
    showPet(*shown);
    setText("lab_eng", fmt::format("{}/{}", shown->iEnergy, rerollCost(*shown)));
    showSkills(*shown);
  }
  showRooms();
}

void PetLayer::createPetSkillLockLayer() {
  // The badge is built on the first refresh and kept; later refreshes only rewrite its number. It
  // lets touches through, so that what lies beneath it can still be tapped.
  if (!lockBadge_) {
    auto badge = UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::PetSkillLock));
    badge->setSwallowTouches(false);
    badge->setPosition(toLocal({0, 0}) + Point{0, badge->height()});
    // The flag is looked up before the badge is moved into the layer, as the local pointer is
    // empty afterwards.
    lockBadge_ = badge->node("flag_lock");
    addChild(std::move(badge), 10);
  }
  Utility::refreshNodeWithString(lockBadge_.get(), std::to_string(client().player.tuneCounts.lock), 0,
                                 engine::color::white, 20);
}

void PetLayer::showSkills(const EmhPet& shown) {
  // Three cells are open from the start and each three levels open one more: level 0 gives 3,
  // level 8 gives 8 / 3 + 3 = 5, level 27 gives 12.
  const int open = shown.iUpLevel / 3 + 3;
  for (int i = 0; i < skillCells; ++i) {
    Node* cell = node(numbered("pet_skill", i));
    // Icon and lock are removed by tag before drawing, or each refresh would stack another pair on
    // the cell.
    cell->removeChildByTag(iconTag);
    cell->removeChildByTag(lockTag);
    if (const int skill = shown.skillCells[i]; skill > 0) {
      // The pet's own skills look as its kind does.
      auto picture = Utility::createPetSkillIcon(skill, Utility::getPetId(shown.iItemId));
      if (Sprite* icon = Utility::addChildInCenterPos(cell, std::move(picture))) icon->setTag(iconTag);
    }
    if (shown.skillLocks[i]) showLock(cell, lockTag);
    setCellPicture(cell, i < open ? openCell : lockedCell);
  }
}

/// A farm of more plots than rooms shows the first nine.
void PetLayer::showRooms() {
  int cooling = 0;
  for (int r = 0; r < roomCount; ++r) {
    // Each room is first put back to its closed state, then opened if the farm has its plot. A
    // plot that has finished cooling thus loses its timer without a case of its own.
    rooms_[r]->removeChildByTag(landTag);
    setVisible(numbered("time_bg", r), false);
    setVisible(numbered("salver", r), false);
    setVisible(numbered("door", r), true);
    const FarmLand* land = findAt(plots(), r);
    if (!land) continue;
    if (land->time.left() > 0) {
      setVisible(numbered("time_bg", r), true);
      ++cooling;
    }
    if (Sprite* icon = Utility::addChildByAnchorPos(rooms_[r], Utility::createLandIcon(land->lv), {0.5f, 0.45f}))
      icon->setTag(landTag);
    setVisible(numbered("door", r), false);
  }
  // Clearing all cool-downs at once needs the VIP level and at least one shown plot that is
  // cooling. The node belongs to the evolution layout, hence the first test.
  if (evolution_) setVisible("btn_oneCD_bg", Utility::getVipLevel() >= g_pet_iVipEvolveClear && cooling > 0);
}

void PetLayer::refreshUpgrade() {
  // Plots are raised together, so the button matters only once all the rooms are owned.
  if (plotsOwned() != roomCount) return;
  const int vip = Utility::getVipLevel();
  // The lowest level decides which VIP level is asked for, so one plot at level 1 among others at
  // 2 still asks for the first. Without evolution the cap is 3, and case 3 then hides the button.
  switch (lowestPlotLevel(evolution_ ? highestPlotLevel : highestPlotLevelBeforeEvolution)) {
    case 1: return setVisible("btn_upgrade_bg", vip >= g_pet_iVipLevel1);
    case 2: return setVisible("btn_upgrade_bg", vip >= g_pet_iVipLevel2);
    case 3: return setVisible("btn_upgrade_bg", evolution_ && vip >= g_pet_iVipLevel3);
    default: return;
  }
}

void PetLayer::setEvolveLayer() {
  // The simpler layout lacks the nodes below, so nothing may be looked up in it.
  if (!evolution_) return;
  // Everything that belongs to evolution is hidden first and shown again by condition, so nothing
  // is left over from the previous pet.
  for (const char* hidden :
       {"btn_evolve_bg", "btn_evolve", "icon_btn_common", "icon_btn_evolve", "layer_evolve", "icon_evolve"})
    setVisible(hidden, false);
  setVisible("layer_common", true);
  const auto shown = pet();
  if (shown) {
    // Evolving is offered from the required level on and to a pet that has not evolved yet.
    const bool mayEvolve = shown->iUpLevel >= evolveLevel && !shown->isEvolve;
    setVisible("btn_evolve_bg", mayEvolve);
    setVisible("btn_evolve", mayEvolve);
  }
  // The two tabs appear once the evolution level is above 0. Before that the common layer stays
  // visible, as set above.
  if (shown && shown->iEvolveLevel > 0) {
    setVisible("layer_common", curTab_ == 0);
    setVisible("layer_evolve", curTab_ == 1);
    for (const char* shownNode : {"icon_evolve", "icon_btn_common", "icon_btn_evolve"}) setVisible(shownNode, true);
    selectedInTouchGroup(curTab_ == 0 ? "icon_btn_common" : "icon_btn_evolve");
  }
  // The cells are redrawn even without a pet; a null pointer then shuts them all.
  for (int i = 0; i < evolvedCells; ++i) showEvolvedCell(i, shown.get());
}

/// A cell without an opening level stays shut, whatever the level.
void PetLayer::showEvolvedCell(int cell, const EmhPet* shown) {
  Node* node = this->node(numbered("pet_skill_evo_", cell));
  node->removeAllChildren();
  const std::size_t entries = shown ? shown->vEvoSkillList.size() : 0;
  // A cell can be in one of four states: past the end of the pet's list it is shut, with a skill
  // it shows the icon and perhaps a lock, and without one it is open or still waits for its level.
  // The length is checked first, because the next step indexes the list.
  if (std::cmp_greater_equal(cell, entries)) {
    Utility::addChildInCenterPos(node, Sprite::createOrEmpty(Utility::getImagePath(closedEvolvedCell)));
    return;
  }
  if (const int skill = shown->vEvoSkillList[cell]; skill > 0) {
    Utility::addChildInCenterPos(node, Utility::createPetEvolveSkillIcon(skill));
    if (isLockedAt(shown->vEvoSkillLockList, cell)) showLock(node, lockTag);
    return;
  }
  const int* opening = findAt(cellOpenings, cell);
  // At evolution level 6 the cells 0 and 1 are open, while cell 2 stays locked and shows that it
  // opens at 12.
  if (opening && shown->iEvolveLevel >= *opening) return setCellPicture(node, openCell);
  setCellPicture(node, lockedCell);
  if (!opening) return;
  auto text = Utility::createWord(word("petWord.plist", "open", *opening), {70, 0}, engine::TextAlign::centre,
                                  font::plain, 18, engine::color::black);
  Utility::addChildInCenterPos(node, std::move(text));
}

// Acting

int PetLayer::rerollCost(const EmhPet& shown) const {
  // Each level counts one step, and level 0 already costs one. The evolved tab adds the evolution
  // level's part: with a step of 10, level 27 and evolution level 3, the cost is 280 on the first
  // tab and 280 + 40 = 320 on the second.
  int cost = safeMultiply(g_pet_iPriceEnergy, shown.iUpLevel + 1);
  if (curTab_ == 1) cost = safeAdd(cost, safeMultiply(g_pet_iPriceEnergy, shown.iEvolveLevel + 1));
  return cost;
}

void PetLayer::handleSelectCommon() {
  curTab_ = 0;
  // The whole screen is redrawn, not just the layers, because the energy label shows a reroll cost
  // that depends on the tab.
  event_refresh();
}

void PetLayer::handleSelectEvolve() {
  curTab_ = 1;
  event_refresh();
}

void PetLayer::handleAllSkillContent() { openPopupOn(*this, LayerId::PetAllSkillContent, PopupOpenStyle::Pop); }

void PetLayer::handleTapSkill(int index) {
  const auto shown = pet();
  if (!shown) return Utility::showWarningWithKey("no_pet");
  const bool evolved = curTab_ == 1;
  // The same index means a different list on each tab. An empty cell holds 0 or less and opens
  // nothing.
  const int skill = evolved ? valueAt(shown->vEvoSkillList, index) : valueAt(shown->skillCells, index);
  if (skill <= 0) return;
  const bool locked = evolved ? isLockedAt(shown->vEvoSkillLockList, index) : valueAt(shown->skillLocks, index);
  openPopupOn(*this, LayerId::PetSkillInfo, PopupOpenStyle::Pop,
              petSkillArg{.skill = skill,
                          .petLook = Utility::getPetId(shown->iItemId),
                          .slot = index,
                          .locked = locked,
                          .petPos = petPos(),
                          .kind = evolved ? PetSkillKind::Evolved : PetSkillKind::Normal});
}

void PetLayer::handleGrasp() {
  // Without a pet there is nothing to confirm. The energy is checked later, in handleGrasp_OK,
  // after the player has agreed.
  if (!pet()) return;
  Utility::showNotifyCallFun(word("warningWord.plist", "pet_grasp_ok"), NotificationType::Confirm,
                             {*this, [this] { handleGrasp_OK(); }}, word("btnWord.plist", "btn_im_sure"));
}

void PetLayer::handleGrasp_OK() {
  // The pet, its cost and its position are read again here, since time passes between the question
  // and the answer.
  const auto shown = pet();
  if (!shown) return;
  const int cost = rerollCost(*shown);
  if (shown->iEnergy < cost) return Utility::showWarning(word("warningWord.plist", "pet_no_energy", cost));
  curTab_ == 1 ? EvolutionRequests::sendPetEvolveRefSkill(petPos()) : PetRequests::sendPetRefreshSkill(petPos());
}

void PetLayer::handleTapRoom(int room) {
  if (!pet()) return Utility::showWarningWithKey("no_pet");
  const int owned = plotsOwned();
  // Any room beyond the owned plots offers the next plot, whichever one is tapped; the request
  // carries no room number. The price is the base times the plots owned: with 3 owned, a tap on
  // room 3 or room 8 asks three times the base.
  if (room >= owned) {
    return Utility::confirmPrice("pet_0", {*this, [] { PetRequests::sendPetBuyLand(); }},
                                 safeMultiply(g_pet_iPriceLand, owned));
  }
  // A cooling plot offers to clear the wait instead of opening the food. The price is that of the
  // time left at the moment of the tap.
  if (const int left = coolingLeft(room); left > 0) {
    return Utility::confirmPrice("pet_2", {*this, [this, room] { handleClearCD(room); }}, clearingPrice(left));
  }
  openPopupOn(*this, LayerId::PetFood, PopupOpenStyle::Plain, FeedingPlot{.plot = room, .set = sets_.shownSet()});
}

void PetLayer::handleClearCD(int room) { PetRequests::sendPetClearCD(room); }

void PetLayer::handleClearCD_All() {
  int total = 0, count = 0;
  for (int plot = 0; plot < plotsOwned(); ++plot) {
    if (const int left = coolingLeft(plot); left > 0) {
      // Each plot is rounded up on its own before adding. Two plots with 1 and 1801 seconds left
      // cost 1 + 2 = 3 units, where the sum of 1802 seconds would have cost 2.
      total = safeAdd(total, clearingPrice(left));
      ++count;
    }
  }
  Utility::confirmPrice("pet_cd_all", {*this, [] { EvolutionRequests::sendPetClearAllCd(); }}, total, count);
}

/// All nine plots go up together; the last level offers nothing more.
void PetLayer::handleUpgrade() {
  if (plotsOwned() != roomCount) return Utility::showWarningWithKey("pet_upgrade");
  // The lowest level sets the price of the step, so a farm with plots at 1 and 2 pays the price
  // from level 1. The highest level has left by the line below, which leaves level 3 for the last
  // price.
  const int level = lowestPlotLevel(highestPlotLevel);
  if (level >= highestPlotLevel) return Utility::showWarningWithKey("pet_upgrade_max");
  const int price = level <= 1 ? g_pet_iPriceUpgr1 : level == 2 ? g_pet_iPriceUpgrBase : g_pet_iPriceUpgr3;
  Utility::confirmPrice("pet_1", {*this, [] { PetRequests::sendPetUpgradeLand(); }}, price);
}

void PetLayer::handleEvolve() {
  const auto shown = pet();
  if (!shown) return;
  // Evolution is paid with the pet's energy, not diamonds, so a shortage is reported here with the
  // amount needed, before any question is asked.
  if (shown->iEnergy < g_pet_iEvolveEnergy) {
    return Utility::showWarning(word("warningWord.plist", "pet_no_energy", g_pet_iEvolveEnergy));
  }
  // The evolved form's name is filed under the pet's item id plus 1000: item 2001 would be looked
  // up as 3001.
  const std::string evolvedName = word("petName.plist", std::to_string(shown->iItemId + evolvedNameStep));
  Utility::confirmPrice("pet_evolve", {*this, [this] { EvolutionRequests::sendPetEvolve(petPos()); }},
                        std::to_string(g_pet_iEvolveEnergy), evolvedName);
}

SkillCatalogue PetAllSkillContent::catalogue() {
  return {.id = LayerId::PetAllSkillContent,
          .titleWords = "petWord.plist",
          .titleKey = "skills",
          .skillWords = "petskillWord.plist",
          .first = 31,
          .last = 106,
          .iconFile = Utility::petEvolveSkillIconFile};
}

// The catalogue is passed to the base class's constructor, before this object is complete, so it
// has to be built without using any member of it.
PetAllSkillContent::PetAllSkillContent() : AllSkillsLayer(catalogue()) {}
