/*
 * Shows the training screen in one of two modes, the list of room cards or the list of seats, with
 * the other hidden. Opening a room or going back sends a request, and the redraw happens when the
 * answering event arrives; the normal and VIP buttons redraw at once from data already held. The
 * event handlers take everything from client().training and rebuild their list from nothing. view_
 * tells rebuildSeats which seats are wanted, so it has to be set before event_refreshSeat runs.
 */
#include "screens/growth/training/train_room_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/player/variables.h"
#include "client/player/vip.h"
#include "client/session/session.h"
#include "client/training/training_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/system.h"
#include "core/constants/events/growth.h"
#include "core/constants/player_vars.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "screens/growth/training/train_seat_layer.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "ui/screen/create_screen.h"
#include "ui/screen/help_button.h"
#include "ui/text/color_words.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view roomCard = "atlas/z-5.png", roomDoor = "training/t-4.png", ownMark = "training/t-10.png";

// Lets the player's mark be found and taken off a room card or button again.
constexpr int ownMarkTag = 100;
constexpr float itemGap = 5;
// The refresh loops step by these numbers and the row builders fill up to them, so both must use
// the same one. Seven rooms give rows starting at 0, 3 and 6, the last with a single card.
constexpr int roomsARow = 3, seatsARow = 2;
constexpr int titleSize = 20;
// Serves both as the distance of one cloud move and as the x past which a cloud counts as gone,
// hence the sign.
constexpr float cloudDrift = -100;

}  // namespace

void TrainRoomLayer::preload(PreloadList& list) {
  list.addImages({std::string(roomCard), std::string(roomDoor), std::string(ownMark)});
  // The seats that a room's button lists, with the player's own mark and the shield of a protected seat.
  list.addLayout(routeTable().layoutOf(LayoutId::TrainSeat));
  // The path comes from a localisation lookup, so it is asked of the seat class instead of being a
  // constant here.
  list.addFiles({TrainSeatLayer::ownSeatMark()});
  list.addActionFile(TrainSeatLayer::shieldEffect);
}

bool TrainRoomLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TrainRoom))) return false;
  coverFather();
  // Read before the first seat is drawn: refreshExpPerHour uses it here, and the seats reach it
  // through rates().
  rates_ = TrainRates::read();
  for (int strip = 0; strip < 5; ++strip) {
    Node* ground = node(fmt::format("layer_bg{}", strip));
    // Stretches a strip over the screen: one 480 wide on a screen of 960 gets scale 2. A strip of
    // zero width is skipped, as it would be a division by zero.
    if (ground->width() > 0) ground->setScaleX(static_cast<float>(Utility::getScreenWidth()) / ground->width());
  }
  bindButtons();
  startClouds();
  // Both modes stay hidden until an event picks one of them.
  for (const char* hidden : {"layer_room", "layer_seat", "btn_back_bg"}) setVisible(hidden, false);
  roomList_ = addListOver(node("layer_roomlist"));
  seatList_ = addListOver(node("layer_seatlist"));

  TrainingRequests::sendTrainRoom();
  listen(event::refreshTrainRoom, &TrainRoomLayer::event_refreshRoom);
  listen(event::refreshTrainSeat, &TrainRoomLayer::event_refreshSeat);
  listen(event::refreshTrainSeatStatus, &TrainRoomLayer::event_refreshSeatStatus);
  everyFrame("run", [this](float) { run(); });
  Utility::checkTeach(*this);
  return true;
}

// Seats that come after the screen has gone belong to no room on view.
void TrainRoomLayer::onCleanUp() {
  TrainingRequests::leaveTrainRoom();
  UILayer::onCleanUp();
}

void TrainRoomLayer::bindButtons() {
  onTap("btn_close", &TrainRoomLayer::handleClose);
  onTap("btn_back", &TrainRoomLayer::sendGetRoomInfo);
  onTap("btn_normal", &TrainRoomLayer::handleBtnNormal);
  onTap("btn_help", &UILayer::handleHelp);
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::TrainRoom));
  // The VIP seat needs the level and charging enabled for the session. The tap is bound under the
  // same condition that shows the button.
  const bool vipSeat = Utility::getVipLevel() >= g_sys_iVipLevelVipTrainRoom && client().session.chargeEnabled;
  setVisible("btn_vip", vipSeat);
  if (vipSeat) onTap("btn_vip", &TrainRoomLayer::handleBtnVip);
}

void TrainRoomLayer::startClouds() {
  for (std::size_t k = 0; k < clouds_.size(); ++k) {
    // Kept in clouds_ because run reads the positions on each frame.
    clouds_[k] = node(fmt::format("cloud{}", k));
    // The random duration gives a cloud its own speed: 100 units in 5 seconds is 20 a second, in
    // 10 seconds it is 10.
    clouds_[k]->runAction(act::forever(act::moveBy(static_cast<float>(Utility::getIntRandom(5, 10)), {cloudDrift, 0})));
  }
}

// A cloud that has drifted off the left comes back from the right.
void TrainRoomLayer::run() {
  for (Node* cloud : clouds_) {
    if (cloud->x() >= cloudDrift) continue;
    // Subtracting the negative drift puts the cloud 100 beyond the right edge, at 1060 on a screen
    // 960 wide, so it slides into view.
    cloud->setX(static_cast<float>(Utility::getScreenWidth()) - cloudDrift);
    // Without this the old endless move would go on beside the new one and the two speeds would
    // add up.
    cloud->stopAllActions();
    cloud->runAction(act::forever(act::moveBy(static_cast<float>(Utility::getIntRandom(5, 10)), {cloudDrift, 0})));
  }
}

// Looks the coat up on first use and keeps it for the life of the screen; a negative value means
// not looked up yet.
int TrainRoomLayer::coatId() {
  if (coatId_ < 0) coatId_ = Utility::getCurCoatId();
  return coatId_;
}

void TrainRoomLayer::event_refreshRoom() {
  setVisible("layer_room", true);
  // The list is switched separately from the layer it belongs to, here and in event_refreshSeat.
  roomList_->setVisible(true);
  setVisible("layer_seat", false);
  seatList_->setVisible(false);
  setVisible("btn_back_bg", false);
  const TrainingState& training = client().training;
  // The rooms now replace the seats, so the room that was on view is left here as well as on
  // cleanup.
  TrainingRequests::leaveTrainRoom();

  Node* normal = node("btn_normal");
  Node* vip = node("btn_vip");
  // The two buttons outlive a refresh, unlike the rows, so a mark from earlier training must come
  // off before the current one goes on.
  normal->removeChildByTag(ownMarkTag);
  vip->removeChildByTag(ownMarkTag);
  if (training.trainInfo.type == TrainType::Normal) setMyRoomFlag(*normal);
  if (training.trainInfo.type == TrainType::Vip) setMyRoomFlag(*vip);

  roomList_->removeAllSubNode(true);
  for (std::size_t first = 0; first < training.trainRooms.size(); first += roomsARow) createRoomListItem(first);
}

// Builds one row from the rooms starting at `first`, stopping early when the rooms run out.
void TrainRoomLayer::createRoomListItem(std::size_t first) {
  const TrainingState& training = client().training;
  const std::vector<TrainingRoom>& rooms = training.trainRooms;
  auto row = make<Layer>();
  row->setSize({roomList_->width(), 0});
  for (std::size_t k = 0; k < roomsARow && first + k < rooms.size(); ++k) {
    Owned<Node> room = createRoom(rooms[first + k], first + k);
    // The row starts with no height and grows to its tallest card.
    if (row->height() < room->height()) row->setSize({roomList_->width(), room->height()});
    // A row of the list hangs down from its top.
    room->setPosition((room->width() + itemGap) * static_cast<float>(k), -room->height());
    // Ownership passes to the row here; `placed` is the pointer that the touch and the mark still
    // need.
    Node* placed = row->addChild(std::move(room));
    // The tap keeps an index, not a reference into trainRooms, since that vector may change while
    // the row is on show.
    roomList_->addTouchCallFunc(placed, [this, index = first + k] { handleEnterRoom(index); });
    // Training in a shared room is marked on its card; the normal and VIP kinds are marked on
    // their buttons in event_refreshRoom.
    if (training.trainInfo.type == TrainType::Special && rooms[first + k].rid == training.trainInfo.rid) {
      setMyRoomFlag(*placed);
    }
  }
  roomList_->addSubNode(std::move(row));
}

/// A room's card, with room below it before the next row.
Owned<Node> TrainRoomLayer::createRoom(const TrainingRoom& room, std::size_t index) {
  constexpr float below = 10;
  auto card = piece::image(roomCard);
  const Size size = card->size();
  auto holder = make<Layer>();
  holder->setSize({size.width, size.height + below});
  card->setAnchor(anchor::bottomLeft);
  // The card is lifted inside a taller holder: a card 100 high sits at 10 in a holder of 110.
  card->setPosition(0, below);
  piece::put(*card, piece::image(roomDoor), anchor::bottomLeft, {15, 5});
  // Rooms are indexed from 0 but numbered from 1 in the text, followed by the current and the
  // greatest number of places.
  auto text =
      Utility::createDiffColorWord("#ffffff" + word("trainRoomWord.plist", "train0", index + 1, room.cur, room.cap),
                                   "Helvetica", titleSize, anchor::topLeft, 140);
  // The text hangs from its top, so half its height is added to centre it: 40 high on a card of
  // 100, it runs from 70 down to 30.
  text->setPosition(100, size.height / 2 + text->height() / 2);
  card->addChild(std::move(text));
  holder->addChild(std::move(card));
  return holder;
}

// Removing the old mark first means that a repeated call replaces it instead of stacking a second.
void TrainRoomLayer::setMyRoomFlag(Node& room) {
  room.removeChildByTag(ownMarkTag);
  auto mark = piece::image(ownMark);
  auto head = Utility::createCoatHeadIconWithDesCoatId(coatId());
  head->setScale(0.35f);
  head->setPosition(35, 35);
  mark->addChild(std::move(head));
  piece::put(room, std::move(mark), anchor::bottomLeft, {229, 16}, 1)->setTag(ownMarkTag);
}

void TrainRoomLayer::handleEnterRoom(std::size_t index) {
  // The seats arrive later, in event_refreshSeat, which reads this to know that they are a shared
  // room's.
  view_ = Room;
  const std::vector<TrainingRoom>& rooms = client().training.trainRooms;
  // The rooms may have changed since the row was built, so the index is checked again and a stale
  // one sends nothing.
  if (index >= rooms.size()) return;
  TrainingRequests::sendTrainSeat(rooms[index].rid);
}

// Just asks; the switch back to the cards is made by event_refreshRoom.
void TrainRoomLayer::sendGetRoomInfo() { TrainingRequests::sendTrainRoom(); }

// The player's own seat is made up from trainInfo, so no request is needed before drawing it.
void TrainRoomLayer::handleBtnNormal() {
  view_ = Normal;
  event_refreshSeat();
}

void TrainRoomLayer::handleBtnVip() {
  view_ = Vip;
  event_refreshSeat();
}

// Whichever view is on show, a change of seats redraws the seats of the chosen one.
void TrainRoomLayer::event_refreshSeatStatus() { event_refreshSeat(); }

void TrainRoomLayer::event_refreshSeat() {
  setVisible("layer_room", false);
  roomList_->setVisible(false);
  setVisible("layer_seat", true);
  seatList_->setVisible(true);
  setVisible("btn_back_bg", true);
  refreshRobTimes(client().training.robsLeft);
  refreshExpPerHour();
  // Has to come before the loop below, which builds its rows from seats_.
  rebuildSeats();

  seatList_->removeAllSubNode(true);
  for (std::size_t first = 0; first < seats_.size(); first += seatsARow) createSeatListItem(first);
}

void TrainRoomLayer::createSeatListItem(std::size_t first) {
  auto row = make<Layer>();
  row->setSize({seatList_->width(), 0});
  for (std::size_t k = 0; k < seatsARow && first + k < seats_.size(); ++k) {
    Owned<TrainSeatLayer> seat = createSeat(seats_[first + k]);
    // A seat that could not be created leaves a gap: x comes from k, so its neighbour keeps its
    // column.
    if (!seat) continue;
    if (row->height() < seat->height()) row->setSize({seatList_->width(), seat->height()});
    seat->setPosition((seat->width() + itemGap) * static_cast<float>(k), 0);
    row->addChild(std::move(seat));
  }
  seatList_->addSubNode(std::move(row));
}

// The seat takes its own copy of the data but a reference to this screen, which must therefore
// outlive it.
Owned<TrainSeatLayer> TrainRoomLayer::createSeat(const TrainingSeat& seat) {
  return createScreen<TrainSeatLayer>(seat, *this);
}

// A shared room shows the seats the server sent. The other two views have no such list, so one
// seat is made up for them.
void TrainRoomLayer::rebuildSeats() {
  seats_.clear();
  const TrainingState& training = client().training;
  if (view_ == Room) {
    seats_ = training.trainSeats;
    return;
  }
  if (view_ == Nothing) return;
  // Normal becomes rid -1 and Vip -2, the values that TrainSeatLayer tests for; changing View's
  // numbers breaks that match.
  TrainingSeat seat{.rid = -static_cast<int>(view_)};
  // The seat is filled in just when the player trains there; otherwise it keeps the defaults of
  // TrainingSeat. The comparison needs View and TrainType to number their kinds alike.
  if (static_cast<int>(training.trainInfo.type) == static_cast<int>(view_)) {
    seat.uid = PlayerVariables::getMyIntVar(var::dbId);
    seat.name = PlayerVariables::getMyStrVar(var::nickname);
    seat.icon = coatId();
    seat.ltime = training.trainInfo.ltime;
    seat.pltime = training.trainInfo.pltime;
  }
  seats_.push_back(std::move(seat));
}

void TrainRoomLayer::showBeside(const char* title, const std::string& text) {
  Node* label = node(title);
  // The value is a child of its title, so clearing the children replaces the old number instead of
  // drawing over it.
  label->removeAllChildren();
  constexpr float gap = 8;
  piece::put(*label, piece::text(text, titleSize), anchor::left, {label->width() + gap, label->height() / 2});
}

void TrainRoomLayer::refreshExpPerHour() {
  const int level = PlayerVariables::getMyIntVar(var::level);
  showBeside("lab_title_exp_perhour",
             std::to_string(rates_.getLevelExpReward(static_cast<TrainType>(static_cast<int>(view_)), level)));
}

void TrainRoomLayer::refreshRobTimes(int count) { showBeside("lab_title_robtimes", std::to_string(count)); }

void TrainRoomLayer::handleHelp() { openHelp(*this, HelpType::TrainRoom); }
