/*
 * Runs the arena screen from client().arena. init builds the fixed parts, draws the hero and pet
 * from the player's own data and asks for the arena's state; event_refresh_battle_info then
 * redraws the numbers, countdown, enemies and recent fights whenever refreshArenaInfo is raised.
 * The button handlers send a request, often after a price prompt, and leave the drawing to the
 * events. Enemy buttons and fight rows keep an index, not a pointer, and look the entry up again
 * at the tap.
 */
#include "screens/competition/arena/arena_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/arena/arena_requests.h"
#include "client/bag/bag.h"
#include "client/bag/positions.h"
#include "client/battle/battle_requests.h"
#include "client/client.h"
#include "client/items/item.h"
#include "client/player/offers.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/arena.h"
#include "core/constants/events/competition.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/director.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/gold_layer.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/set_figure.h"
#include "widgets/set_switch.h"
#include "widgets/ticking_labels.h"

namespace {

/// How a recent fight went.
constexpr std::string_view wonMark = "jingjichang/win.png", lostMark = "jingjichang/lost.png";

// refreshEnemy finds the old icon under an enemy button by the first tag, and refreshCD finds the
// label made in init by the second.
constexpr int iconTag = 10, timerTag = 100;
constexpr Color numberColor{253, 218, 9}, timerColor{250, 167, 11};
// What the server calls the stored fights, when they are asked for again.
constexpr int arenaFightReplay = 1, revengeReplay = 14;
constexpr float spacerHeight = 60;

const ArenaInfo& arena() { return client().arena; }

// Any level above 0 counts. It decides whether battles can be bought at all.
bool isVip() { return client().getMyIntVar(var::vip) > 0; }

// The price rises by one unit with each battle already bought: at a unit price of 10, the first
// costs 10 and, with two bought, the next costs 10 * 3 = 30.
int battlePrice() { return safeMultiply(g_arena_iPriceBuyTimes, safeAdd(arena().add, 1)); }

// Touches no screen, which is why it can be handed to a prompt as a callback without an owner.
void buyBattle() { ArenaRequests::sendArenaAddBattle(); }

}  // namespace

bool ArenaLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Arena))) return false;
  onTap("btn_close", &ArenaLayer::handleBack);
  onTap("btn_refresh", &ArenaLayer::handleRefresh);
  onTap("btn_clear", &ArenaLayer::handleClear);
  onTap("btn_add", &ArenaLayer::handleAdd);
  onTap("btn_renown", &ArenaLayer::handleRenown);
  onTap(
      "btn_head",
      [this] {
        Middle::setFlurryEvent("click_bag");
        openPopupOver(*this, LayerId::Bag);
      },
      "bag.wav");
  onTap("btn_skill", [this] {
    Middle::setFlurryEvent("click_skill");
    openPopupOver(*this, LayerId::Skill);
  });
  // The index is captured by value, so each button keeps its own place in the list of opponents.
  for (int i = 0; i < enemyCount; ++i) onTap(fmt::format("btn_enemy{}", i), [this, i] { handleBattle(i); });

  list_ = addListOver<ScrollLayer>(node("layer_battle_info"));
  Node* backdrop = node("layer_bg");
  // Stretches the backdrop to the window's width: one 960 wide in a window of 1200 gets a scale of
  // 1.25. The check keeps a backdrop without width from being divided by.
  if (backdrop->width() > 0) backdrop->setScaleX(engine::director().winSize().width / backdrop->width());

  Node* head = node("btn_head");
  if (Sprite* icon = Utility::addChildInCenterPos(
          head, Utility::createCoatHeadIconWithDesCoatId(client().getMyIntVar(var::icon)))) {
    icon->setScale(0.8f);
  }
  setText("lab_vip", client().getMyIntVar(var::vip));
  // Hiding the parent takes away whatever surrounds the number as well as the number itself.
  node("lab_vip")->parent()->setVisible(isVip());
  setText("lab_name", client().getMyStrVar(var::nickname));
  Node* cdHolder = node("lab_cdtime");
  // The label starts empty and hidden; refreshCD shows it once there is time left to count.
  Label* timer =
      piece::put(*cdHolder, piece::text("", piece::textSize, timerColor), anchor::left, {0, cdHolder->height() / 2});
  timer->setTag(timerTag);
  timer->setVisible(false);
  gold_ = Utility::createGoldLayer(this);

  showRole();
  ArenaRequests::sendArenaGetInfo();
  listen(event::refreshArenaInfo, &ArenaLayer::event_refresh_battle_info);
  // The hero and pet depend on the set in use and what it holds, so both a status change and a
  // change of equipment draw them again.
  listen(event::refreshStatus, &ArenaLayer::showRole);
  listen(event::equChangeSuccceed, &ArenaLayer::showRole);
  listen(event::refreshRoleInfo, [this] {
    if (gold_) gold_->refresh();
  });
  // Only a VIP may buy battles, so for others the button goes together with its background.
  setVisible("btn_add", isVip());
  setVisible("btn_add_bg", isVip());
  Utility::checkTeach(*this);
  return true;
}

void ArenaLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::ArenaRecordRow));
  list.addLayout(routeTable().layoutOf(LayoutId::ArenaRevengedRecordRow));
  list.addLayout(routeTable().layoutOf(LayoutId::GoldBar));
  list.addImages({std::string(wonMark), std::string(lostMark)});
  preloadSetFigure(list, SetSwitch::activeSet());
}

void ArenaLayer::handleBack() { openScene(SceneId::Home); }

void ArenaLayer::handleRenown() {
  Middle::setFlurryEvent("click_arena_ranklist");
  openPopupOn(*this, LayerId::RankList, PopupOpenStyle::Pop, 0);
}

int ArenaLayer::getCdTime() { return arena().cd.left(); }

// Fights

void ArenaLayer::handleBattle(int enemy) {
  // A shorter list of opponents still leaves five buttons that can be tapped. With three
  // opponents, places 3 and 4 find nothing and the tap ends here.
  const UserBase* shown = findAt(arena().opponents, enemy);
  if (!shown) return;
  // Battles left are looked at first, because the cool-down matters only to someone who could
  // otherwise fight. With none left, a VIP below the limit of bought battles is offered another,
  // and the rest get a warning.
  if (arena().bat > 0) {
    // This only offers to end the cool-down. The fight is not remembered, so the enemy has to be
    // tapped again afterwards.
    if (getCdTime() > 0) return handleClear();
    askForFight(*this, SceneId::Arena);
    return ArenaRequests::sendArenaChallenge(shown->id);
  }
  if (isVip() && arena().add < g_arena_iBuyTimes) {
    return Utility::confirmPrice("arena_2", Callback::unowned(buyBattle), battlePrice());
  }
  Utility::showWarningWithKey("arena_fight_times_over");
}

// Checks neither VIP nor the limit itself. It relies on init hiding the button from players who
// are not VIP, and on event_refresh_battle_info turning it off at the limit.
void ArenaLayer::handleAdd() { Utility::confirmPrice("arena_1", Callback::unowned(buyBattle), battlePrice()); }

void ArenaLayer::handleRefresh() {
  // The price is the refresh count times the unit price: at a unit of 5, a count of 0 costs
  // nothing and a count of 3 costs 15. A free refresh is sent at once, without a prompt.
  const int price = safeMultiply(arena().ref, g_arena_iPirceRefreshTimes);
  if (price == 0) return ArenaRequests::sendArenaRefresh();
  Utility::confirmPrice("arena_0", Callback::unowned([] { ArenaRequests::sendArenaRefresh(); }), price);
}

void ArenaLayer::handleClear() {
  // One unit for each whole minute left, plus one: 59 seconds cost one unit, 60 cost two and 150
  // cost three. The amount is fixed when the prompt opens, even if the countdown goes on behind
  // it.
  Utility::confirmPrice("pet_2", Callback::unowned([] { ArenaRequests::sendArenaClearCD(); }),
                        safeMultiply(g_arena_iPirceClear, safeAdd(getCdTime() / 60, 1)));
}

// Drawing

void ArenaLayer::refreshNumber(std::string_view label, int number) {
  auto* shown = node<Label>(label);
  shown->setText(std::to_string(number));
  shown->setColor(numberColor);
}

void ArenaLayer::event_refresh_battle_info() {
  const ArenaInfo& info = arena();
  refreshNumber("lab_battle_times", info.bat);
  refreshNumber("lab_rank", info.rank);
  refreshNumber("lab_repu", client().getMyIntVar(var::repu));
  refreshCD();
  if (isVip() && info.add >= g_arena_iBuyTimes) setEnabled("btn_add", false);

  // The layout has enemyCount buttons, so opponents past that are not drawn. With three opponents
  // the loop fills places 0 to 2 and empties 3 and 4.
  const int shown = std::min(enemyCount, static_cast<int>(info.opponents.size()));
  for (int i = 0; i < enemyCount; ++i) {
    // A shorter list leaves the buttons past it empty.
    if (i >= shown) {
      node(fmt::format("btn_enemy{}", i))->removeChildByTag(iconTag);
      setText(fmt::format("enemy_level{}", i), "");
      setText(fmt::format("enemy_name{}", i), "");
      continue;
    }
    refreshEnemy(info.opponents.at(i), i);
  }

  // The rows are built afresh on each refresh, with an empty spacer put in before the first one.
  list_->removeAllSubNode(true);
  auto spacer = make<Layer>();
  spacer->setSize({list_->width(), spacerHeight});
  list_->addSubNode(std::move(spacer));
  // The index handed on is the record's place in info.records, which the row's buttons use later
  // to find it again.
  for (std::size_t i = 0; i < info.records.size(); ++i) createBattleInfo(info.records.at(i), static_cast<int>(i));
  Utility::playSoundEffect("cleancd_update.wav");
}

void ArenaLayer::refreshCD() {
  // The label is not a member, so it is looked up by the tag that init gave it.
  auto* timer = dynamic_cast<Label*>(node("lab_cdtime")->childByTag(timerTag));
  if (!timer) return;
  // The first callback reads the cool-down from client() each time it is called instead of keeping
  // a copy, so a value changed by a later reply is seen. The second shows the label and allows
  // clearing only while time is left.
  ticking::countdown(
      *timer, [] { return arena().cd; },
      [this, timer](int left) {
        setEnabled("btn_clear", left > 0);
        timer->setVisible(left > 0);
      });
}

void ArenaLayer::refreshEnemy(const UserBase& enemy, int index) {
  Node* button = node(fmt::format("btn_enemy{}", index));
  // Without this the icons would pile up on the button with every refresh.
  button->removeChildByTag(iconTag);
  Owned<Sprite> icon = Utility::createCoatIcon(enemy.icon);
  // A coat without an icon of its own falls back to the head icon of the item for that look,
  // fitted to the button's width: a picture 120 wide on a button of 90 is scaled by 0.75.
  if (!icon) {
    icon = Utility::createCoatHeadIcon(itemId::ofCoatLook(enemy.icon));
    icon->setScale(button->width() / icon->width());
  }
  // The tag is what lets the next refresh, or a shorter list, take this icon off again.
  if (Sprite* shown = Utility::addChildInCenterPos(button, std::move(icon))) shown->setTag(iconTag);
  auto* level = node<Label>(fmt::format("enemy_level{}", index));
  level->setText(fmt::format("lv:{}", enemy.level));
  level->setColor(engine::color::black);
  setText(fmt::format("enemy_name{}", index), enemy.name);
}

void ArenaLayer::showRole() {
  refreshRoleAni();
  refreshPetAni();
}

void ArenaLayer::refreshRoleAni() {
  showSetFigure(figure_, node("role_area"), SetSwitch::activeSet(), {.at = {0.5f, 0.1f}});
}

void ArenaLayer::refreshPetAni() {
  const auto pet = client().bag.getItemByPos<EmhPet>(position::pet(SetSwitch::activeSet()));
  // The call is made without a pet too, with an empty PetFigure, so that the holder also hears of
  // a pet that was taken out.
  showFigure(node("pet_area"),
             pet ? PetFigure{.petId = Utility::getPetId(pet->iItemId), .petType = pet->iWeapon} : PetFigure{},
             {.at = {0.5f, 0.1f}});
}

// The recent fights

void ArenaLayer::createBattleInfo(const ArenaRecord& record, int index) {
  // rwinner is 0 until the fight has been avenged; after that the row needs the layout with a
  // second line for the revenge.
  UILayer* row = list_->addRow(
      routeTable().layoutOf(record.rwinner != 0 ? LayoutId::ArenaRevengedRecordRow : LayoutId::ArenaRecordRow));
  createBattleRecord(*row, record, index, false);
  if (record.rwinner != 0) createBattleRecord(*row, record, index, true);
}

void ArenaLayer::createBattleRecord(UILayer& row, const ArenaRecord& record, int index, bool revengeLine) {
  // Both lines of a row are filled by this method. The revenge line's nodes have the same names
  // with "_rev" at the end.
  const std::string suffix = revengeLine ? "_rev" : "";
  // The first fight carries its result as a flag, but a revenge carries its winner's id, which is
  // compared with the player's own.
  const bool won = revengeLine ? client().isMe(record.rwinner) : record.win;
  // The sentence depends on who won and on act, which is set when the player started the fight. A
  // win in a fight that the other side started gives "10"; a lost revenge with act set gives
  // "rev_lost2".
  const std::string_view key = [&] {
    if (revengeLine) return won ? (record.act ? "rev_win2" : "rev_win1") : (record.act ? "rev_lost2" : "rev_lost1");
    return won ? (record.act ? "1" : "10") : (record.act ? "2" : "20");
  }();
  Utility::resetSpriteTexture(row.node<Sprite>("sp_result" + suffix), Utility::getImagePath(won ? wonMark : lostMark));
  row.setText("lab_result" + suffix, word("arenaWord.plist", key, record.name));
  // The revenge line ends here, because the row's one revenge button is set up along with the
  // first line.
  if (revengeLine) return row.onTap("btn_check_rev", [this, index] { handleCheckRevenge(index); });
  row.onTap("btn_check", [this, index] { handleCheckBattle(index); });

  // Only a lost fight that the other side started may be avenged, once.
  row.setVisible("btn_revenge", !won && (record.rwinner != 0 || !record.act));
  // A lost fight that has been avenged keeps its button in view but disabled; a won fight shows
  // none.
  row.setEnabled("btn_revenge", record.rwinner == 0);
  row.onTap("btn_revenge", [this, index] { handleRevenge(index); });
}

void ArenaLayer::handleCheckBattle(int index) {
  // The records may have been replaced since the row was drawn, so the index is checked again
  // before use.
  const ArenaRecord* record = findAt(arena().records, index);
  if (!record) return;
  Middle::setFlurryEvent("arena_replay_battle", "win", record->win ? 1 : 0, "active", record->act ? 1 : 0);
  askForFight(*this, SceneId::Arena);
  BattleRequests::sendBattleGetVedio(arenaFightReplay, record->fname, record->time);
}

void ArenaLayer::handleCheckRevenge(int index) {
  const ArenaRecord* record = findAt(arena().records, index);
  if (!record) return;
  askForFight(*this, SceneId::Arena);
  // The revenge is stored as a fight of its own, with its own file name and time beside those of
  // the first fight.
  BattleRequests::sendBattleGetVedio(revengeReplay, record->rfname, record->rtime);
}

void ArenaLayer::handleRevenge(int index) {
  const ArenaRecord* record = findAt(arena().records, index);
  if (!record) return;
  askForFight(*this, SceneId::Arena);
  // Sent without a price prompt; the record's uid and time tell the server which fight is being
  // avenged.
  ArenaRequests::sendArenaRevenge(record->uid, record->time);
}
