/*
 * Slides the map's layers at different paces under the finger and keeps its sky and landmarks
 * moving. `build` must come first, since it notes where the sun stands before anything moves it
 * and starts the clouds, which then run by themselves. Each `slide` works out how far the front
 * layer can really go, moves every layer by its share of that, and only then asks whether the sun
 * and the hand are in view. Two flags remember the state of those landmarks, so their animations
 * start only on a change.
 */
#include "screens/adventure/atlas/landscape.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/random.h"
#include "core/screen.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/action_sprite.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view farLayer = "layer_0", frontLayer = "layer_2";
constexpr std::array<std::string_view, 7> movingLayers{farLayer,    "layer_1_0", "layer_1_1", "layer_1_2",
                                                       "layer_1_3", "layer_1_4", frontLayer};
// A layer moves by this times its own speed for each point of the finger: 0.1 * 10 = 1 for the
// front one, 0.1 * 0.5 = 0.05 for the farthest.
constexpr float fLayerBaseSpeed = 0.1f;
/// Of each moving layer. The front one keeps pace with the finger.
constexpr std::array<float, 7> fLayerSpeed{0.5f, 8, 7, 6, 8, 7, 10};
/// In points a second.
constexpr std::array<float, 3> fAtlasCloudSpeed{3, 5, 8};

constexpr int rainZ = 10;

/// Hides a marker of the layout, and answers the effect that stands in its place.
ActionSprite* replaceByEffect(Node& marker, std::string_view file, int z = 0) {
  marker.setVisible(false);
  // As a child of the marker's own parent, the effect shares the marker's coordinates and slides
  // with the same layer.
  ActionSprite* effect = marker.parent()->addChild(ActionSprite::spriteWithActionFile(file), z);
  effect->setPosition(marker.position());
  return effect;
}

/// Whether a landmark is awake after the map has slid by `step`. It sleeps only once it has left the window on the
/// side that the map is moving to.
bool isAwakeAfter(float step, const Node& landmark, bool wasAwake) {
  const float x = landmark.toWorld(landmark.size().centre()).x;
  const float window = Utility::getScreenSize().width;
  if (x > 0 && x < window) return true;
  // With the map moving right, a landmark past the right edge falls asleep, while one still left
  // of the window keeps its state, as it may be about to come in.
  const bool hasLeft = step > 0 ? x > window : x < 0;
  return wasAwake && !hasLeft;
}

}  // namespace

void Landscape::build() {
  sunHomePosition_ = screen_.node("flag_sun")->position();
  addCloudBand("atlas_bg/atlas_cloud3.png", -30, fAtlasCloudSpeed[0]);
  addCloudBand("atlas_bg/atlas_cloud2.png", -15, fAtlasCloudSpeed[1]);
  addCloudBand("atlas_bg/atlas_cloud1.png", 0, fAtlasCloudSpeed[2]);
  screen_.everyFrame("clouds", [this] { wrapClouds(); });
  addWeather();
}

void Landscape::addCloudBand(std::string_view picture, float y, float speed) {
  CloudBand band{.tileWidth = piece::image(picture)->width()};
  // A width of zero would keep the loop below from ever advancing.
  if (band.tileWidth <= 0) return;
  // One tile more than the window needs: 960 points and tiles of 400 give tiles at 0, 400, 800 and
  // 1200, so the sky stays covered until the first has wholly left.
  for (float x = 0; x <= Utility::getScreenSize().width + band.tileWidth; x += band.tileWidth) {
    Node* tile = piece::put(*screen_.node(farLayer), piece::image(picture), anchor::topLeft, {x, y});
    tile->runAction(act::forever(act::moveBy(1, {-speed, 0})));
    band.tiles.push_back(tile);
  }
  cloudBands_.push_back(std::move(band));
}

void Landscape::wrapClouds() {
  for (const CloudBand& band : cloudBands_) {
    const float length = band.tileWidth * static_cast<float>(band.tiles.size());
    for (Node* tile : band.tiles) {
      // A jump by the whole band keeps the spacing: of four tiles of 400, the one that passes -400
      // goes on at 1200, right behind the last.
      if (tile->x() < -band.tileWidth) tile->setX(tile->x() + length);
    }
  }
}

void Landscape::addWeather() {
  replaceByEffect(*screen_.node("flag_bat"), "atlas-bianfu.act")->playAni(PlayMode::Loop);
  replaceByEffect(*screen_.node("flag_wave"), "atlas-wave.act")->playAni(PlayMode::Loop);
  // A landscape has as many rain clouds as it likes, numbered from 0: the first number that it lacks ends them.
  for (int index = 0; Node* marker = screen_.find(fmt::format("rain{}", index)); ++index) {
    replaceByEffect(*marker, "atlas-yudi.act", rainZ)->playAniDelay(Utility::getRandom(5) / 10, PlayMode::Loop, true);
  }
}

bool Landscape::slide(float dx) {
  const float frontPace = fLayerBaseSpeed * fLayerSpeed.back();
  const float from = screen_.node(frontLayer)->x();
  const float wanted = from + dx * frontPace;
  // Never above 0, even for a map narrower than the window, because the clamp needs its lower
  // bound first.
  const float leftmost = std::min(Utility::getScreenSize().width - screen_.width(), 0.0f);
  const float reached = std::clamp(wanted, leftmost, 0.0f);
  // The finger's travel that was really used, so that all layers stop together. With the front
  // layer at -1430 and its end at -1440, a `dx` of -30 gives a step of -10.
  const float step = (reached - from) / frontPace;

  for (std::size_t index = 0; index < movingLayers.size(); ++index) {
    Node* layer = screen_.node(movingLayers[index]);
    layer->setX(layer->x() + step * (fLayerBaseSpeed * fLayerSpeed[index]));
  }
  showBossHand(isAwakeAfter(step, *screen_.node("flag_bosshand"), bossHandShown_));
  showSun(isAwakeAfter(step, *screen_.node("flag_sun"), sunShown_));
  return reached != wanted;
}

void Landscape::showBossHand(bool shown) {
  constexpr float reach = 30, seconds = 1;
  // The move below is relative, so asking twice for the same state would push the hand another 30
  // points away.
  if (std::exchange(bossHandShown_, shown) == shown) return;
  screen_.node("flag_bosshand")->runAction(act::moveBy(seconds, {0, shown ? -reach : reach}));
  for (const std::string_view eye : {"flag_eye0", "flag_eye1"}) {
    screen_.node(eye)->runAction(act::sequence(act::delay(seconds / 2), shown ? act::show() : act::hide()));
  }
}

void Landscape::showSun(bool shown) {
  constexpr float rise = 240, seconds = 2;
  if (std::exchange(sunShown_, shown) == shown) return;
  Node* sun = screen_.node("flag_sun");
  // A sun still on its way would otherwise have two moves pulling at it. The new goal counts from
  // the home position, so an interrupted move leaves no error behind.
  sun->stopAllActions();
  sun->runAction(act::moveTo(seconds, sunHomePosition_ + Point{0, shown ? rise : -rise}));
  for (const std::string_view light : {"flag_sun2", "flag_sunshine"}) {
    screen_.node(light)->runAction(act::fadeTo(seconds, shown ? 255 : 0));
  }
}
