#include "screens/social/league/league_spring_layer.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/league/league.h"
#include "client/league/league_requests.h"
#include "client/player/offers.h"
#include "client/player/variables.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/league.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/particles.h"
#include "platform/engine/scene/director.h"
#include "screens/social/league/league_return.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

constexpr float loopDelay = 4;

const LeagueSpringInfo& spring() { return client().league.leagueSpringInfo; }
bool isOpener() { return spring().uid == client().getMyIntVar(var::dbId); }

/// The stars that rise from the spring, by their path in the particle folder.
constexpr std::string_view stars = "UI-texiao/ui-yq-xingdian1.plist";
/// The spring as it flows, as it wells up once opened and as it goes on after, and the splash of a drink.
constexpr std::string_view flowing = "ui-yinquan1.act", wellingUp = "ui-yinquan2.act", flowingOpen = "ui-yinquan3.act",
                           splash = "ui-yinquanTX.act";

/// Rewards rise from the middle of a node; their zero point is the middle of the window.
Point fromMiddleOf(Node& place) { return place.toWorld(place.size().centre()) - engine::winSize().centre(); }

}  // namespace

void LeagueSpringLayer::preload(PreloadList& list) {
  list.addFiles({Particles::pictureFile(Utility::getParticlePath(stars))});
  for (const std::string_view effect : {flowing, wellingUp, flowingOpen, splash}) list.addActionFile(effect);
  // Where the player has drunk today, his figure stands at the spring.
  preloadFigure(list, CoatFigure{.coatId = client().getMyIntVar(var::icon)});
}

bool LeagueSpringLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueSpring))) return false;
  onTap("btn_close", &LeagueSpringLayer::handleClose);
  onTap("btn_drink", &LeagueSpringLayer::handleDrink);
  onTap("btn_summon", &LeagueSpringLayer::handleSummon);
  setVisible("layer_name_bg", false);
  auto water = ActionSprite::spriteWithActionFile(flowing);
  Utility::addChildInCenterPos(node("layer_spring"), std::move(water))->playAni(PlayMode::Loop);
  Utility::addChildInCenterPos(node("layer_particle"), Particles::create(Utility::getParticlePath(stars)));
  Node* rules = node("layer_rule");
  addListOver(rules)->addSubNode(Utility::createWord(word("leagueWord.plist", "league_spring"), {rules->width(), 0},
                                                     engine::TextAlign::left, font::plain, piece::textSize,
                                                     engine::color::white));
  listen(event::refreshLeagueSpring, &LeagueSpringLayer::event_refresh);
  // Refused for want of diamonds: nothing was summoned or drunk.
  listen(event::fail, [this] { summonSent_ = drinkSent_ = false; });
  LeagueRequests::sendLeagueGetSpringInfo();
  Utility::checkTeach(*this);
  return true;
}

void LeagueSpringLayer::handleClose() { reopenLeagueActivities(*this); }

/// The server judges whether the player can pay.
void LeagueSpringLayer::handleSummon() {
  Utility::confirmPrice("league_spring_summon", {*this, &LeagueSpringLayer::sendLeagueSummonSpring},
                        g_league_iPriceDig);
}

void LeagueSpringLayer::sendLeagueSummonSpring() {
  summonSent_ = true;
  LeagueRequests::sendLeagueSummonSpring();
}

void LeagueSpringLayer::handleDrink() {
  if (spring().count >= g_league_iMaxDrink) return Utility::showInfoWithKey("league_spring_full");
  drinkSent_ = true;
  LeagueRequests::sendLeagueDrinkSpring();
}

void LeagueSpringLayer::event_refresh() {
  const bool opened = spring().uid > 0;
  if (!opened) {
    setVisible("btn_summon", true);
    setVisible("btn_drink", false);
    setText("lab_count", "0/0");
    setVisible("layer_name_bg", false);
  } else {
    setText("lab_name", spring().name);
    setVisible("layer_name_bg", true);
    setText("lab_count", fmt::format("{}/{}", spring().count, g_league_iMaxDrink));
    setVisible("btn_summon", false);
    const bool mayDrink = client().league.leagueInfo.drink;
    setVisible("btn_drink", !isOpener() && mayDrink);
    // A full spring still answers a touch, to say so.
    auto* drink = node<Sprite>("btn_drink");
    if (spring().count >= g_league_iMaxDrink) {
      Utility::setSpriteGrayTexture(drink);
    } else {
      Utility::setSpriteNormalTexture(drink);
    }
    showOpened();
    // Only the answer names the summoner's look: it stands there once read.
    summoner_.show(node("layer_summoner"), CoatFigure{.coatId = spring().icon});
    if (summonSent_ && isOpener()) {
      Utility::showGetItem(RewardType::Reputation, g_league_iDigRepu, fromMiddleOf(*node("layer_summoner")));
    }
    if (!isOpener() && !mayDrink) showDrinker(drinkSent_);
  }
  setVisible("btn_bg", node("btn_summon")->visible() || node("btn_drink")->visible());
  summonSent_ = drinkSent_ = false;
}

/// The spring wells up the first time that it is seen open, and then flows.
void LeagueSpringLayer::showOpened() {
  if (std::exchange(shownOpen_, true)) return;
  Node* place = node("layer_spring");
  place->removeAllChildren();
  Utility::addChildInCenterPos(place, ActionSprite::spriteWithActionFile(wellingUp))->playAni(PlayMode::Once);
  Utility::addChildInCenterPos(place, ActionSprite::spriteWithActionFile(flowingOpen))
      ->playAniDelay(loopDelay, PlayMode::Loop, true);
  Utility::playSoundEffect("risk_boost.wav");
}

/// The player has drunk today: his figure stands at the spring, once however often it is redrawn.
void LeagueSpringLayer::showDrinker(bool justDrank) {
  Node* place = node("layer_drinker");
  showFigure(place, CoatFigure{.coatId = client().getMyIntVar(var::icon)}, {.mirrored = true});
  if (!justDrank) return;
  Utility::addChildInCenterPos(place, ActionSprite::spriteWithActionFile(splash))->playAni(PlayMode::Once);
  const Point from = fromMiddleOf(*place);
  Utility::showGetItem({.type = RewardType::Reputation, .amount = g_league_iDrinkRepu}, {.at = from});
  Utility::showGetItem({.type = RewardType::Energy, .amount = g_league_iDrinkHp}, {.index = 1, .at = from});
}
