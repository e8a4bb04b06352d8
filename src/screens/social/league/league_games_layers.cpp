/*
 * Two league games, breaking eggs and beating drums, built on one pattern: a tap remembers which
 * one was struck and sends a request, and the refresh event then plays the animation for the
 * remembered one. For the eggs that index is also a lock, which holds off a second egg until the
 * first has been shown or refused; for the drums it is only a note. Closing either screen goes
 * back to the league's activities.
 */
#include "screens/social/league/league_games_layers.h"

#include <fmt/format.h>

#include <vector>

#include "client/client.h"
#include "client/league/league.h"
#include "client/league/league_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/league.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/league/league_return.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"
#include "widgets/gold_layer.h"
#include "widgets/rewards.h"

namespace {

constexpr int eggCount = 5, drumCount = 3;
constexpr float shakeSeconds = 0.1f, shakeDistance = 5;
constexpr int shakes = 3;
constexpr float growSeconds = 0.5f, firstRewardGap = 30, topRise = 80;
constexpr int rewardZ = -2, burstZ = -3;
constexpr float drumHiddenSeconds = 1.35f;
constexpr int drumBeats = 3;

std::string drumBeat(int drum) { return fmt::format("ui-bangpai-gu{}.act", drum); }
constexpr std::string_view drumReward = "public/icon_reward.png", drumDiamonds = "public/icon_dia.png",
                           drumGold = "public/icon_gold.png";
constexpr Color captionColor{255, 190, 0};
constexpr int captionSize = 20;
constexpr float iconScale = 0.5f;

std::string eggName(int index) { return fmt::format("btn_egg{}", index); }
std::string drumName(int index) { return fmt::format("btn_drum{}", index); }

/// A caption at the node's left, with an icon and its number after it.
void captionWithIcon(Node* place, std::string_view captionKey, std::string_view icon, int amount) {
  if (!place) return;
  Label* caption = place->addChild(Label::create(word("leagueWord.plist", captionKey), "Helvetica", captionSize));
  caption->setColor(captionColor);
  caption->ignoreAnchorForPosition(false);
  caption->setAnchor(anchor::left);
  caption->setPosition({0, place->height() / 2});
  // The icon and its number are drawn at twice the size, and halved.
  auto number = Utility::createIconWithNum(Utility::getImagePath(icon), amount, engine::color::white,
                                           static_cast<int>(captionSize / iconScale));
  // captionSize / iconScale is 20 / 0.5 = 40, and halving that brings the number back to the
  // caption's size of 20.
  number->setScale(iconScale);
  number->ignoreAnchorForPosition(false);
  number->setAnchor(anchor::left);
  // The icon begins where the caption ends, so the caption has to exist, with its text, before
  // this width is read.
  number->setPosition({caption->width(), place->height() / 2});
  place->addChild(std::move(number));
}

}  // namespace

// The eggs

bool LeagueEggLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueEgg))) return false;
  onTap("btn_close", &LeagueEggLayer::handleClose);
  for (int index = 0; index < eggCount; ++index) {
    // index is captured by value, because the handler runs long after the loop variable has gone.
    onTap(eggName(index), [this, index] { handleOpenEgg(index); });
  }
  listen(event::refreshLeagueLottery, &LeagueEggLayer::event_refresh);
  // A refused egg, or one that the player could not pay for, leaves the others to be broken.
  listen(event::leagueLotteryFail, [this] { breaking_ = none; });
  // Either failure event must free breaking_, or handleOpenEgg would go on ignoring every tap.
  listen(event::fail, [this] { breaking_ = none; });
  Utility::checkTeach(*this);
  return true;
}

void LeagueEggLayer::handleClose() { reopenLeagueActivities(*this); }

void LeagueEggLayer::handleOpenEgg(int index) {
  // Without a lottery left the tap only shows a message; it neither takes the lock nor sends.
  if (!client().league.leagueInfo.lottery) return Utility::showInfoWithKey("league_egg_no_time");
  if (breaking_ != none) return;
  // Set before sending, so that a second tap is already ignored and event_refresh knows which egg
  // to shake.
  breaking_ = index;
  LeagueRequests::sendLeagueLottery(index);
  Utility::playSoundEffect("ui_zadan.wav");
}

void LeagueEggLayer::event_refresh() {
  // A refresh that comes while no egg is waiting plays nothing.
  if (breaking_ < 0 || breaking_ >= eggCount) return;
  // One shake goes 5 along and 5 back, so the egg ends where it began. Three of them take 3 x 0.2
  // = 0.6 seconds, and only then does the egg open.
  const auto shake =
      act::sequence(act::moveBy(shakeSeconds, {shakeDistance, 0}), act::moveBy(shakeSeconds, {-shakeDistance, 0}));
  node(eggName(breaking_))->runAction(act::sequence(act::repeat(shake, shakes), act::call([this] {
                                                      playOpentEggAni();
                                                    })));
}

/// What the egg held rises out of it, one gain above another, and lifts its top.
void LeagueEggLayer::playOpentEggAni() {
  // Reads the index and frees the lock in one step, so another egg can be tapped while this one's
  // gains are still rising.
  const int index = std::exchange(breaking_, none);
  const std::vector<LeagueLotteryReward>& results = client().league.leagueEggItems;
  Node* egg = node(eggName(index));
  // The results are looked up by the egg's own index. An egg beyond their end shows no gains and
  // keeps its top in place, but the burst below still plays.
  if (index < std::ssize(results)) {
    const LeagueLotteryReward& found = results[index];
    // top is the lower edge of the next gain. With gains 40 and 50 high, the first is placed at
    // top + 20, and the second at top + 40 + 25.
    float top = egg->y() + egg->height() / 2 + firstRewardGap;
    float lift = topRise;
    float lastHeight = 0;
    for (const Gain& gain :
         {Gain{.type = RewardType::Gold, .amount = found.gold}, Gain{.type = RewardType::Diamond, .amount = found.dia},
          Gain{.type = RewardType::Energy, .amount = found.hp}}) {
      if (gain.amount == 0) continue;
      auto shown = Utility::createGetItem(gain);
      if (!shown) continue;
      shown->setPosition({egg->x(), top + shown->height() / 2});
      shown->setScale(0);
      shown->runAction(act::scaleTo(growSeconds, 1));
      top += shown->height();
      // Adds the height of the gain before this one, so the last gain's height never counts. One
      // gain lifts the egg's top by 80; gains 40 and 50 high lift it by 80 + 40 = 120.
      lift += lastHeight;
      lastHeight = shown->height();
      // The move gives the gain away, so its height has to be read above. Its z of -2 keeps it in
      // front of the burst at -3.
      egg->parent()->addChild(std::move(shown), rewardZ);
    }
    node(eggName(index) + "_up")->runAction(act::moveBy(growSeconds, {0, lift}));
  }
  auto burst = ActionSprite::spriteWithActionFile("ui-bangpai-dan.act", false);
  burst->setPosition(egg->position());
  egg->parent()->addChild(std::move(burst), burstZ)->playAni(PlayMode::Once);
}

// The drums

bool LeagueDrumLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueDrum))) return false;
  onTap("btn_close", &LeagueDrumLayer::handleClose);
  for (int index = 0; index < drumCount; ++index) {
    onTap(drumName(index), [this, index] { handleDrum(index); });
    // A drum that the configuration leaves out shows no price and no reward.
    if (index < std::ssize(g_league_vDrumRepu)) {
      createReward(node(fmt::format("bg{}_reward", index)), g_league_vDrumRepu[index]);
    }
    // The first drum is paid for in gold, the other two in diamonds.
    if (index < std::ssize(g_league_vPriceDrum)) {
      createSpend(node(fmt::format("bg{}_price", index)), g_league_vPriceDrum[index], index != 0);
    }
  }
  Utility::createGoldLayer(this);
  listen(event::refreshLeagueDrum, &LeagueDrumLayer::event_refresh);
  Utility::checkTeach(*this);
  return true;
}

void LeagueDrumLayer::handleClose() { reopenLeagueActivities(*this); }

void LeagueDrumLayer::preload(PreloadList& list) {
  list.addImages({std::string(drumReward), std::string(drumDiamonds), std::string(drumGold)});
  GoldLayer::preload(list);
  // A beat plays on the drum that the player strikes.
  for (int drum = 0; drum < drumCount; ++drum) list.addActionFile(drumBeat(drum));
}

void LeagueDrumLayer::createReward(Node* place, int amount) {
  captionWithIcon(place, "drum_lab_reward", drumReward, amount);
}

void LeagueDrumLayer::createSpend(Node* place, int price, bool isDiamond) {
  captionWithIcon(place, "drum_lab_spend", isDiamond ? drumDiamonds : drumGold, price);
}

/// The server checks the price.
void LeagueDrumLayer::handleDrum(int index) {
  // The refresh event brings no index, so event_refresh relies on this note of the drum that was
  // tapped.
  drum_ = index;
  if (!client().league.leagueInfo.drum) return Utility::showInfoWithKey("league_drum_no_time");
  LeagueRequests::sendLeagueDrum(index);
}

void LeagueDrumLayer::event_refresh() {
  // drum_ starts at -1, so a refresh before any tap plays nothing.
  if (drum_ < 0 || drum_ >= drumCount) return;
  Node* drum = node(drumName(drum_));
  // The still drum makes way for a beating sprite at the same position and z, and returns after
  // 1.35 seconds. That time is fixed and not tied to the sprite's end, so whoever changes
  // drumBeats or the .act files must check drumHiddenSeconds too.
  drum->setVisible(false);
  drum->runAction(act::sequence(act::delay(drumHiddenSeconds), act::show()));
  auto beat = ActionSprite::spriteWithActionFile(drumBeat(drum_), false);
  beat->setPosition(drum->position());
  drum->parent()->addChild(std::move(beat), drum->z())->playAni(PlayMode::Times, drumBeats);
  // The reputation shown comes from the configuration and not from the reply; a drum without an
  // entry there shows none.
  if (drum_ < std::ssize(g_league_vDrumRepu))
    Utility::showGetItem(RewardType::Reputation, g_league_vDrumRepu[drum_], Point{});
}
