/*
 * Fits the sky to the window, puts looping animations on the buildings and switches the scene
 * between day and night. Building animations can be added in slices: animatedBuildings_ remembers
 * how far the table has been worked through, and createAni adds whatever is left. createAni then
 * collects the lights in lit_ before the first DayNight, because shade passes over those nodes.
 * The saved sky is applied at once, and the clock's, if it differs, after a short delay.
 */
#include "screens/home/hub/scenery.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "client/client.h"
#include "client/session/session.h"
#include "core/game_time.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "core/store/flags.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/particles.h"
#include "screens/home/hub/building_decorations.h"
#include "screens/home/hub/effects.h"

namespace {

// Day runs from 6:00 to 17:59.
constexpr int dawnHour = 6, duskHour = 18;
constexpr float switchDelay = 1, switchSeconds = 0.5f;
constexpr Color nightShade{128, 128, 128}, nightGroundShade{200, 200, 200};
constexpr int lanternTag = 100, fireworksTag = 101;
constexpr std::string_view airshipLights = "home-feiting.act", seagulls = "home-haiou-2.act",
                           twinkle = "home-xingxing.act", lanterns = "home-jnh-deng1.act",
                           fireworks = "home-jnh-yanhua.act";

// One looping animation for one building. A building may have several rows, as btn_star does, and
// each adds an animation.
struct Ambience {
  std::string_view building;
  std::string_view actionFile;
  /// The animation shows the building itself.
  bool replacesPicture = false;
  EffectPlace place = {};
};

// Rows are put on from top to bottom, and animatedBuildings_ is an index into them.
constexpr Ambience ambiences[] = {
    {"btn_league", "home-bangpai.act", false, {.at = {0, 0}}},
    {"btn_risk", "home-lian.act", true},
    {"btn_refiningsoul", "home-lianhun.act", true},
    {"btn_treasure", "home-wabao.act", true},
    {"btn_convert", "home-zhuanhuanxiaowu.act", true},
    {"btn_exchange_shop", "home-shenmishangren.act", true},
    {"btn_tourserver", "home-kffc-3.act"},
    {"btn_chaltour", "home-simiaoyan.act"},
    {"btn_star", "home-xingzuo.act", true},
    {"btn_star", "home-xingzuo-2.act", false, {.offset = {0, 200}}},
    {"btn_door", "ui-xuanwo.act"},
};

/// The ambiences', then the rest of the scenery's, then the decorations that the buildings may wear.
constexpr auto sceneryActionFiles = [] {
  constexpr std::string_view others[] = {airshipLights, seagulls, twinkle, lanterns, fireworks};
  const auto& decorations = BuildingDecorations::actionFiles;
  // Sized as the sum of the three lists, so the loops below fill every slot: 11 ambiences and 5
  // others take 0 to 15, and the decorations follow from 16.
  std::array<std::string_view, std::size(ambiences) + std::size(others) + std::size(decorations)> files{};
  std::size_t next = 0;
  for (const Ambience& ambience : ambiences) files[next++] = ambience.actionFile;
  for (const std::string_view file : others) files[next++] = file;
  for (const std::string_view file : decorations) files[next++] = file;
  return files;
}();

void fade(Node* node, bool shown, float seconds) {
  if (node) node->runAction(act::fadeTo(seconds, shown ? 255 : 0));
}

// The node stays visible for the length of the fade and is hidden only after it.
void hideAfter(Node* node, float seconds) {
  if (node) node->runAction(act::sequence(act::delay(seconds), act::hide()));
}

}  // namespace

std::span<const std::string_view> Scenery::actionFiles() { return sceneryActionFiles; }

void Scenery::fitSky() {
  const Size window = Utility::getScreenRect().size;
  if (client().session.snowEnabled) {
    for (const char* file : {"UI-texiao/xue-3.plist", "UI-texiao/xue-4.plist"}) {
      screen_.addChild(Particles::create(Utility::getParticlePath(file)))
          ->setPosition(screen_.toLocal({0, window.height}));
    }
  }

  Node* day = screen_.node("day_bg");
  // Guards the divisions below. Both skies then keep the layout's scale.
  if (day->width() <= 0 || day->height() <= 0) return;
  const Point origin = day->toWorld({});
  // The larger ratio wins, so that the sky covers the window both ways. A 1000 by 500 picture at
  // the origin of a 1200 by 640 window gives 1.2 and 1.28; at 1.28 it measures 1280 by 640, where
  // 1.2 would leave 40 uncovered in height.
  const float scale = std::max(std::trunc(window.width - origin.x) / day->width(),
                               std::trunc(window.height - std::abs(origin.y)) / day->height());
  day->setScale(scale);
  // The scale is worked out from the day sky alone and reused here.
  screen_.node("night_bg2")->setScale(scale);
}

void Scenery::createAni() {
  // A deadline that is never reached, so all the remaining rows go on in this call.
  animateBuildings(std::chrono::steady_clock::time_point::max());
  airshipLights_ = addLoop(screen_.node("btn_worldwar"), airshipLights);
  ActionSprite* seagull = animateInPlaceOf(*screen_.node("seamew1"), seagulls);
  seagull->playAni(PlayMode::Loop);
  seagull_ = seagull;
  // A layout has as many stars as it likes, numbered from 0: the first number that it lacks ends them.
  for (int index = 0; Node* spot = screen_.find(fmt::format("star{}", index)); ++index) {
    ActionSprite* star = animateInPlaceOf(*spot, twinkle);
    // The animation is a sibling of the hidden spot and does not inherit its scale, so it is
    // copied.
    star->setScale(spot->scaleX(), spot->scaleY());
    star->playAniDelay(Utility::getRandom(1), PlayMode::Loop, false);
  }

  // Must be complete before the DayNight below, or the first night would darken the lights too.
  lit_ = {airshipLights_, screen_.node("ani_shop"), screen_.node("ani_forge")};
  for (const NodeVar& named : screen_.nodeVars()) {
    if (named.name.starts_with("lab_")) lit_.push_back(named.node);
  }

  const bool wasNight = DataBase::readIsNight();
  // Zero seconds: the screen opens in this state without a visible change.
  DayNight(wasNight, 0);
  const int hour = Utility::getCurrentHour();
  // Night spans midnight, hence the "or": 23 passes the second test, 3 the first, and 6 neither.
  const bool night = hour < dawnHour || hour >= duskHour;
  if (night == wasNight) return;
  screen_.after("changeDayNight", switchDelay, [this, night] { DayNight(night, switchSeconds); });
  // Saved now and not in the delayed switch, so a player who leaves within that second still finds
  // the new sky next time.
  DataBase::saveIsNight(night);
}

bool Scenery::animateBuildings(std::chrono::steady_clock::time_point deadline) {
  for (bool first = true; animatedBuildings_ < std::size(ambiences); ++animatedBuildings_, first = false) {
    // The first row of a call ignores the deadline, so even a caller that is already late makes
    // progress and the work ends after a finite number of calls.
    if (!first && std::chrono::steady_clock::now() >= deadline) return false;
    const Ambience& ambience = ambiences[animatedBuildings_];
    Node* building = screen_.node(ambience.building);
    // The picture is cleared only if the animation was really added; otherwise the building would
    // vanish. Opacity is used because hiding the building would hide the animation that hangs on
    // it.
    if (addLoop(building, ambience.actionFile, ambience.place) && ambience.replacesPicture) building->setOpacity(0);
  }
  return true;
}

// The animation goes to the placeholder's parent, offset to the same position, since a child of
// the hidden node would not show. It is returned without being started: callers choose how it
// plays.
ActionSprite* Scenery::animateInPlaceOf(Node& placeholder, std::string_view actionFile) {
  placeholder.setVisible(false);
  return addEffect(*placeholder.parent(), actionFile, {.at = {0, 0}, .offset = placeholder.position()});
}

void Scenery::DayNight(bool night, float seconds) {
  switchSky(night, seconds);
  for (const char* layer : {"earth_center", "earth_center_2", "earth_center_3", "earth_center_4"}) {
    shade(screen_.node(layer), night ? nightShade : engine::color::white, seconds);
  }
  shade(screen_.node("earth"), night ? nightGroundShade : engine::color::white, seconds);
  switchLights(night, seconds);
}

// Only the night sky fades. The day sky is shown before the night fades out and hidden only after
// the night has faded in, so there is a sky throughout either change.
void Scenery::switchSky(bool night, float seconds) {
  Node* daySky = screen_.node("day_bg");
  Node* nightSky = screen_.node("night_bg");
  screen_.setVisible(night ? nightSky : daySky, true);
  fade(nightSky, night, seconds);
  hideAfter(night ? daySky : nightSky, seconds);
}

void Scenery::switchLights(bool night, float seconds) {
  fade(screen_.node("ani_shop"), night, seconds);
  fade(screen_.node("ani_forge"), night, seconds);
  fade(screen_.node("ani_rabbit"), !night, seconds);
  Utility::setSpriteChildrenFadeTo(airshipLights_.get(), seconds, night ? 255 : 0, true);
  screen_.setVisible(seagull_, !night);

  Node* carnival = screen_.node("btn_carnival");
  // Removed on every switch: by day they have to go, and a repeated night would otherwise add a
  // second set.
  carnival->removeChildByTag(lanternTag);
  carnival->removeChildByTag(fireworksTag);
  if (!night) return;
  addLoop(carnival, lanterns, {.tag = lanternTag});
  addLoop(carnival, fireworks, {.z = -1, .tag = fireworksTag});
}

// Hidden buildings take the shade too, or one that appears later would stand in daylight.
void Scenery::shade(Node* node, Color color, float seconds) const {
  // Stopping here spares the children of a light as well, because the recursion below is never
  // reached for them.
  if (!node || std::ranges::any_of(lit_, [node](const Handle<Node>& light) { return light == node; })) return;
  // A tint of zero seconds is set directly, so the opening state is in place at once.
  seconds > 0 ? node->runAction(act::tintTo(seconds, color)) : node->setColor(color);
  for (Node* child : node->children()) shade(child, color, seconds);
}
