/*
 * Draws the seven seats of a refining circle from client().league.leagueRefineMembers and lets the
 * player join. Opening the layer asks for the list and joining sends a request, but the seats
 * change only in event_refresh, which clears them and fills them again. When that event says
 * finished, the refining seats show a reward and a light plays at the centre, first once and then
 * in a loop.
 */
#include "screens/social/league/league_refine_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/client.h"
#include "client/league/league.h"
#include "client/league/league_requests.h"
#include "client/player/variables.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/league.h"
#include "core/constants/events/social.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/scene/director.h"
#include "screens/social/league/league_return.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

// Places run from 0 to 6, and the layout's nodes and the spark files carry these numbers in their
// names.
constexpr int seats = 7;
/// The seats from the fifth on face the other way, into the circle.
constexpr int firstMirrored = 4;
constexpr float figureScale = 0.5f;
/// A waiting hero is 150 high; seated, half that.
constexpr float figureHeight = 75;
constexpr float plateRise = 100, sparkRise = 30, rewardGap = 50;
constexpr int dimmed = 128, lit = 255;
constexpr Color nameColor{255, 200, 0};
// A share of the centre node's size, not a distance: on a node of 100 by 200 the light stands at
// (44, 184).
constexpr Point finishPoint{0.44f, 0.92f};
constexpr int finishZ = -2;
constexpr float boxRise = 110, boxSeconds = 0.5f;
/// A seat that helps without refining itself carries a badge.
constexpr int helping = 0, refining = 1;

std::string placeName(int place) { return fmt::format("btn_pos{}", place); }
std::string flagName(int place) { return fmt::format("flag{}", place); }
/// What sparks at a taken seat's feet.
std::string sparkFile(int place) { return fmt::format("ui-bplm-dian{}.act", place); }

/// A fade that takes 0.30 to 0.50 s, chosen afresh for each seat.
float fadeSeconds() { return static_cast<float>(Utility::getIntRandom(30, 50)) / 100; }

constexpr std::string_view namePlate = "bangpai/name-di.png";

// Serves both preload and seat, so the file loaded ahead is the one drawn.
std::string helpingBadge() {
  return Utility::findLocalizationFile(Utility::getImagePath("xiezhu.png"), folder::localization);
}

}  // namespace

void LeagueRefineLayer::preload(PreloadList& list) {
  // What lies under each seated figure, whichever look an answer gives it.
  list.addImages({std::string(namePlate), std::string(figureShadow)});
  list.addFiles({helpingBadge()});
  for (int place = 0; place < seats; ++place) list.addActionFile(sparkFile(place));
}

bool LeagueRefineLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueRefine))) return false;
  onTap("btn_close", &LeagueRefineLayer::handleClose);
  onTap("btn_join", &LeagueRefineLayer::handleRefine);
  setText("lab_content", word("leagueWord.plist", "league_refine", g_league_iMaxRefine, g_league_iRefineRepu));
  // Bound before the list is asked for, since the answer is what fills the seats.
  listen(event::refreshLeagueRefine, &LeagueRefineLayer::event_refresh);
  LeagueRequests::sendLeagueGetRefineList();
  Utility::checkTeach(*this);
  return true;
}

void LeagueRefineLayer::handleClose() { reopenLeagueActivities(*this); }

void LeagueRefineLayer::handleRefine() {
  const int own = client().getMyIntVar(var::dbId);
  // Any entry with the player's id counts, whatever its status, so one who is listed as helping is
  // turned away as well.
  if (findBy(client().league.leagueRefineMembers, &LeagueRefineMember::userid, own)) {
    return Utility::showInfoWithKey("league_refine_repeat");
  }
  LeagueRequests::sendLeagueJoinRefine();
}

/// Each refresh builds the circle again from the list.
void LeagueRefineLayer::event_refresh(bool finished) {
  for (int place = 0; place < seats; ++place) {
    node(placeName(place))->removeAllChildren();
    Node* flag = node(flagName(place));
    // Each taken seat runs an endless fade on its flag. Without this stop, every refresh would lay
    // another fade over the last.
    flag->stopAllActions();
    flag->setVisible(false);
  }
  const std::vector<LeagueRefineMember>& members = client().league.leagueRefineMembers;
  // Members beyond the seventh get no seat, and with fewer the remaining places stay empty: 9
  // members fill 7 seats, 3 fill places 0 to 2.
  for (int place = 0; place < std::min<int>(seats, std::ssize(members)); ++place) seat(place, members[place], finished);

  // "league_refine.map" of an older pack has neither the centre's light nor the box.
  Node* centre = find("flag_center");
  if (!finished || !centre) return;
  auto light = ActionSprite::spriteWithActionFile("ui-lianmo-dingguang0.act");
  light->setPosition(centre->size().at(finishPoint));
  ActionSprite* shown = centre->addChild(std::move(light), finishZ);
  // The callback is in place before the play starts, and hands over to the looping light when this
  // one ends.
  shown->setPlayAniEndingCallFunC(*this, [this] { playFinishAni(); });
  shown->playAni(PlayMode::Once);
  if (Node* box = find("flag_box")) box->runAction(act::moveBy(boxSeconds, {0, boxRise}));
}

void LeagueRefineLayer::seat(int place, const LeagueRefineMember& member, bool finished) {
  Node* holder = node(placeName(place));
  const Point top = holder->size().at({0.5f, 1});
  ActionSprite* figure = showFigure(holder, CoatFigure{.coatId = member.icon},
                                    {.at = {0.5f, 1}, .scale = figureScale, .mirrored = place >= firstMirrored});
  // Plate, spark and reward are all measured from this point. If there is no figure, they hang
  // from the middle of the holder's top edge, where the figure would have been put.
  const Point feet = figure ? figure->position() : top;

  auto plate = piece::image(namePlate);
  piece::put(*plate, piece::text(member.name, piece::textSize, nameColor), anchor::centre, plate->size().centre());
  if (member.status == helping) {
    auto badge = Sprite::createOrEmpty(helpingBadge());
    piece::put(*plate, std::move(badge), anchor::centre, plate->size().at({0, 1}));
  }
  piece::put(*holder, std::move(plate), anchor::centre, feet + Point{0, plateRise}, 1);

  Node* flag = node(flagName(place));
  flag->setVisible(true);
  // The two lengths are drawn once per seat and then repeat, giving a cycle of 0.6 to 1 s, so the
  // flags do not all pulse in step.
  flag->runAction(act::forever(act::sequence(act::fadeTo(fadeSeconds(), dimmed), act::fadeTo(fadeSeconds(), lit))));

  auto spark = ActionSprite::spriteWithActionFile(sparkFile(place), false);
  spark->setPosition(feet + Point{0, sparkRise});
  holder->addChild(std::move(spark))->playAni(PlayMode::Loop);

  // Every refining seat shows the reward, not just the player's own; a helping seat shows none.
  if (finished && member.status == refining) {
    // Starts 125 above the feet, 75 for the figure and 50 for the gap, and is counted from the
    // window's centre: in a window of 960 by 640, the world point (600, 500) becomes (120, 180).
    const Point from = holder->toWorld(feet + Point{0, figureHeight + rewardGap}) - engine::winSize().centre();
    Utility::showGetItem(RewardType::Reputation, g_league_iRefineRepu, from);
  }
}

// Puts the looping light at the same point and depth as the one that has just ended. The centre is
// sure to be in the layout here, because event_refresh sets this callback only after finding it.
void LeagueRefineLayer::playFinishAni() {
  Node* centre = node("flag_center");
  auto light = ActionSprite::spriteWithActionFile("ui-lianmo-dingguang.act");
  light->setPosition(centre->size().at(finishPoint));
  centre->addChild(std::move(light), finishZ)->playAni(PlayMode::Loop);
}
