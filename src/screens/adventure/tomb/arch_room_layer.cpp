/*
 * Plays one tomb room as a loop of run, reveal, event and reward. An unexplored room starts with
 * showRun, whose end sends the enter request. The reply builds the contents off to the right, and
 * the per-frame onRuning slides them in until handleItemShowed stops the hero and opens the
 * event's layer. Taking a reward or fighting starts a second run that ends in handleItemPicked,
 * which sends the matching request. The handlers get no arguments: they read the shared arch
 * state, while running_, showing_ and picking_ tell onRuning which slide is under way.
 */
#include "screens/adventure/tomb/arch_room_layer.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "app/global_event.h"
#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/arch/spirit.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/player/costs.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/adventure.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/glyph_label.h"
#include "screens/adventure/head_bar.h"
#include "screens/adventure/tomb/room_events.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"
#include "widgets/role_head_layer.h"
#include "widgets/set_figure.h"

namespace {

constexpr std::string_view archWords = "archWord.plist";
// Points moved in each frame, not each second, so the slide follows the frame rate while the
// length of a run is measured in milliseconds.
constexpr float stepPerFrame = 8;
constexpr float holderStartX = 900;
// roomNumberTag and guessTag let a new number or a new guess find and remove the one before it.
// The two hand tags are children inside the guess's action sprite, whose textures showGuessImage
// swaps.
constexpr int roomNumberTag = 100, guessTag = 998, playerHandTag = 2, otherHandTag = 3;
constexpr int guideCoat = 21;
/// The two hands of a guess, and the three shapes that they show once the answer says how it went.
constexpr std::string_view guessHands = "ui-tomb-caiquan.act";
constexpr int handShapes = 3;
/// The corridor's walls, deeper and deeper.
constexpr std::array<std::string_view, 3> walls{"tomb/qiang-2.png", "tomb/qiang-3.png", "tomb/qiang-4.png"};

// Read-only view of the state that the replies fill in.
const ArchState& arch() { return client().arch; }

std::string facePicture(int face) { return fmt::format("biaoqing/{:02}.png", face); }

// Shapes count from 0 here and from 1 in the file names: shape 2 is tomb/s-3.png.
std::string handPicture(int shape) { return fmt::format("tomb/s-{}.png", shape + 1); }

// Builds a layout name around an event key: "btn", "2_1" and "_start_fight" give
// "btn2_1_start_fight".
std::string roomKeyOf(std::string_view stem, std::string_view key, std::string_view suffix) {
  return fmt::format("{}{}{}", stem, key, suffix);
}

/// An action file played in the player's own coat.
Owned<ActionSprite> coatFigure(const std::string& file, int coat) {
  auto figure = ActionSprite::spriteWithActionFile(file);
  figure->changeCoat(coat);
  return figure;
}

/// A currency shows as itself, anything else as its item.
Owned<Sprite> rewardIcon(int id) {
  // No reward gives no icon; addContent skips such a null piece, so callers need not check.
  if (id == 0) return nullptr;
  if (Owned<Sprite> currency = Utility::createItemIconEx(id)) return currency;
  return Utility::createItemIcon(Utility::getItemType(id), id);
}

// Energy and gold are told apart by their id and pass on just an amount; any other reward keeps
// its id and its box icon.
Gain gainOf(const ArchRoomReward& reward) {
  switch (reward.id) {
    case itemId::energy: return {.type = RewardType::Energy, .amount = reward.num};
    case itemId::gold: return {.type = RewardType::Gold, .amount = reward.num};
    default: return {.type = RewardType::Item, .amount = reward.num, .id = reward.id, .boxIcon = reward.icon};
  }
}

}  // namespace

// The player's picture is hand - 1, and the other hand is worked out from the result alone: 1
// gives the next shape round, 2 the same shape, anything else the one after that. For hand 3 the
// pairs are {2, 0}, {2, 2} and {2, 1}.
std::optional<std::pair<int, int>> ArchRoomLayer::guessImages(int hand, int result) {
  if (hand < 1 || hand > 3) return std::nullopt;
  const int other = result == 1 ? hand % 3 : result == 2 ? (hand - 1) % 3 : (hand + 1) % 3;
  return std::pair{(hand - 1) % 3, other};
}

// Rooms up to 5 take the first wall, 6 to 10 the second, and 11 onwards the third.
std::string ArchRoomLayer::wallOf(int room) { return std::string(walls[room <= 5 ? 0 : room <= 10 ? 1 : 2]); }

void ArchRoomLayer::preload(PreloadList& list) {
  for (const std::string_view effect : {"ui-tomb-go.act", "ui-tomb-shuzi.act"}) list.addActionFile(effect);
  list.addImages({"public/num-1.png"});
  OxygenGauge::preload(list);
  RoleHeadLayer::preload(list);
  // The hero walks in, and waits.
  for (const std::string& moving :
       {Utility::getRunActionPath(Utility::getCurCoatType()), Utility::getWaitActionPath(Utility::getCurCoatType())}) {
    preloadPlayerFigure(list, moving);
  }
  list.addImages({"jingjichang/box-65.png"});
  // A guess is played in whatever room the hero walks into next.
  list.addActionFile(guessHands);
  for (int shape = 0; shape < handShapes; ++shape) list.addImages({handPicture(shape)});
  // The hero walks on into deeper rooms.
  for (std::string_view wall : walls) list.addImages({std::string(wall)});
  // Looks at the room type known at this moment, and 0 means that the type has no face. Other
  // faces are loaded when displayFace asks for them.
  if (const int face = room::eventFace(arch().archRoomType)) list.addImages({facePicture(face)});
}

bool ArchRoomLayer::init() {
  // Null when the father is not the room list; handleClose then opens the list as a scene instead
  // of going back to it.
  list_ = dynamic_cast<ArchRoomListLayer*>(father());
  // Must succeed before anything below, which looks up nodes of the layout by name.
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArchRoom))) return false;
  coverFather();
  strips_[0] = node("scroll_bg1");
  strips_[1] = node("scroll_bg2");
  for (int type = room::chest; type <= room::passage; ++type) {
    for (int sub = 0; sub <= 3; ++sub) {
      const std::string key = room::eventKey(type, sub);
      // A type has a layer only for those parts of its event that it can reach.
      if (Node* layer = find(roomKeyOf("layer_event", key, ""))) eventLayers_[key] = layer;
    }
  }
  // Comes after the loop above, because the taps are bound for the keys gathered in eventLayers_.
  bindEvents();

  // Each hand button swells from 0.8 to full size in half a second and shrinks back in the next,
  // for as long as it lives.
  constexpr float pulseSeconds = 0.5f, small = 0.8f;
  for (int hand = 1; hand <= 3; ++hand) {
    Node* button = node(fmt::format("btn_hand{}", hand));
    button->setScale(small);
    button->runAction(act::forever(act::sequence(act::ease(Ease::exponentialOut, act::scaleTo(pulseSeconds, 1)),
                                                 act::ease(Ease::exponentialIn, act::scaleTo(pulseSeconds, small)))));
  }
  oxygen_.emplace(*this);
  go_ = addChild(ActionSprite::spriteWithActionFile("ui-tomb-go.act"));
  go_->setPosition(-40, 40);
  // Shown by showRun and hidden again by showStand.
  go_->setVisible(false);

  clearEvent();
  showRoomNo(arch().curRoomId);
  // A room that was already explored asks for its contents at once; an unexplored one asks when
  // the run ends.
  if (ArchRoomListLayer::getRoomState(arch().curRoomId) != RoomState::Unexplored) {
    enterNextRoom();
  } else {
    showRun([this] { enterNextRoom(); });
  }
  eventRefreshO2();
  if (RoleHeadLayer* bar = addHeadBar(*this, "AtlasLayer")) {
    bar->setMerIsVisible(false);
    bar->setTaskVisible(false);
  }
  node("icon_container")->removeAllChildren();
  setVisible("layer_help", false);

  listen(event::eventKeyArchRoomDetailGot, &ArchRoomLayer::eventRoomDetailGot);
  listen(event::eventKeyArchGotoGot, &ArchRoomLayer::eventGotoResultGot);
  listen(event::eventKeyArchRoomRewardGot, &ArchRoomLayer::eventRewarded);
  listen(event::eventKeyArchGuessResultGot, &ArchRoomLayer::eventGuessResultGot);
  listen(event::eventKeyArchEnemyListGot, &ArchRoomLayer::eventEnemyShowed);
  listen(event::eventKeyArchExchangeGot, &ArchRoomLayer::eventExchanged);
  listen(event::eventKeyArchSpriteLevelChange, &ArchRoomLayer::eventO2Down);
  listen(event::eventKeyArchTimeChange, &ArchRoomLayer::eventRefreshO2);
  // Placed anew each frame because the buttons that the prices stand beside are hidden, shown and
  // moved from several places.
  everyFrame("costs", [this](float) { placeCostIcons(); });
  Utility::checkTeach(*this);
  return true;
}

void ArchRoomLayer::bindEvents() {
  onTap("btn_close", &ArchRoomLayer::handleClose);
  for (const auto& [key, layer] : eventLayers_) {
    if (find(roomKeyOf("btn", key, "_get_reward")))
      onTap(roomKeyOf("btn", key, "_get_reward"), &ArchRoomLayer::handleGetReward);
    if (find(roomKeyOf("btn", key, "_continue")))
      onTap(roomKeyOf("btn", key, "_continue"), &ArchRoomLayer::handleContinue);
  }
  for (int sub = 1; sub <= 4; ++sub) {
    const auto named = [sub](std::string_view suffix) { return fmt::format("btn2_{}{}", sub, suffix); };
    // Only the fights that a room can reach have their buttons.
    if (find(named("_start_fight"))) onTap(named("_start_fight"), &ArchRoomLayer::handleFight);
    // The rescue button stands for the whole group: where it exists, the view-enemy and team
    // buttons are bound without a look of their own.
    if (find(named("_rescue"))) {
      onTap(named("_rescue"), &ArchRoomLayer::handleRescue);
      onTap(named("_view_enemy"), &ArchRoomLayer::handlelViewEnemy);
      onTap(named("_configteam"), &ArchRoomLayer::handleConfigTeam);
    }
  }
  onTap("btn8_2_enter_deep", &ArchRoomLayer::handleEnterDeep);
  for (int hand = 1; hand <= 3; ++hand) onTap(fmt::format("btn_hand{}", hand), [this, hand] { handleGuess(hand); });
  onTap("btn_buy", &ArchRoomLayer::handleExchange);
  onTap("btn_check", &ArchRoomLayer::handleCheck);
}

void ArchRoomLayer::handleRescue() { openPopupOn(*this, LayerId::ArchRescue, PopupOpenStyle::Pop); }
void ArchRoomLayer::handleConfigTeam() { openPopupOn(*this, LayerId::ArchConfigTeam, PopupOpenStyle::Pop); }
void ArchRoomLayer::handlelViewEnemy() { openPopupOn(*this, LayerId::ArchViewEnemy, PopupOpenStyle::Pop); }
void ArchRoomLayer::handleCheck() { openPopupOn(*this, LayerId::ArchCheck, PopupOpenStyle::Pop); }

// Also repaints both corridor strips, so the walls change together with the number, at rooms 6 and
// 11, before the run to that room begins.
void ArchRoomLayer::showRoomNo(int room) {
  Node* icon = node("icon_room");
  icon->removeChildByTag(roomNumberTag);
  auto number = GlyphLabel::create(std::to_string(room), Utility::getImagePath("public/num-1.png"), {30, 42}, '0');
  number->setAnchor(anchor::centre);
  number->setPosition(icon->width() / 2, number->height() / 2 + 10);
  // Takes just the motion out of the action file and plays it on the label; the sprite itself is
  // not added to the room.
  number->runAction(ActionSprite::spriteWithActionFile("ui-tomb-shuzi.act")->getActionDataWithIndex(0));
  icon->addChild(std::move(number), 0, roomNumberTag);
  for (Node* strip : strips_)
    Utility::resetSpriteTexture(dynamic_cast<Sprite*>(strip), Utility::getImagePath(wallOf(room)));
}

// Sends whichever room is current at the time of the call, so a new room has to be chosen before
// the run that ends here is over. The answer arrives in eventRoomDetailGot.
void ArchRoomLayer::enterNextRoom() {
  hideFace();
  ArchRequests::sendArchEnter(arch().curRoomId);
}

// The run down the corridor

void ArchRoomLayer::showRun(std::function<void()> onEnd) {
  constexpr int shortestMs = 500, longestMs = 3000;
  hideFace();
  for (std::string_view hidden : {"lab_info", "info_bg", "lab_result"}) setVisible(hidden, false);
  if (go_) {
    go_->setVisible(true);
    go_->playAni(PlayMode::Loop);
  }
  runEnd_ = std::move(onEnd);
  running_ = true;
  ranMs_ = 0;
  runMs_ = static_cast<float>(Utility::getIntRandom(shortestMs, longestMs));
  createSelfRole(Utility::getRunActionPath(Utility::getCurCoatType()), {-100, -120});
  hero_->playAni(PlayMode::Loop);
  everyFrame("run", [this](float seconds) { onRuning(seconds); });
}

// One frame of the run: first the clock, then the arrival of the contents, then the pick-up, and
// last the movement. The checks come before the movement because handleItemShowed and
// handleItemPicked both call showStand, which clears running_ and so leaves everything where it
// stopped.
void ArchRoomLayer::onRuning(float seconds) {
  const float room = node("icon_room")->x();
  Node* holder = node("icon_container");
  ranMs_ += seconds * 1000;
  // runEnd_ is emptied before it is called, so it fires once, and a callback that starts another
  // run can store its own without losing it.
  if (ranMs_ >= runMs_ && runEnd_) std::exchange(runEnd_, {})();

  if (showing_) {
    // The holder comes from the right: at 230 from the icon the waiting face pops up, and at 100
    // the hero stops. At 8 a frame the face leads by about 16 frames.
    if (holder->x() < room + 100) {
      showing_ = false;
      handleItemShowed();
    } else if (pendingFace_ != 0 && holder->x() < room + 230) {
      displayFace(std::exchange(pendingFace_, 0));
    }
  }
  // The holder has passed the icon and come close to the hero, who stands 100 to its left. From
  // its resting place that is about 17 frames.
  if (picking_ && holder->x() < room - 30) {
    picking_ = false;
    handleItemPicked();
  }
  if (!running_) return;
  // The contents move with the walls only while they are arriving or being picked up; on a plain
  // run the holder stays put.
  if (showing_ || picking_) holder->setX(holder->x() - stepPerFrame);
  for (int each = 0; each < 2; ++each) {
    Node* strip = strips_[each];
    const Node* other = strips_[1 - each];
    strip->setX(strip->x() - stepPerFrame);
    // A strip that has gone far enough left is put behind the other one. With the icon at x 320
    // and strips 600 wide, that happens below 320 - 300 - 270 = -250.
    if (strip->x() < room - strip->width() / 2 - 270) strip->setX(other->x() + other->width());
  }
}

// Every pose is a new figure, so the old one is removed first. The offset counts from the icon's x
// and the first strip's y, and the caller starts the animation.
void ArchRoomLayer::createSelfRole(const std::string& file, Point offset) {
  if (hero_) hero_->removeFromParent();
  Node* strips = strips_[0]->parent();
  hero_ = strips->addChild(playerFigure(file));
  hero_->setPosition(node("icon_room")->x() + offset.x, strips_[0]->y() + offset.y);
}

// Ends a run: the frame callback goes, running_ falls, and the waiting figure replaces the running
// one. showFace shows a face at once from here on.
void ArchRoomLayer::showStand() {
  unschedule("run");
  running_ = false;
  if (go_) {
    go_->stopAni();
    go_->setVisible(false);
  }
  createSelfRole(Utility::getWaitActionPath(Utility::getCurCoatType()), {-100, -120});
  hero_->playAni(PlayMode::Loop);
}

void ArchRoomLayer::showWin() {
  createSelfRole(Utility::getWinActionPath(Utility::getCurCoatType()), {-100, -120});
  hero_->playAni(PlayMode::Loop);
}

/// The beaten hero lies a little higher.
void ArchRoomLayer::showFail() {
  createSelfRole(Utility::getDieActionPath(Utility::getCurCoatType()), {-100, -20});
  hero_->playAni(PlayMode::Loop);
}

// What the room holds

void ArchRoomLayer::showItemOut() {
  Node* holder = node("icon_container");
  holder->setX(holderStartX);
  const bool seen = ArchRoomListLayer::getRoomState(arch().curRoomId) != RoomState::Unexplored;
  emptyHolder();
  // Set after emptyHolder, which moves the holder back to its start.
  holder->setX(seen ? node("icon_room")->x() + 100 : holderStartX);
  showing_ = !seen;

  const int type = arch().archRoomType;
  const bool rewarded = !arch().archRoomRewards.empty();
  switch (type) {
    case room::chest: addContent(piece::image("jingjichang/box-65.png"), false); break;
    // A won room shows its prize, and a room fought without a reward shows the beaten hero.
    case room::monsters:
      if (rewarded) {
        addContent(ActionSprite::spriteWithActionFile("ui-tomb-hushenfu.act"), true);
        showWin();
      } else if (arch().archRoomNum2 != 0) {
        showFail();
      }
      // The guard is not drawn here: the reply brings the list, and eventEnemyShowed puts the
      // figure into the holder.
      if (!rewarded) ArchRequests::sendArchMonsterList(arch().curRoomId);
      break;
    case room::item: addContent(rewardIcon(room::firstReward().id), false); break;
    case room::stones: addContent(ActionSprite::spriteWithActionFile("ui-tomb-jingshi.act"), true); break;
    case room::curio: addContent(ActionSprite::spriteWithActionFile("ui-tomb-hushenfu.act"), true); break;
    case room::energy: addContent(piece::image("tomb/eng-big.png"), false); break;
    case room::guess: {
      auto guide = Utility::getWaitActSpriteWithCoat(1, guideCoat, true);
      // The sign of the scale also matters to addContent, which lifts a figure with a negative
      // scaleX by 30 more.
      guide->setScaleX(-guide->scaleX());
      addContent(std::move(guide), true);
      break;
    }
    case room::passage:
      // A cleared passage shows its rewards side by side; an open one shows three lights; in any
      // other state the holder stays empty.
      if (rewarded) {
        for (const ArchRoomReward& reward : arch().archRoomRewards) {
          const bool amulet = Utility::getItemType(reward.id) == ItemKind::Amulet;
          if (amulet)
            addContent(ActionSprite::spriteWithActionFile("ui-tomb-hushenfu.act"), true);
          else
            addContent(rewardIcon(reward.id), false);
        }
      } else if (arch().archRoomNum2 == 1) {
        for (int each = 0; each < 3; ++each) addContent(ActionSprite::spriteWithActionFile("ui-tomb-#o.act"), true);
      }
      break;
    default: break;
  }
  // A type that this client does not know leaves the room empty and says nothing.
  pendingFace_ = 0;
  if (const int face = room::eventFace(type)) showFace(face);
  setText("lab_info", room::eventText(type));
  // Nothing slides in for an explored room, so onRuning would never open its event.
  if (seen) handleItemShowed();
}

/// The i-th piece stands behind the one before it, a little to the right; the open passage's three lights go leftwards.
void ArchRoomLayer::addContent(Owned<Node> content, bool isAction) {
  if (!content) return;
  Node* holder = node("icon_container");
  // The number of pieces already there gives the place, so the holder must be empty before the
  // first one is added.
  const int index = static_cast<int>(holder->childCount());
  const bool openPassage = arch().archRoomType == room::passage && arch().archRoomRewards.empty();
  const bool mirrored = content->scaleX() < 0;
  // Ordinary pieces stand at 0, 30, 60. The lights get 200, 170, 140, and after the spacing below
  // 220, 170, 120.
  const float x = openPassage ? 200 - 30.0f * index : 30.0f * index;
  // Half the height sets a picture by its middle. Animated figures go up by a further 120, or 150
  // when mirrored, and the lights by 130.
  float raise = content->height() / 2;
  if (isAction) raise += openPassage ? 130 : 120 + (mirrored ? 30 : 0);
  content->setPosition(x, raise);
  Node* added = holder->addChild(std::move(content), -30 * index);
  if (auto* sprite = dynamic_cast<ActionSprite*>(added)) {
    if (!openPassage) return sprite->playAni(PlayMode::Loop);
    // The three lights of an open passage come one a second, the outer two a little apart.
    constexpr float lightSpacing = 20;
    if (index == 0) sprite->setX(sprite->x() + lightSpacing);
    if (index == 2) sprite->setX(sprite->x() - lightSpacing);
    sprite->playAniDelay(static_cast<float>(index), PlayMode::Loop, true);
  }
}

// The contents have arrived: opens the matching part of the event, refreshes oxygen and prices,
// and stops the hero.
void ArchRoomLayer::handleItemShowed() {
  const int type = arch().archRoomType;
  showEvent(type, room::subEvent(type));
  eventRefreshO2();
  showStand();
}

// Shows the layer of one key and hides the rest; a key without a layer leaves them all hidden. The
// buttons of all layers are reset too, which undoes what handleGetReward, handleFight and
// showOnlyButton hid or disabled.
void ArchRoomLayer::showEvent(int type, int sub) {
  const std::string key = room::eventKey(type, sub);
  for (const auto& [each, layer] : eventLayers_) layer->setVisible(each == key);
  for (std::string_view shown : {"lab_info", "lab_result", "info_bg"}) setVisible(shown, true);
  for (const auto& [each, layer] : eventLayers_) {
    if (Node* reward = find(roomKeyOf("btn", each, "_get_reward"))) {
      setEnabled(reward, true);
      reward->setVisible(true);
    }
    if (Node* onward = find(roomKeyOf("btn", each, "_continue"))) onward->setVisible(true);
    if (Node* fight = find(roomKeyOf("btn", each, "_start_fight"))) setEnabled(fight, true);
  }
  eventKey_ = key;
  eventType_ = type;
  // Needs eventKey_ from just above, as showOnlyButton finds its buttons through it.
  if (room::onlyTakes(type)) showOnlyButton("_get_reward");
}

/// Of the key's two buttons one stands alone, in the middle.
void ArchRoomLayer::showOnlyButton(std::string_view suffix) {
  Node* shown = eventButton(suffix);
  Node* other = eventButton(suffix == "_continue" ? "_get_reward" : "_continue");
  if (other) other->setVisible(false);
  if (!shown) return;
  shown->setVisible(true);
  // The button and the icon have different parents, so the icon's place goes through world
  // coordinates before its x is used.
  shown->setX(shown->parent()->toLocal(node("icon_room")->parent()->toWorld(node("icon_room")->position())).x);
}

Node* ArchRoomLayer::eventButton(std::string_view suffix) const {
  // A key lacks the buttons that its part of the event does not offer.
  return find(roomKeyOf("btn", eventKey_, suffix));
}

void ArchRoomLayer::clearEvent() {
  for (const auto& [key, layer] : eventLayers_) layer->setVisible(false);
}

// Clears the contents and sends the holder back to the right, ready for the next slide. Callers
// that want it elsewhere must move it afterwards.
void ArchRoomLayer::emptyHolder() {
  Node* holder = node("icon_container");
  holder->removeAllChildren();
  holder->setX(holderStartX);
  holder->setOpacity(255);
}

// Sends the hero towards the contents; nothing is asked of the server until handleItemPicked.
// Fights come this way as well. The run has no end callback, since the holder's position ends it.
void ArchRoomLayer::handleGetReward() {
  picking_ = true;
  showRun({});
  // Hidden for the length of the pick-up, so that it cannot be started twice; showEvent brings the
  // buttons back.
  for (const auto& [key, layer] : eventLayers_) {
    if (Node* reward = find(roomKeyOf("btn", key, "_get_reward"))) reward->setVisible(false);
  }
}

void ArchRoomLayer::handleItemPicked() {
  showStand();
  const int room = arch().curRoomId;
  // A monster room without rewards has still to be fought, so arriving there means a battle; any
  // other case collects the reward.
  if (arch().archRoomType == room::monsters && arch().archRoomRewards.empty()) {
    // The list reopens this room when the battle is over, and the room then shows how it went.
    reopenTombRoomAfterFight(room);
    // The callback takes back the mark set above and draws the event again, which enables the
    // fight button that handleFight disabled. Both the mark and the callback are in place before
    // the request goes out.
    askForFight(*this, SceneId::ArchRoomList, [this] {
      reopenTombRoomAfterFight(0);
      showEvent(eventType_, room::subEvent(eventType_));
    });
    ArchRequests::sendArchFight(room);
    return;
  }
  if (room::onlyTakes(arch().archRoomType)) {
    // The way on appears a second after the reward was taken, in place of the take button.
    runAction(act::sequence(act::delay(1), act::call([this] { showOnlyButton("_continue"); })));
  }
  emptyHolder();
  ArchRequests::sendArchReward2(room);
}

void ArchRoomLayer::handleContinue() {
  // The pick-up still has to end in handleItemPicked, which reads the current room; moving on now
  // would make it ask for the next room's reward.
  if (picking_) return;
  const int next = ArchRoomListLayer::getRandomRoomNo(arch().curRoomId);
  // 0 means that no further room can be drawn, and confirming the message closes this one.
  if (next == 0) {
    return Utility::showNotifyCallFun(word(archWords, "no_enough_room"), NotificationType::Confirm,
                                      {*this, &ArchRoomLayer::handleClose});
  }
  // Energy and oxygen are checked before the room is chosen, so a refusal leaves the current room
  // and its event as they were.
  if (!Utility::isCanSendCmd(CostType::Energy, Utility::getArchNeedEng())) return;
  if (!Utility::isO2Enough()) return Utility::showWarning(word(archWords, "no_enough_o2"));
  chooseTombRoom(next);
  clearEvent();
  emptyHolder();
  showRoomNo(next);
  showRun([this] { enterNextRoom(); });
}

/// The first fight of a room is free; a repeated one costs energy. Each needs oxygen.
void ArchRoomLayer::handleFight() {
  if (arch().archRoomNum2 != 0 && !Utility::isCanSendCmd(CostType::Energy, arch().archInfo.p8)) return;
  if (!Utility::isO2Enough()) return Utility::showWarning(word(archWords, "no_enough_o2"));
  if (Node* fight = eventButton("_start_fight")) setEnabled(fight, false);
  // The hero runs up to the monsters first; handleItemPicked then sends the fight.
  handleGetReward();
}

// Costs the same energy as a repeated fight. The room number stays; at the end of the run the goto
// request goes out in place of the enter request, and eventGotoResultGot shows what was found.
void ArchRoomLayer::handleEnterDeep() {
  if (!Utility::isCanSendCmd(CostType::Energy, arch().archInfo.p8)) return;
  if (!Utility::isO2Enough()) return Utility::showWarning(word(archWords, "no_enough_o2"));
  clearEvent();
  emptyHolder();
  showRun([] { ArchRequests::sendArchGoto(client().arch.curRoomId); });
}

void ArchRoomLayer::handleGuess(int hand) {
  // Kept until the answer: showGuessImage needs it together with the result to work out both
  // pictures.
  hand_ = hand;
  ArchRequests::sendArchGuess(arch().curRoomId, hand);
}

/// The price is gold when the server names one, and else diamonds.
void ArchRoomLayer::handleExchange() {
  const int gold = arch().archGuessGold;
  if (gold != 0 && Utility::getCurGlod() < gold) return GlobalEvent::handleNotEnoughGold();
  if (gold == 0 && !Utility::isCanSendCmd(CostType::Diamonds, arch().archGuessDia)) return;
  ArchRequests::sendArchExchange(arch().curRoomId);
}

// Replies

void ArchRoomLayer::eventRoomDetailGot() {
  showItemOut();
  // eventExchanged disables this button after a purchase, and newly shown contents may be bought
  // again.
  setEnabled("btn_buy", true);
  if (arch().archRoomType == room::passage) flyGold();
}

void ArchRoomLayer::eventGotoResultGot() {
  showItemOut();
  setEnabled("btn_buy", true);
  flyGold();
}

/// Shown once: a later reward of the room does not repeat it.
void ArchRoomLayer::flyGold() {
  const int gold = takeTombRoomGold();
  if (gold != 0) Utility::showGetItem(RewardType::Gold, gold);
}

// The index gives every notice its own place and skips what is missing: two items, gold and
// reputation take 0 to 3, and without gold the reputation takes 2.
void ArchRoomLayer::eventRewarded() {
  int index = 0;
  for (const ArchRoomReward& reward : arch().archRoomRewards) Utility::showGetItem(gainOf(reward), {.index = index++});
  if (arch().archRoomGold != 0) Utility::showGetItem(RewardType::Gold, arch().archRoomGold, index++);
  if (arch().archRoomRepu != 0) Utility::showGetItem(RewardType::Reputation, arch().archRoomRepu, index++);
}

// Hides the event and plays the two hands over the room. After a second and a half showGuessImage
// puts in the real shapes, and when the animation ends doGuessResult opens the outcome.
void ArchRoomLayer::eventGuessResultGot() {
  clearEvent();
  hideFace();
  Node* icon = node("icon_room");
  // The animation hides itself when done but stays a child, so the one from an earlier guess is
  // removed here.
  icon->parent()->removeChildByTag(guessTag);
  auto hands = ActionSprite::spriteWithActionFile(guessHands);
  hands->setPosition(icon->x(), icon->y() - 240);
  ActionSprite* shown = icon->parent()->addChild(std::move(hands), 0, guessTag);
  shown->setPlayAniEndingCallFunC(*this, [this] { doGuessResult(); });
  shown->playAni(PlayMode::OnceThenHide);
  constexpr float handsAfter = 1.5f;
  after("hands", handsAfter, [this](float) { showGuessImage(); });
}

void ArchRoomLayer::showGuessImage() {
  Node* game = node("icon_room")->parent()->childByTag(guessTag);
  const auto images = guessImages(hand_, arch().archGuessResult);
  // Leaves the pictures alone if the animation is gone or hand_ is outside 1 to 3.
  if (!game || !images) return;
  const auto show = [game](int tag, int image) {
    Utility::resetSpriteTexture(game->childByTag<Sprite>(tag), Utility::getImagePath(handPicture(image)));
  };
  show(playerHandTag, images->first);
  show(otherHandTag, images->second);
}

// The result and the part of the event differ in number: result 2 opens part 1, result 3 part 2,
// and result 1 part 3, the one that offers a prize for sale.
void ArchRoomLayer::doGuessResult() {
  const int repute = arch().archRoomRepu;
  switch (arch().archGuessResult) {
    case 2:
      setText("lab_info", word(archWords, "event_reward_info7_2", repute));
      showEvent(room::guess, 1);
      showFace(10);
      break;
    case 3:
      setText("lab_info", word(archWords, "event_reward_info7_1", repute));
      showEvent(room::guess, 2);
      showFace(12);
      break;
    case 1: {
      setText("lab_info", word(archWords, "event_reward_info7_3", repute));
      showEvent(room::guess, 3);
      showFace(16);
      const int gold = arch().archGuessGold, diamonds = arch().archGuessDia;
      // Follows the rule of handleExchange: a gold price other than 0 wins, and otherwise the
      // diamond price is shown.
      setVisible("icon_gold", gold != 0);
      setVisible("icon_dia", gold == 0);
      setText("lab_money", gold != 0 ? gold : diamonds);
      Node* shelf = node("buy_container");
      shelf->removeAllChildren();
      const ArchRoomReward& prize = room::firstReward();
      const bool box = Utility::getItemType(prize.id) == ItemKind::Box;
      // A box takes its picture from icon and its name from nid; other prizes take their picture
      // from their id.
      Owned<Sprite> icon = box ? Utility::createItemIcon(ItemKind::Box, prize.icon) : rewardIcon(prize.id);
      Utility::addChildInCenterPos(shelf, std::move(icon));
      setText("lab_item_name", box ? Utility::getItemName(prize.nid) : room::rewardName(prize));
      setText("lab_buy_num", fmt::format("x{}", prize.num));
      break;
    }
    default: break;
  }
  if (takeTombRoomReputation() != 0) Utility::showGetItem(RewardType::Reputation, repute);
}

// One figure, in the looks of the first monster, stands for the whole list. It lies dead once the
// room is rewarded, cheers after a fight that brought no reward, and otherwise waits. An empty
// list leaves the holder untouched.
void ArchRoomLayer::eventEnemyShowed() {
  if (arch().archEnemies.empty()) return;
  const int coat = itemId::coatLookOf(arch().archEnemies.front().cid);
  const bool rewarded = !arch().archRoomRewards.empty();
  const std::string file = rewarded                   ? Utility::getDieActionPath(1)
                           : arch().archRoomNum2 != 0 ? Utility::getWinActionPath(1)
                                                      : Utility::getWaitActionPath(1);
  Node* holder = node("icon_container");
  holder->removeAllChildren();
  auto guard = coatFigure(file, coat);
  guard->setScaleX(-1);
  guard->setPosition(0, guard->height() / 2 + 40);
  holder->addChild(std::move(guard))->playAni(PlayMode::Loop);
}

void ArchRoomLayer::eventExchanged() {
  // Stays disabled until a room detail or goto reply arrives, so one offer is not bought twice.
  setEnabled("btn_buy", false);
  eventRewarded();
  // The message below names the first reward, so there has to be one.
  if (arch().archRoomRewards.empty()) return;
  const std::string name = room::rewardName(room::firstReward());
  const int gold = arch().archGuessGold;
  Utility::showInfo(gold != 0 ? word(archWords, "buy_success_by_gold", gold, name)
                              : word(archWords, "buy_success_by_dia", arch().archGuessDia, name));
}

// Faces and costs

/// While the hero runs, the face waits until what the room holds comes near.
void ArchRoomLayer::showFace(int face) {
  pendingFace_ = running_ ? face : 0;
  if (!running_) displayFace(face);
}

void ArchRoomLayer::displayFace(int face) {
  Node* holder = node("face_container");
  holder->removeAllChildren();
  Node* bubble = node("talk_bg");
  bubble->setVisible(true);
  bubble->setOpacity(0);
  bubble->runAction(act::fadeIn(0.2f));
  // The answer names the face: it is read off the main thread, and shows in its place once in.
  Sprite* picture =
      Utility::addChildInCenterPos(holder, Sprite::createComing(Utility::getImagePath(facePicture(face))));
  constexpr float growSeconds = 0.4f, grown = 1.4f;
  // The face swells to 1.4 times its size and settles back to 1, starting shortly after the bubble
  // begins to fade in.
  picture->runAction(act::sequence(act::delay(0.1f), act::ease(Ease::exponentialOut, act::scaleTo(growSeconds, grown)),
                                   act::ease(Ease::exponentialIn, act::scaleTo(growSeconds, 1))));
}

void ArchRoomLayer::hideFace() {
  node("face_container")->removeAllChildren();
  setVisible("talk_bg", false);
}

/// The spirit has sunk a level: the hint says why.
void ArchRoomLayer::eventO2Down() {
  constexpr float helpSeconds = 5;
  Node* help = node("layer_help");
  help->setVisible(true);
  // A second drop while the hint is up cancels the earlier countdown, so the hint stays a full
  // five seconds from the latest one.
  help->stopAllActions();
  help->runAction(act::sequence(act::delay(helpSeconds), act::hide()));
}

void ArchRoomLayer::eventRefreshO2() {
  oxygen_->refresh();
  setText("lab_cost_enegy", fmt::format("x{}", Utility::getArchNeedEng()));
  setText("lab_cost_enegy2", fmt::format("x{}", arch().archInfo.p8));
}

/// The price of going on stands beside the button that spends it; the first fight of a room costs nothing.
void ArchRoomLayer::placeCostIcons() {
  // Asks about the parent too: clearEvent and showEvent hide whole layers, whose buttons still
  // count as visible themselves. A missing button counts as not shown.
  const auto showsOn = [](const Node* button) { return button && button->visible() && button->parent()->visible(); };
  const auto standAt = [](Node* icon, const Node* button) {
    icon->setX(icon->parent()->toLocal(button->parent()->toWorld(button->position())).x);
  };
  Node* onward = node("icon_cost_enegy");
  const Node* continueButton = eventButton("_continue");
  onward->setVisible(showsOn(continueButton));
  if (onward->visible()) standAt(onward, continueButton);

  Node* fightCost = node("icon_cost_enegy2");
  // Key "2_1" is the free first fight, so its button gets no price. For later fights the icon goes
  // to the fight button, or to the enter-deep button if no priced fight is shown.
  const Node* fight = eventKey_ != "2_1" ? eventButton("_start_fight") : nullptr;
  const Node* deep = eventButton("_enter_deep");
  const Node* priced = showsOn(fight) ? fight : showsOn(deep) ? deep : nullptr;
  fightCost->setVisible(priced != nullptr);
  if (priced) standAt(fightCost, priced);
}

void ArchRoomLayer::handleClose() {
  if (!list_) return openScene(SceneId::ArchRoomList);
  // The list is fetched before the base class closes this layer, so that the two calls after it
  // touch no member of the layer.
  ArchRoomListLayer* list = list_.get();
  UILayer::handleClose();
  list->setVisible(true);
  list->reEnter();
}
