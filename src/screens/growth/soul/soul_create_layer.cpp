/*
 * Runs the altar screen: draws the found souls as tappable cells and turns taps into server
 * requests, whose answers come back as events. Drawing reads client().soul, while cells_ holds
 * just each sprite and its server position. Two kinds of run share oneKey_, repeat_ and asked_:
 * the one-key run explores again after a pause, and the repeat run alternates exploring with
 * merging. A run sets asked_ before it sends and clears it on the answer; it ends through endRun
 * or, for the one-key run, also when the answer says stop.
 */
#include "screens/growth/soul/soul_create_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/player/vip.h"
#include "client/soul/soul.h"
#include "client/soul/soul_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/soul.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "platform/engine/action/actions.h"
#include "screens/growth/soul/soul_setting_layer.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/gold_layer.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"
#include "widgets/name_plates.h"
#include "widgets/rewards.h"

namespace {

constexpr int placeCount = 5;
constexpr int firstRowPos = 2000;
constexpr int firstCellTag = 100;
constexpr int cellsPerLine = 8;
/// A soul of this kind is only worth its gold.
constexpr int soldKind = 2;
/// Masters from this one on can't be summoned.
constexpr int summonedPlaces = 3;
/// Between two steps of a run.
constexpr float stepPause = 0.1f;
constexpr std::string_view cellPicture = "soul/lian-1.png", altarAction = "lianhun.act";

// The row takes positions 2000 to 2015; what the storage holds outside them is neither counted nor
// drawn here.
bool inRow(const UserSoul& soul) {
  return soul.pos >= firstRowPos && soul.pos < firstRowPos + SoulCreateLayer::rowSize;
}

int rowCount() { return static_cast<int>(std::ranges::count_if(client().soul.soulStorage, inRow)); }

std::string placeName(int place) { return fmt::format("npc{}", place); }

}  // namespace

void SoulCreateLayer::preload(PreloadList& list) {
  list.addImages({std::string(cellPicture), std::string(SoulClouds::picture), std::string(Utility::soulNamePlate)});
  list.addActionFile(altarAction);
  list.addLayout(routeTable().layoutOf(LayoutId::GoldBar));
  Utility::preloadSoulIcons(list);
}

bool SoulCreateLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::SoulCreate))) return false;
  coverFather();

  // Two lines of eight, as wide apart as the window allows.
  const Point first = node("soul_pos0")->position();
  const float height = Sprite::createOrEmpty(Utility::getImagePath(cellPicture))->height();
  // Eight cells in a line leave seven gaps: at a width of 1000 they stand (1000 - 300) / 7 = 100
  // apart.
  const int across = (Utility::getScreenWidth() - 300) / 7;
  for (int i = 0; i < rowSize; ++i) {
    // The line number is a whole-number division done before the cast, so cell 9 sits in the
    // second line, one step across and one cell height plus 30 down.
    cellPositions_.push_back(first + Point{static_cast<float>(across * (i % cellsPerLine)),
                                           -static_cast<float>(i / cellsPerLine) * (height + 30)});
  }
  auto altar = ActionSprite::spriteWithActionFile(altarAction);
  altar->playAni(PlayMode::Loop);
  Utility::addChildInCenterPos(node("effect_0"), std::move(altar));
  Utility::createGoldLayer(this);

  bindButtons();
  listenToReplies();
  // Sent once the listeners and the cell places are ready, since drawing the storage needs both.
  SoulRequests::sendExploreGetStorage();
  clouds_.build(*this, 2);
  Utility::checkTeach(*this);
  return true;
}

void SoulCreateLayer::bindButtons() {
  const int vip = Utility::getVipLevel(), level = Utility::getCurLevel();
  onTap("btn_0", &SoulCreateLayer::handleExploreAll);
  // Either the VIP level or the player's level is enough to show this button.
  setVisible("btn_0", vip >= g_soul_iReqVipLevelOneKey || level >= g_soul_iReqLvOneKey);
  onTap("btn_1", &SoulCreateLayer::handlePickAll);
  onTap("btn_2", &SoulCreateLayer::handleSellAll);
  onTap("btn_3", &SoulCreateLayer::handleSoulSetting);
  // A level alone doesn't show this one: the explore entry of systemBuff must be set too.
  setVisible("btn_3",
             (vip >= g_soul_iReqVipLevelRepeat || level >= g_soul_iReqLvRepeat) && client().systemBuff.explore);
  for (int place = 0; place < placeCount; ++place) {
    onTap(placeName(place), [this, place] { handleCreateSoul(place); });
  }
  onTap("btn_enter0", &SoulCreateLayer::handleEnterSoulRefine);
  onTap("btn_close", &SoulCreateLayer::handleClose);
  onTap("btn_help", &SoulCreateLayer::handleHelp);
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::SoulCreate));
  onTap("btn_call", &SoulCreateLayer::handleCall);
  setVisible("btn_call", Utility::getIsVip());
}

void SoulCreateLayer::listenToReplies() {
  listen(event::refreshExpStorage, &SoulCreateLayer::event_refresh);
  listen(event::creatSoulAdd, &SoulCreateLayer::event_addSoul);
  listen(event::creatSoulDel, &SoulCreateLayer::event_delSoul);
  listen(event::exploreContinue, &SoulCreateLayer::handleExploreAgaint);
  listen(event::fail, &SoulCreateLayer::event_fail);
  listen(event::refreshExpRepeat, &SoulCreateLayer::event_refresh_repeat);
  listen(event::refreshExpRepeatCraft, &SoulCreateLayer::event_refresh_repeat_craft);
  listen(event::expRepeatFail, &SoulCreateLayer::handleStopRepeat);
}

void SoulCreateLayer::handleHelp() { openHelp(*this, HelpType::SoulCreate); }

// Drawing

void SoulCreateLayer::event_refresh() {
  for (int place = 0; place < placeCount; ++place) {
    setText(fmt::format("lab{}", place), valueAt(g_soul_vPrice, place));
  }
  refreshSummon();
  refreshPlaces();
  // Everything is dropped and drawn anew, so no soul shows twice and no cell outlives its soul.
  removeAllCells();
  for (const UserSoul& soul : client().soul.soulStorage) {
    if (inRow(soul)) addCell(soul);
  }
  Utility::playSoundEffect("soul_create.wav");
}

void SoulCreateLayer::refreshSummon() {
  const ExploreInfo& info = client().soul.exploreInfo;
  const bool vip = Utility::getIsVip();
  setVisible("btn_call", vip);
  // Open at steps below 3. The allowance is checked for VIPs alone, as the button is hidden from
  // everyone else.
  setEnabled("btn_call",
             info.step < summonedPlaces && (!vip || info.summon < Utility::getVipTimes(VipAllowance::soulSummons)));
}

void SoulCreateLayer::refreshPlaces() {
  for (int place = 0; place < placeCount; ++place) {
    setEnabled(placeName(place), place == client().soul.exploreInfo.step);
  }
  // During a run the button is left as it is; the end of the run sets it from the row.
  if (!isRunning()) refreshExploreAllButton();
  const bool any = rowCount() > 0;
  setEnabled("btn_1", any);
  setEnabled("btn_2", any);
}

void SoulCreateLayer::refreshExploreAllButton() { setEnabled("btn_0", rowCount() < rowSize); }

void SoulCreateLayer::addCell(const UserSoul& soul) {
  // cellPositions_ has sixteen entries and placeCells indexes it by cell, so a seventeenth is
  // turned away.
  if (cells_.size() >= static_cast<std::size_t>(rowSize)) return;
  Sprite* cell = node("soul_pos0")->parent()->addChild(Sprite::createOrEmpty(Utility::getImagePath(cellPicture)));
  Utility::addChildInCenterPos(cell, Utility::createSoulIcon(soul.type, false));
  // Kinds below 3, and souls still at level 1, show no level.
  if (soul.type >= 3 && soul.lv > 1) Utility::createSoulLevel(cell, soul.lv, 1);
  Utility::createSoulName(cell, soul.type, soul.attr);
  cells_.push_back({cell, soul.pos});
  placeCells();
}

void SoulCreateLayer::removeAllCells() {
  for (ShownCell& cell : cells_) {
    if (cell.sprite) cell.sprite->removeFromParent();
  }
  cells_.clear();
  // With the list empty this just clears the touch areas, which would otherwise stay behind
  // without cells.
  placeCells();
}

void SoulCreateLayer::placeCells() {
  // Removing a cell shifts the ones after it, so the tags 100 to 115 are all cleared before they
  // are handed out again by index.
  for (int tag = firstCellTag; tag < firstCellTag + rowSize; ++tag) removeTouchRect(tag);
  std::erase_if(cells_, [](const ShownCell& cell) { return !cell.sprite; });
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    Sprite* sprite = cells_[index].sprite.get();
    sprite->setPosition(cellPositions_[index]);
    addTouchRect(sprite, {.tag = firstCellTag + static_cast<int>(index)});
    // The tap carries the soul's server place, not its index: the first cell may hold position
    // 2003, which gives row 3 and is turned back into 2003 by handlePickOrSell.
    onTap(sprite, [this, row = cells_[index].pos - firstRowPos] { handlePickOrSell(row); });
  }
}

void SoulCreateLayer::event_addSoul(int pos) {
  // In a repeat run souls come out with a delay, and event_refresh_repeat does these redraws
  // itself, step by step.
  if (!repeat_) {
    refreshSummon();
    refreshPlaces();
  }
  // A soul already shown is left alone, so a repeated event adds no second cell. A position that
  // the storage no longer holds is skipped by the lookup below.
  if (std::ranges::find(cells_, pos, &ShownCell::pos) != cells_.end()) return;
  if (const auto soul = client().soul.getSoulByPos(SoulList::Storage, pos); soul && inRow(*soul)) addCell(*soul);
}

void SoulCreateLayer::event_delSoul(int pos) {
  if (const auto shown = std::ranges::find(cells_, pos, &ShownCell::pos); shown != cells_.end()) {
    if (shown->sprite) shown->sprite->removeFromParent();
    cells_.erase(shown);
  }
  if (!isRunning()) refreshExploreAllButton();
  placeCells();
}

// Acting

void SoulCreateLayer::handleCreateSoul(int place) {
  if (!isRunning() && place == client().soul.exploreInfo.step) SoulRequests::sendExploreDoOnce();
}

void SoulCreateLayer::handlePickOrSell(int index) {
  if (isRunning()) return;
  const auto soul = client().soul.getSoulByPos(SoulList::Storage, firstRowPos + index);
  // The place may have emptied since the cell was drawn; then nothing is sent.
  if (!soul) return;
  soul->type == soldKind ? SoulRequests::sendExploreSell(soul->pos) : SoulRequests::sendExplorePick(soul->pos);
}

void SoulCreateLayer::handlePickAll() {
  if (!isRunning()) SoulRequests::sendExploreOneKey(SoulRequests::OneKey::Pick);
}

void SoulCreateLayer::handleSellAll() {
  if (!isRunning()) SoulRequests::sendExploreOneKey(SoulRequests::OneKey::Sell);
}

void SoulCreateLayer::handleCall() {
  if (isRunning()) return;
  Utility::confirmPrice("soul_0", {*this, [] { SoulRequests::sendExploreSummon(); }}, g_soul_iDiaCall);
}

void SoulCreateLayer::handleEnterSoulRefine() {
  if (!isRunning()) openPopupInsteadOf(*this, LayerId::SoulRefine);
}

void SoulCreateLayer::handleSoulSetting() {
  // This button doubles as the stop button of a repeat run; during a one-key run it does nothing.
  if (repeat_) return handleStopRepeat();
  if (isRunning()) return;
  openPopupOn(*this, LayerId::SoulSetting, PopupOpenStyle::Plain,
              RepeatSettings{.onConfirm = {*this, [this](int craftMode) { handleRepeat(craftMode); }}});
}

// Runs

void SoulCreateLayer::handleExploreAll() {
  // Only a repeat run is refused here. handleExploreAgaint calls this again with oneKey_ still
  // set, so a test of isRunning() would end the run after its first round.
  if (repeat_) return;
  setEnabled("btn_0", false);
  oneKey_ = true;
  asked_ = Asked::ExploreAll;
  SoulRequests::sendExploreOneKey(SoulRequests::OneKey::Explore);
}

void SoulCreateLayer::handleExploreAgaint(bool stop) {
  // An answer counts only while one is awaited, so a late one after endRun starts no new round.
  if (asked_ != Asked::ExploreAll) return;
  asked_ = Asked::Nothing;
  // During the pause oneKey_ stays on and keeps the other buttons blocked; the next round sets
  // asked_ again.
  if (!stop) return after("explore_again", stepPause, [this](float) { handleExploreAll(); });
  oneKey_ = false;
  refreshExploreAllButton();
}

/// Whatever the server prompted for, a run that waited for an answer has ended.
void SoulCreateLayer::event_fail() {
  if (asked_ != Asked::Nothing) endRun();
}

void SoulCreateLayer::handleRepeat(int craftMode) {
  craftMode_ = craftMode;
  if (isRunning()) return;
  oneKey_ = repeat_ = true;
  setText("lab_btn4", word("btnWord.plist", "btn_stop"));
  // A full row has no room for exploring, so the run then begins with a merge; with 15 souls it
  // explores first.
  if (rowCount() < rowSize) {
    asked_ = Asked::Repeat;
    SoulRequests::sendExploreRepeat();
  } else {
    sendRepeatStep();
  }
}

void SoulCreateLayer::sendRepeatStep() {
  // Also called after a delay, in which the run may have been stopped.
  if (!repeat_) return;
  asked_ = Asked::RepeatCraft;
  SoulRequests::sendExploreRepeatCraft(craftMode_);
}

/// The souls found come one at a time, each with the place that its master left the exploring at.
void SoulCreateLayer::event_refresh_repeat() {
  if (asked_ == Asked::Repeat) asked_ = Asked::Nothing;
  int found = 0;
  for (const UserSoul& soul : client().soul.soulStorage) {
    // Souls that have a cell already are passed over, so only the new ones are staged.
    if (!inRow(soul) || std::ranges::find(cells_, soul.pos, &ShownCell::pos) != cells_.end()) continue;
    // Three new souls appear after 0.1, 0.2 and 0.3 seconds. The position is copied because the
    // storage may change before the call runs; event_addSoul looks the soul up again.
    runAction(act::sequence(act::delay(stepPause * static_cast<float>(found + 1)),
                            act::call([this, pos = soul.pos, step = found] {
                              if (replayExploreStep(step)) {
                                refreshSummon();
                                refreshPlaces();
                              }
                              event_addSoul(pos);
                            })));
    ++found;
  }
  // Souls found before a stop still come out, but no merge follows. Otherwise the merge waits one
  // pause longer than the last soul: 0.4 seconds for three.
  if (!repeat_) return;
  runAction(
      act::sequence(act::delay(stepPause * static_cast<float>(found + 1)), act::call([this] { sendRepeatStep(); })));
}

void SoulCreateLayer::event_refresh_repeat_craft() {
  if (asked_ == Asked::RepeatCraft) asked_ = Asked::Nothing;
  // A merge can change souls that keep their position, so the cells are rebuilt instead of
  // compared by position.
  removeAllCells();
  for (const UserSoul& soul : client().soul.soulStorage) {
    if (inRow(soul)) addCell(soul);
  }
  // The run goes on only while there is a free place to explore into. A row still full after
  // merging ends it, and so does a stop made in the meantime.
  if (rowCount() < rowSize && repeat_) {
    asked_ = Asked::Repeat;
    SoulRequests::sendExploreRepeat();
  } else {
    endRun();
  }
  if (client().soul.repeatGold > 0) Utility::showGetItem(RewardType::Gold, client().soul.repeatGold);
}

void SoulCreateLayer::handleStopRepeat() { endRun(); }

void SoulCreateLayer::endRun() {
  // Serves both kinds of run. With these flags cleared, late answers lead nowhere:
  // handleExploreAgaint ignores them, and event_refresh_repeat shows its souls without asking for
  // a merge.
  oneKey_ = repeat_ = false;
  asked_ = Asked::Nothing;
  setText("lab_btn4", word("btnWord.plist", "btn_soul_4"));
  refreshExploreAllButton();
}
