/*
 * Sets up what the sign-in scenes have in common and runs an endless parade of costumed figures.
 * Setup reports the screen as shown, starts the music, loads the layout, fits the sky and lines up
 * a row of tiles, whose figures are added later in small batches. From then on each frame moves
 * the row one unit left and sends tiles that have left the screen to its end. Cleaning up releases
 * the connection hold and withdraws the report.
 */
#include "startup/sign_in/sign_in_screen.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "client/client.h"
#include "client/session/session.h"
#include "core/checked.h"
#include "core/connection_hold.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "ui/figure/action_sprite.h"
#include "ui/screen/staged_build.h"

namespace {

constexpr int paradeCostumes = 60;
constexpr int poseCount = 4;
constexpr int spareTiles = 3;
constexpr std::size_t figuresAFrame = 3;
/// How far beyond the left edge a tile has gone when it returns to the end of the row.
constexpr float wrapMargin = 100;

constexpr std::string_view tilePicture = "starwar/login-di.png";

Owned<Sprite> createTile() { return Sprite::createOrEmpty(Utility::getImagePath(tilePicture)); }

std::string poseFile(int pose) { return fmt::format("tongren-{}.act", pose); }

struct Walker {
  Handle<Sprite> tile;
  int pose;
  int coatId;
};

void addFigure(Sprite& tile, int pose, int coatId) {
  auto figure = ActionSprite::spriteWithActionFile(poseFile(pose));
  figure->changeCoat(coatId);
  figure->setScale(0.85f);
  figure->playAni(PlayMode::Loop);
  Utility::addChildByAnchorPos(&tile, std::move(figure), {0.45f, 0.3f});
}

}  // namespace

void SignInScreen::preload(PreloadList& list) {
  list.addImages({std::string(tilePicture)});
  for (int pose = 1; pose <= poseCount; ++pose) list.addActionFile(poseFile(pose));
}

bool SignInScreen::initSignIn(SceneId id, std::string_view layoutFile, Parade parade) {
  SessionControl::showSignInScreen(static_cast<int>(id));
  Utility::playSoundBg("home.mp3", 0.5f, true);
  if (!initLayerWithMapFile(layoutFile)) return false;
  stretchSky();
  lineUp(parade);
  everyFrame("march", [this] { march(); });
  connectionHold::hold();
  return true;
}

void SignInScreen::onCleanUp() {
  connectionHold::release();
  SessionControl::showSignInScreen(-1);
}

void SignInScreen::stretchSky() {
  Node* sky = node("night_bg2");
  // This is the sky's anchor point in world coordinates. Scaling keeps that point in place, so
  // only the distance from it to the window's far edges has to be covered.
  const Point corner = sky->toWorld(sky->size().at(sky->anchor()));
  const Size window = Utility::getScreenSize();
  sky->setScale(safeRatio(std::ceil(window.width - corner.x), sky->width()),
                safeRatio(std::ceil(window.height - std::abs(corner.y)), sky->height()));
}

void SignInScreen::lineUp(Parade parade) {
  // The step is cut to a whole number: a tile 251 wide at scale 0.8 gives 200, not 200.8.
  const float step = std::trunc(createTile()->width() * parade.scale);
  // A window 1136 wide with a step of 200 gives 5 + 3 = 8 tiles. The spare ones make up for the
  // cut fraction and for tiles waiting beyond the left edge.
  const int count = static_cast<int>(safeRatio(Utility::getScreenWidth(), step)) + spareTiles;
  const float top = node("role_bg_flag")->y();
  const std::vector<int> costumes = parade.drawCostumes(paradeCostumes, count);
  // Each costume's pictures are read as its figure is made: the figures come a few a frame, before the screen shows.
  std::vector<Walker> walkers;
  for (const int costume : costumes) {
    Sprite* tile = addChild(createTile());
    tile->setAnchor(anchor::topLeft);
    tile->setScale(parade.scale);
    tile->setPosition(rowWidth_, top);
    // The pose is taken before the tile is counted, so the poses run 1, 2, 3, 4, 1 and so on. A
    // drawn costume of 0 becomes coat 1.
    walkers.push_back({tile, static_cast<int>(tiles_.size()) % poseCount + 1, costume + 1});
    tiles_.push_back(tile);
    rowWidth_ += step;
    // Eight costumes make batches of 3, 3 and 2: the second condition sends off the last,
    // incomplete one. The exchange below leaves the vector empty for the next batch.
    if (walkers.size() == figuresAFrame || tiles_.size() == costumes.size()) {
      staged::buildLater(*this, [walkers = std::exchange(walkers, {})] {
        for (const Walker& walker : walkers) {
          // The batch runs after this method has returned, so the tile is checked before a figure
          // is put on it.
          if (walker.tile) addFigure(*walker.tile, walker.pose, walker.coatId);
        }
      });
    }
  }
}

void SignInScreen::march() {
  for (Sprite* tile : tiles_) {
    const float leftmost = -tile->width() - wrapMargin;
    // The jump is the length of the whole row, which keeps the spacing. With a limit of -300 and a
    // row of 1600, a tile at -300 goes to 1300, then steps to 1299 along with the rest.
    if (tile->x() <= leftmost) tile->setX(leftmost + rowWidth_);
    tile->setX(tile->x() - 1);
  }
}
