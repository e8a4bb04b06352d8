/*
 * Sets up a drifting backdrop, asks for the tournament's state and opens a single panel over
 * itself on the first answer or error. The two event handlers share panelOpen_, so whichever comes
 * first decides the panel and later events open nothing. The stones move by endless actions, while
 * run checks each frame which of them has to come round again.
 */
#include "screens/competition/tour/tour_server_scene.h"

#include <fmt/format.h>

#include <utility>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/tour/team_tour_requests.h"
#include "client/tour/tour.h"
#include "client/tour/tour_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/competition.h"
#include "core/random.h"
#include "core/screen.h"
#include "platform/engine/action/actions.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

// Seconds before each request; with the teams' tournament on, the second goes out 0.1 after the
// first.
constexpr float askAfter = 0.1f;
// One step to the left. The period sets the speed: 15 seconds make about 6.7 units a second, 8
// seconds 12.5.
constexpr float driftStep = -100;
/// Seconds that each drifting stone takes for one step; 0 would draw a length at random.
constexpr std::array<float, 4> driftPeriods{15, 13, 10, 8};
// Lets run stop the drift alone, by its tag.
constexpr int driftTag = 1;
constexpr float offScreen = 100;

}  // namespace

Owned<Scene> TourServerScene::scene(bool openBracket) {
  return Utility::createScene(createScreen<TourServerScene>(openBracket));
}

bool TourServerScene::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::TourServer))) return false;
  createBg();
  onTap("btn_close", &TourServerScene::handleClose);
  node("btn_close")->parent()->setVisible(false);
  listen(event::refreshTourServer, &TourServerScene::event_refreshInfo);
  listen(event::refreshTourServerError, &TourServerScene::event_refreshInfo_error);

  // What the model held is dropped before the new state is asked for.
  forgetServerTour();
  std::vector<Action> asks{act::delay(askAfter), act::call(TourRequests::sendTourServer)};
  if (client().systemBuff.tst) {
    asks.push_back(act::delay(askAfter));
    asks.push_back(act::call(TeamTourRequests::sendServerTeamTourGetInfo));
  }
  runAction(act::sequence(std::move(asks)));
  Utility::checkTeach(*this);
  return true;
}

void TourServerScene::createBg() {
  for (int stone = 0; stone < drifting; ++stone) {
    stones_[stone] = node(fmt::format("stone{}", stone));
    periods_[stone] = driftPeriods[stone] > 0 ? driftPeriods[stone] : static_cast<float>(Utility::getIntRandom(5, 10));
    stones_[stone]->runAction(getMoveAction(periods_[stone]), driftTag);
  }
  // Starts once all the stones are found, since run uses every entry of stones_.
  everyFrame("drift", [this] { run(); });
}

// The move is relative, so it carries on from wherever the stone stands.
Action TourServerScene::getMoveAction(float seconds) { return act::forever(act::moveBy(seconds, {driftStep, 0})); }

/// A stone that has left on the left comes back on the right, at its height.
void TourServerScene::run() {
  const float screenWidth = static_cast<float>(Utility::getScreenWidth());
  for (int stone = 0; stone < drifting; ++stone) {
    Node* drifter = stones_[stone];
    // The edge is compared in world coordinates, as the stone's own position counts from its
    // parent.
    const Point world = drifter->parent()->toWorld(drifter->position());
    if (world.x >= -offScreen) continue;
    drifter->setPosition(drifter->parent()->toLocal({screenWidth + offScreen, world.y}));
    // The drift starts afresh from the new place, with the stone's old period, so its speed stays
    // the same.
    drifter->stopAction(driftTag);
    drifter->runAction(getMoveAction(periods_[stone]), driftTag);
  }
}

void TourServerScene::event_refreshInfo() {
  if (std::exchange(panelOpen_, true)) return;
  // The bracket opens on the tab held in the model, which brings a replay back to where it was
  // started; the star opens on tab 1.
  if (client().tour.tourServerState.isstart || openBracket_) {
    return openPopupOn(*this, LayerId::TourServerRace, PopupOpenStyle::Plain, client().tour.serverTab);
  }
  openPopupOn(*this, LayerId::TourServerMain, PopupOpenStyle::Plain, 1);
}

// An error leads to the star even when openBracket_ is set.
void TourServerScene::event_refreshInfo_error() {
  if (std::exchange(panelOpen_, true)) return;
  openPopupOn(*this, LayerId::TourServerMain, PopupOpenStyle::Plain, 1);
}

void TourServerScene::handleClose() { openScene(SceneId::Home); }
