/*
 * Runs the scene of this server's tournament, with a tiled sea and a pair of map panels drifting
 * left beneath its popups. init() builds the backdrop, dresses it for the type in client().tour
 * and asks the server for the tournament. The first answer opens the bracket or the entry panel. A
 * tab change arrives as tourSelectType, which swaps the look and puts the map panels back at their
 * start.
 */
#include "screens/competition/tour/tour_scene.h"

#include "client/client.h"
#include "client/tour/tour.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/competition.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "screens/competition/tour/tour_kind.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/knockout_bracket.h"
#include "widgets/pieces.h"

namespace {

constexpr Color teamTint{78, 117, 62}, personalTint{11, 77, 108};
constexpr float step = 1;
constexpr std::string_view seaTile = "world-vs/s-wang.png";

}  // namespace

// The type has to be chosen before the screen is created, because init() reads it from the model.
Owned<Scene> TourScene::scene(int type) {
  chooseTour(type);
  return Utility::createScene(createScreen<TourScene>());
}

bool TourScene::init() {
  // Comes ahead of setType() and askForTour(), which go by the tournament type in the model.
  comeBackFromTourReplay();
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Tour))) return false;
  createBg();
  setType();
  listen(event::refreshTourInfo, &TourScene::event_refreshInfo);
  listen(event::tourSelectType, &TourScene::event_refreshType);
  // Needs createBg() to have run, since columns_ is null until then.
  everyFrame("drift", [this] { layerBgMove(); });
  // Asked for only after the listeners are in place, so that the answer finds event_refreshInfo().
  askForTour(client().tour.tourType);
  Utility::checkTeach(*this);
  return true;
}

void TourScene::setType() {
  const bool team = client().tour.tourType == teamTour;
  setVisible("layer_ui0", !team);
  setVisible("layer_ui1", team);
  node("ui_color")->setColor(team ? teamTint : personalTint);
  for (const char* name : {"layer_map0_team", "layer_map1_team"}) setVisible(name, team);
  for (const char* name : {"layer_map0", "layer_map1"}) setVisible(name, !team);
}

void TourScene::event_refreshType(int type) {
  chooseTour(type);
  setType();
  resetLayerMapPos();
}

void TourScene::event_refreshInfo() {
  // The same event follows each tab change, and must not open a second panel over the first.
  if (entered_) return;
  openPopupOn(*this, client().tour.userTourInfo.isstart ? LayerId::TourMain : LayerId::TourEnter);
  entered_ = true;
}

void TourScene::preload(PreloadList& list) {
  list.addImages({std::string(seaTile)});
  Utility::preloadTourTabLook(list);
  // The bracket of the panel that it opens once the server has said which.
  bracket::preloadLooks(list);
  Utility::preloadRaceNum(list);
  // The picture that TourMainLayer::setUpButton() gives to the buttons that take bets.
  list.addFiles({Utility::findLocalizationFile(Utility::getImagePath("world-vs/s-ya.png"), folder::localization)});
}

void TourScene::createBg() {
  Owned<Sprite> sample = piece::image(seaTile);
  tileWidth_ = sample->width();
  const float tileHeight = sample->height();
  const float screenWidth = static_cast<float>(Utility::getScreenWidth());
  const float screenHeight = static_cast<float>(Utility::getScreenHeight());
  // The spare columns cover the gap while one drifts out. A screen of 1000 with tiles of 300 gets
  // 5 columns, 1500 wide, of which at least 1200 remain in view or to the right.
  columnCount_ = static_cast<int>(screenWidth / tileWidth_ + 2);
  const int rows = static_cast<int>(screenHeight / tileHeight + 1);

  auto holder = make<Layer>();
  holder->setPosition(Point{});
  for (int column = 0; column < columnCount_; ++column) {
    auto strip = make<Layer>();
    strip->setSize({tileWidth_, screenHeight});
    strip->setPosition({static_cast<float>(column) * tileWidth_, 0});
    strip->setTag(column);
    for (int row = 0; row < rows; ++row) {
      piece::put(*strip, piece::image(seaTile), anchor::bottomLeft, {0, static_cast<float>(row) * tileHeight});
    }
    holder->addChild(std::move(strip), 1);
  }
  // The node "layer_bg" owns the holder; columns_ only points to it.
  columns_ = node("layer_bg")->addChild(std::move(holder));
  resetLayerMapPos();
}

void TourScene::resetLayerMapPos() {
  const float screenWidth = static_cast<float>(Utility::getScreenWidth());
  for (const char* name : {"layer_map0", "layer_map0_team"}) node(name)->setX(0);
  for (const char* name : {"layer_map1", "layer_map1_team"}) node(name)->setX(screenWidth);
  // The two panels of a look lie one screen width apart. One that has gone a full width to the
  // left comes back where the second began.
  wrapLimit_ = -screenWidth;
  reentry_ = node("layer_map1")->x();
}

void TourScene::layerBgMove() {
  for (Node* column : columns_->children()) {
    column->setX(column->x() - step);
    // Moves the column behind the last one: with 5 columns of 300, the one at -300 goes to 1200.
    if (column->x() <= -tileWidth_) column->setX(column->x() + static_cast<float>(columnCount_) * tileWidth_);
  }
  // Only the pair on show drifts; the other stays put until resetLayerMapPos().
  const bool team = client().tour.tourType == teamTour;
  for (const char* name : {team ? "layer_map0_team" : "layer_map0", team ? "layer_map1_team" : "layer_map1"}) {
    Node* panel = node(name);
    const float x = panel->x() - step;
    // Whatever the step goes beyond the limit is carried over, which keeps the distance between
    // the two panels.
    panel->setX(x <= wrapLimit_ ? reentry_ + (x - wrapLimit_) : x);
  }
}
