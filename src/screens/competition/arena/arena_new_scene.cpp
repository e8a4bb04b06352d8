/*
 * Runs the arena's main screen, where opponents are shown in slots and chosen for a fight. Init
 * sets up the slots and listeners and then asks for the arena's state; that answer fills the
 * labels and asks for the opponents, whose answer fills the slots. Names and badges are drawn at
 * once, while the figures follow in a later step. Slogan bubbles then take turns over the filled
 * slots until new opponents restart the round or the scene is cleaned up. Most drawing reads the
 * shared arena data, so handlers redraw after it changes.
 */
#include "screens/competition/arena/arena_new_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/global_event.h"
#include "client/arena/arena.h"
#include "client/arena/arena_requests.h"
#include "client/arena/honour.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/competition.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "screens/competition/arena/arena_looks.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/screen/staged_build.h"
#include "widgets/badges.h"
#include "widgets/chat_lines.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view groupLight = "jingjichang/j-light.png";

// Equal numbers here do not clash, because the tagged nodes hang under different parents: the
// refresh button, the alert buttons, the group buttons and the name labels.
constexpr int cardIconTag = 100, priceTag = 1, glowTag = 100, groupLightTag = 100, bubbleTag = 200;
constexpr Color challengeColor{253, 218, 9};
constexpr int refreshCardId = 10044;
constexpr int sloganWidth = 200;

const ArenaNewInfo& arena() { return client().arenaNew; }

std::string groupButton(int type) { return fmt::format("btn_opp_type{}", type); }

}  // namespace

// Also stops the name labels' actions, whose steps call back into this scene.
void ArenaNewScene::onCleanUp() { removeSloganBubbles(); }

void ArenaNewScene::preload(PreloadList& list) {
  preloadChatStrip(list);
  Utility::preloadAlerts(list);
  std::vector<std::string> pictures{std::string(groupLight), std::string(Utility::chatBubble),
                                    std::string(Utility::chatBubbleTail), std::string(figureShadow)};
  // Titles are numbered from 1 and there is one more of them than entries in titleHonour: three
  // entries give badges 1 to 4.
  const auto titles = static_cast<int>(client().arenaNew.titleHonour.size()) + 1;
  for (int title = 1; title <= titles; ++title) list.addFiles({arenaLook::titleBadge(title)});
  list.addImages(pictures);
  // The opponents' figures are dressed from the answer, which only names their looks.
  PreloadList::parseAhead({}, Utility::standingActionFiles(1));
}

bool ArenaNewScene::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::ArenaNew))) return false;
  refreshRoleInfo();
  for (std::string_view marker : {"sp_newRank", "sp_newHonour", "sp_newRecord"}) setVisible(marker, false);
  // The slots come before the listeners, since an opponents' answer writes straight to the nodes
  // kept in them.
  for (int slot = 0; slot < slotCount; ++slot) addSlot(slot);
  for (int type = 1; type <= 3; ++type) onTap(groupButton(type), [this, type] { touchOpponentType(type); });
  addOpponentBtnLight(arena().opponentType, true);
  setRefreshButton();

  onTap("btn_close", &ArenaNewScene::handleClose);
  onTap("btn_help", &UILayer::handleHelp);
  onTap("lab_junxian", &ArenaNewScene::handleJunXian);
  // A tap only sends the request; the pop-up is opened by handleRankBox when the answer comes.
  onTap("btn_rankBox", [] { ArenaRequests::sendArenaNewRankBox(); });
  onTap("btn_honourBox", &ArenaNewScene::handleHonourBox);
  onTap("btn_battleRecord", &ArenaNewScene::handleBattleRecord);
  onTap("btn_slogan", &ArenaNewScene::handleSlogan);
  onTap("btn_addBuff", &ArenaNewScene::handleAddBuff);
  onTap("btn_ranks", &ArenaNewScene::handleRanks);
  setVisible("btn_ranks", client().session.chargeEnabled);
  onTap("btn_add", &ArenaNewScene::handleAdd);
  onTap("btn_skill", [this] { openPopupOver(*this, LayerId::Skill); });
  onTap(
      "btn_head", [this] { openPopupOver(*this, LayerId::Bag); }, "bag.wav");
  onTap("btn_refresh", &ArenaNewScene::touchRefreshOppent);
  onTap("btn_refresh_free", &ArenaNewScene::touchRefreshOppent);

  listen(event::refreshNewArenaInfo, &ArenaNewScene::event_refresh_new_arenainfo);
  listen(event::refreshNewArenaOppInfo, &ArenaNewScene::setOpponentInfo);
  listen(event::refreshNewRefreshOpp, &ArenaNewScene::refreshOpponent);
  listen(event::refreshNewArenaAddChallenge, &ArenaNewScene::event_refresh_new_arenaAddChallenge);
  listen(event::newArenaRankBox, &ArenaNewScene::handleRankBox);
  listen(event::refreshRoleInfo, &ArenaNewScene::refreshRoleInfo);
  listen(event::showRoleInfo, [] { GlobalEvent::showRoleInfoLayer(nullptr); });
  // The strip is two layouts of its own: they are built in the frame after, before the arena shows.
  staged::buildLater(*this, [this] { addChatStrip(*this, ChatHost::Arena); });

  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::Arena));
  // Sent once the listeners are in place, so that the answer finds them. It starts the chain:
  // arena state first, then the opponents.
  ArenaRequests::sendArenaNewInit();
  Utility::checkTeach(*this);
  return true;
}

// Slots count from 0 and the layout's names from 1, so slot 0 holds sp_op_enemy1 and lab_op_name1.
// Until an answer comes, the slot shows the figure for no look and blank texts.
void ArenaNewScene::addSlot(int slot) {
  const int k = slot + 1;
  Slot& each = slots_.at(slot);
  each.holder = node(fmt::format("sp_op_enemy{}", k));
  each.name = node(fmt::format("lab_op_name{}", k));
  onTap(each.holder, [this, slot] { toChallenge(slot); });
  onTap(fmt::format("lab_op_jx{}", k), &ArenaNewScene::handleJunXian);
  showFigure(each.holder, CoatFigure{.coatId = noLook});
  setText(fmt::format("lab_lv{}", k), "");
  setText(each.name, "");
}

void ArenaNewScene::handleClose() {
  UILayer::handleClose();
  openScene(SceneId::Home);
}

void ArenaNewScene::handleHelp() { openHelp(*this, HelpType::Arena); }

// The arena's pop-ups

void ArenaNewScene::handleJunXian() { openPopupOn(*this, LayerId::ArenaAppellation, PopupOpenStyle::Pop); }

// The hint is marked as seen before the buttons are redrawn, because refreshNewBtn draws from the
// hints.
void ArenaNewScene::handleHonourBox() {
  openPopupOn(*this, LayerId::ArenaNewHonourBox, PopupOpenStyle::Pop);
  markArenaNewsSeen(&ArenaNewInfo::honourBoxHint);
  refreshNewBtn();
}

void ArenaNewScene::handleBattleRecord() {
  openPopupOn(*this, LayerId::ArenaNewBattleRecord, PopupOpenStyle::Dim);
  markArenaNewsSeen(&ArenaNewInfo::battleRecordHint);
  refreshNewBtn();
}

void ArenaNewScene::handleSlogan() { openPopupOn(*this, LayerId::ArenaNewSetSlogan, PopupOpenStyle::Pop); }

void ArenaNewScene::handleAddBuff() { openPopupOn(*this, LayerId::ArenaNewBuff, PopupOpenStyle::Pop); }

void ArenaNewScene::handleRanks() { openPopupOn(*this, LayerId::ArenaRankList, PopupOpenStyle::Pop, 1); }

// Challenging

void ArenaNewScene::toChallenge(int slot) {
  const Slot* each = findAt(slots_, slot);
  // A slot left empty by the last answer ignores the tap.
  if (!each || !each->opponent) return;
  const ArenaUserBase& opponent = *each->opponent;
  const ArenaNewInfo& info = arena();
  if (opponent.status == 3) return Utility::showWarningWithKey("arena_change_role");
  // Either a challenge left or a card is enough to open the challenge. With neither, the player is
  // offered another challenge at a price if one can still be added, and is warned otherwise.
  if (info.challengeCount > 0 || info.challengeCards > 0) {
    return openPopup(LayerId::ArenaChallenge, PopupOpenStyle::Pop, opponent);
  }
  if (!info.canAddChallenge) return Utility::showWarningWithKey("arena_fight_times_over");
  handleAdd();
}

// The request is handed to the prompt as its callback and is not sent here. It captures nothing,
// so it does not depend on the scene.
void ArenaNewScene::handleAdd() {
  Utility::confirmPrice("arena_1", Callback::unowned([] { ArenaRequests::sendArenaNewAddBattle(); }),
                        arena().addChallengeDiamond);
}

void ArenaNewScene::touchOpponentType(int type) {
  const int shown = arena().opponentType;
  // A tap on the group already shown sends no request.
  if (type == shown) return;
  ArenaRequests::sendArenaNewOpponent(type);
  // The light moves with the tap, while the slots keep the old group until its answer arrives.
  addOpponentBtnLight(shown, false);
  addOpponentBtnLight(type, true);
}

// Types below 1 have no button. The old light is taken off even when lighting, so that lighting a
// button twice leaves one light on it.
void ArenaNewScene::addOpponentBtnLight(int type, bool lit) {
  if (type < 1) return;
  Node* button = node(groupButton(type));
  button->removeChildByTag(groupLightTag);
  if (lit) Utility::addChildInCenterPos(button, piece::image(groupLight))->setTag(groupLightTag);
}

void ArenaNewScene::touchRefreshOppent() {
  const ArenaNewInfo& info = arena();
  // The price is confirmed only when diamonds would be paid. At 20 diamonds with no cards the
  // player is asked; with two cards, or at a price of 0, the request goes out at once.
  if (info.refreshDiamond != 0 && info.refreshCards <= 0) {
    return Utility::confirmPrice("arena_0", Callback::unowned([] { ArenaRequests::sendArenaNewRefreshOpponent(); }),
                                 info.refreshDiamond);
  }
  ArenaRequests::sendArenaNewRefreshOpponent();
}

// Drawing

void ArenaNewScene::event_refresh_new_arenainfo() {
  const ArenaNewInfo& info = arena();
  refreshChallengeTimes();
  setText("lab_rank",
          info.rank > 0 ? std::to_string(info.rank) : Utility::getWordWithFile("arenaWord.plist", "rankBox_empty"));
  setText("lab_honour", Utility::getHonourValue());
  // The title follows the highest honour reached, while the bar below is filled from the present
  // honour.
  const int title = Utility::getHonourRank1(client().getMyIntVar(var::maxHonour));
  setText("lab_titleid", Utility::getHonourRank(title));
  Utility::resetSpriteTexture(node<Sprite>("lab_junxian"), arenaLook::titleBadge(title));
  piece::fillBar(node<Sprite>("sp_honour"),
                 arenaLook::honourShare(client().getMyIntVar(var::honour), Utility::getHonourTarget()));
  // Each arena answer asks again for the opponents of the current group, and this is how the slots
  // are first filled after init.
  ArenaRequests::sendArenaNewOpponent(arena().opponentType);
  setRefreshButton();
  refreshNewBtn();
}

void ArenaNewScene::event_refresh_new_arenaAddChallenge() { refreshChallengeTimes(); }

void ArenaNewScene::refreshChallengeTimes() {
  const ArenaNewInfo& info = arena();
  std::string text = std::to_string(info.challengeCount);
  // Cards are shown apart from the plain count: 3 challenges and 2 cards read "3+2", and 3 with no
  // cards reads "3".
  if (info.challengeCards > 0) text += fmt::format("+{}", info.challengeCards);
  auto* times = node<Label>("lab_challengeTimes");
  times->setText(text);
  times->setColor(challengeColor);
  setEnabled("btn_add", info.canAddChallenge);
}

// Chooses among three looks: the free button, the paid button with its price, or the paid button
// with a card and the number held. It is run again after each answer that may change the price or
// the cards.
void ArenaNewScene::setRefreshButton() {
  const ArenaNewInfo& info = arena();
  const bool free = info.refreshDiamond == 0;
  setVisible("btn_refresh_free", free);
  setVisible("lab_refresh_free", free);
  setVisible("btn_refresh", !free);
  // The paid button is hidden now, so its contents can stay as they are until it is next shown.
  if (free) return;
  Node* button = node("btn_refresh");
  Node* price = button->childByTag(priceTag);
  // Taken off in both paid looks: the price look must not keep an old card, and the card look puts
  // on a new one with the present count.
  button->removeChildByTag(cardIconTag);
  if (info.refreshCards <= 0) {
    if (auto* label = dynamic_cast<Label*>(price)) label->setText(std::to_string(info.refreshDiamond));
    if (price) price->setVisible(true);
    return;
  }
  // Hidden and not removed, as the price look shows the same node again once the cards are used
  // up.
  if (price) price->setVisible(false);
  Node* card =
      piece::put(*button, Utility::createItemIcon(ItemKind::Prop, refreshCardId), anchor::bottomRight, {146, -5});
  if (!card) return;
  card->setTag(cardIconTag);
  Utility::addChildInCenterPos(card, piece::text(std::to_string(info.refreshCards)));
}

void ArenaNewScene::refreshNewBtn() {
  const ArenaNewInfo& info = arena();
  const auto mark = [this](std::string_view marker, std::string_view button, bool shown) {
    setVisible(marker, shown);
    Node* holder = node(button);
    // Clearing first keeps glows from piling up over repeated calls, and removes the glow when the
    // hint is gone. It takes every child of the button, so nothing else can be kept under it.
    holder->removeAllChildren();
    if (shown) Utility::createAlertLightAct(holder, {0.5f, 0.6f}, glowTag, 1.1f);
  };
  mark("sp_newRank", "btn_rankBox", info.rankBoxHint);
  mark("sp_newHonour", "btn_honourBox", info.honourBoxHint);
  // The record has a marker but no glow, so it does not go through the helper.
  setVisible("sp_newRecord", info.battleRecordHint);
}

// Runs on the answer and not on the tap, so the pop-up can choose its view and draw its ranges
// from the data as it opens.
void ArenaNewScene::handleRankBox() {
  openPopupOn(*this, LayerId::ArenaNewRankBox, PopupOpenStyle::Pop);
  markArenaNewsSeen(&ArenaNewInfo::rankBoxHint);
  refreshNewBtn();
}

void ArenaNewScene::refreshRoleInfo() {
  Node* head = node("btn_head");
  head->removeAllChildren();
  if (Sprite* icon = Utility::addChildInCenterPos(
          head, Utility::createCoatHeadIconWithDesCoatId(client().getMyIntVar(var::icon)))) {
    icon->setScale(0.8f);
  }
  const int vip = client().getMyIntVar(var::vip);
  setText("lab_vip", vip);
  // The label's parent is hidden, so whatever else it holds goes with the number.
  node("lab_vip")->parent()->setVisible(vip > 0 && client().session.chargeEnabled);
  setText("lab_name", client().getMyStrVar(var::nickname));
  setText("lab_lv", client().getMyIntVar(var::level));
  setText("lab_diamond", client().getMyIntVar(var::diamond));
  setText("lab_gold", client().getMyIntVar(var::gold));
}

// The opponents

void ArenaNewScene::refreshOpponent() {
  // A new set of opponents may have used a card or changed the price, so the button is redrawn
  // too.
  setOpponentInfo();
  setRefreshButton();
}

// The answer's frame shows the names; the figures, whose looks only the answer names, are dressed in a part of the
// frame after, once the parsing thread has read their sheets' descriptions.
void ArenaNewScene::setOpponentInfo() {
  // The iterator is kept between calls, so each slot takes the next opponent of the shown group.
  // With types 1, 2, 1 and group 1 shown, slot 0 gets the first, slot 1 the third and the others
  // none. Each opponent is copied into its slot, which thus does not depend on the data's list
  // afterwards.
  auto opponent = arena().opponents.begin();
  const auto nextOfGroup = [&opponent] {
    opponent = std::find_if(opponent, arena().opponents.end(),
                            [](const ArenaUserBase& each) { return each.type == arena().opponentType; });
    return opponent == arena().opponents.end() ? std::optional<ArenaUserBase>() : std::optional(*opponent++);
  };
  std::vector<int> looks;
  for (int slot = 0; slot < slotCount; ++slot) {
    Slot& each = slots_.at(slot);
    const int k = slot + 1;
    each.opponent = nextOfGroup();
    // Only the texts and the badge are cleared here; the figure of an emptied slot is reset in
    // showOpponentFigures.
    if (!each.opponent) {
      setText(fmt::format("lab_lv{}", k), "");
      setText(each.name, "");
      setVisible(fmt::format("lab_op_jx{}", k), false);
      continue;
    }
    const ArenaUserBase& shown = *each.opponent;
    setText(fmt::format("lab_lv{}", k), shown.lv);
    setText(each.name, shown.name);
    setVisible(fmt::format("lab_op_jx{}", k), true);
    Utility::resetSpriteTexture(node<Sprite>(fmt::format("lab_op_jx{}", k)),
                                arenaLook::titleBadge(Utility::getHonourRank1(shown.maxhon)));
    looks.push_back(shown.icon);
  }
  shuffleSlogans();
  Utility::readCoatSheetsAhead(1, looks);
  // At most one build waits at a time. A second answer before it runs needs no build of its own,
  // as the waiting one reads the slots when it runs and so shows the latest opponents.
  if (std::exchange(figuresWaiting_, true)) return;
  staged::buildLater(*this, [this] { showOpponentFigures(); });
}

void ArenaNewScene::showOpponentFigures() {
  // Cleared so that the next answer can order a build again.
  figuresWaiting_ = false;
  for (const Slot& each : slots_) {
    // Every slot first goes back to the figure for no look, so an emptied one does not keep its
    // former opponent.
    showFigure(each.holder, CoatFigure{.coatId = noLook});
    if (each.opponent) arenaLook::showOpponent(*each.holder, each.opponent->icon, each.opponent->status);
  }
}

// The slogans

void ArenaNewScene::shuffleSlogans() {
  // Swapping places keeps this a permutation: however the draws fall, each slot appears exactly
  // once. Two equal draws leave the order as it is.
  sloganOrder_ = {2, 4, 1, 0, 3};
  for (int swaps = 0; swaps < slotCount; ++swaps) {
    const int a = Utility::getIntRandom(slotCount), b = Utility::getIntRandom(slotCount);
    if (a != b) std::swap(sloganOrder_.at(a), sloganOrder_.at(b));
  }
  // Drops a turn that is already waiting, so that only one chain of turns goes on.
  unschedule("slogan");
  after("slogan", 0, [this](float) { sloagnRun(); });
}

void ArenaNewScene::removeSloganBubbles() {
  for (const Slot& each : slots_) {
    // Cleaning up may come before the slots were given their labels.
    if (!each.name) continue;
    each.name->removeChildByTag(bubbleTag);
    // Ends a turn under way as well: the sequence that opens and closes a bubble runs on the name
    // label.
    each.name->stopAllActions();
  }
}

void ArenaNewScene::sloagnRun() {
  removeSloganBubbles();
  // Without this the search below would never end when all slots are empty. The chain of turns
  // stops here and is started again by the next opponents' answer.
  if (std::none_of(slots_.begin(), slots_.end(), [](const Slot& each) { return each.opponent.has_value(); })) return;
  // Only slots that hold an opponent are visited.
  int slot = 0;
  // Walks the shuffled order and wraps at its end. With the order 2, 4, 1, 0, 3 and position 1,
  // the next is slot 1; if that is empty, the walk goes on to slot 0.
  do {
    sloganPosition_ = (sloganPosition_ + 1) % slotCount;
    slot = sloganOrder_.at(sloganPosition_);
  } while (!slots_.at(slot).opponent);
  const float showAfter = static_cast<float>(Utility::getIntRandom(0, 1));
  const float hideAfter = static_cast<float>(Utility::getIntRandom(2, 3));
  // Run on the slot's own label, so that removeSloganBubbles can cancel it along with the bubble.
  slots_.at(slot).name->runAction(
      act::sequence({act::delay(showAfter), act::call([this, slot] { openSloagnRun(slot); }), act::delay(hideAfter),
                     act::call([this] { closeSloagnRun(); })}));
}

void ArenaNewScene::openSloagnRun(int slot) {
  const Slot& each = slots_.at(slot);
  // An opponent without a slogan gets no bubble, but the turn still runs its full time before the
  // next slot.
  if (!each.opponent || each.opponent->slogan.empty()) return;
  Owned<Layer> bubble = Utility::createChatWordBg("#000000" + each.opponent->slogan, sloganWidth);
  // The first slot's bubble sits 40 further right than the others'.
  bubble->setPosition(slot == 0 ? Point{-60, 50} : Point{-100, 50});
  each.name->addChild(std::move(bubble))->setTag(bubbleTag);
}

void ArenaNewScene::closeSloagnRun() {
  for (const Slot& each : slots_) each.name->removeChildByTag(bubbleTag);
  // The next turn is left to the timer because this is called from inside a label's action, and
  // sloagnRun begins by stopping those actions.
  after("slogan", 0, [this](float) { sloagnRun(); });
}
