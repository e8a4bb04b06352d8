/*
 * Prepares a run: it shows the ride that the server chose with its length and rewards, and sends
 * the requests that change or start it. Each refresh reads the tune anew and passes the server's
 * ride to chooseRide, which redraws the figures, the numbers and the buttons together. The
 * handlers change nothing on screen themselves; they send a request, mostly after a confirmation,
 * and the refreshRiskCall event brings the redraw. Where a card can pay for an action, it is
 * offered before diamonds.
 */
#include "screens/adventure/risk/risk_detail_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "client/player/vip.h"
#include "client/risk/risk.h"
#include "client/risk/risk_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/risk.h"
#include "core/constants/events/adventure.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"

namespace {

constexpr int refreshCard = 10032, summonCard = 10033;
constexpr int boxFontSize = 40;
constexpr float boxGap = 5;
constexpr Color white{255, 255, 255};
constexpr Color minutesColour{52, 13, 0};
/// Each blessing adds this much to the reward, in percent.
constexpr int blessingPercent = 10;

const RiskInfo& run() { return client().risk.riskInfo; }
const TuneCounts& cards() { return client().player.tuneCounts; }

}  // namespace

bool RiskDetailLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::RiskDetail))) return false;
  onTap("btn_close", &RiskDetailLayer::handleClose);
  onTap("btn_bless", &RiskDetailLayer::handleBless);
  onTap("btn_refresh_ride", &RiskDetailLayer::handleRefreshRide, "cleancd_update.wav");
  onTap("btn_call", &RiskDetailLayer::handleCall);
  onTap("btn_risk", &RiskDetailLayer::handleBeginRisk);
  // The starting places must be taken before the first event_refresh, because chooseRide sets one
  // figure bobbing and returns the figures to these points on each refresh.
  for (int ride = 0; ride < riskRides; ++ride) rideStarts_[ride] = node(fmt::format("ride{}", ride))->position();
  // The server draws the ride.
  rides_.bind(*this, Choice::numbered("ride_bg", 0, riskRides), Choice::pictures(chosenRide, otherRide));
  listen(event::refreshRiskCall, &RiskDetailLayer::event_refresh);
  event_refresh();
  Utility::checkTeach(*this);
  return true;
}

// Either the VIP level or a single summoning card is enough.
bool RiskDetailLayer::offersCall() const { return Utility::getVipLevel() >= g_risk_iVipLevelCall || cards().risk2 > 0; }

void RiskDetailLayer::event_refresh() {
  // The tune comes first, since chooseRide reads its tables and the limit of blessings.
  tune_ = readRiskTune();
  chooseRide(run().ride);
}

void RiskDetailLayer::chooseRide(int ride) {
  // The server's ride indexes the tables of five; another shows nothing new.
  if (ride < 0 || ride >= riskRides) return;
  Utility::refreshNodeWithString(node("icon0"),
                                 fmt::format("{} {}", tune_.minutes[ride], word("riskWord.plist", "risk_9")), boxGap,
                                 minutesColour, boxFontSize);
  // Gold grows with the player's level: at level 30 a ride whose entry is 200 shows 6000.
  Utility::refreshNodeWithString(node("icon1"), std::to_string(safeMultiply(Utility::getCurLevel(), tune_.gold[ride])),
                                 boxGap, white, boxFontSize);
  Utility::refreshNodeWithString(node("icon2"), std::to_string(tune_.repute[ride]), boxGap, white, boxFontSize);
  // Three blessings show as 30%.
  Utility::refreshNodeWithString(node("icon3"), fmt::format("{}%", safeMultiply(run().bless, blessingPercent)), boxGap,
                                 white, boxFontSize);
  setEnabled("btn_bless", run().bless < tune_.blessMax);

  rides_.choose(ride);
  for (int i = 0; i < riskRides; ++i) {
    Node* figure = node(fmt::format("ride{}", i));
    figure->stopAllActions();
    // A figure stopped in the middle of its bob would stand a little too high, and the next bob
    // would start from there. Putting it back keeps repeated refreshes from lifting it step by
    // step.
    figure->setPosition(rideStarts_[i]);
    auto* name = node<Sprite>(fmt::format("bg_name{}", i));
    if (i != ride) {
      Utility::setSpriteGrayTexture(name);
      continue;
    }
    Utility::setSpriteNormalTexture(name);
    // Three points up in two seconds and the same way back, so the figure ends each round where it
    // began.
    const Action bob = act::moveBy(2, {0, 3});
    figure->runAction(act::forever(act::sequence(bob, bob.reversed())));
  }
  // The best ride can be neither bettered nor summoned.
  setVisible("btn_call", offersCall() && ride != bestRide);
  setEnabled("btn_refresh_ride", ride != bestRide);
}

void RiskDetailLayer::handleBless() {
  const int blessings = run().bless;
  // The price rises with the blessings already given: with a base of 10 and a step of 5, the third
  // one costs 2 * 5 + 10 = 20.
  const int price = safeAdd(safeMultiply(blessings, tune_.blessStep), tune_.bless);
  const Callback send{*this, [] { RiskRequests::sendRiskBless(); }};
  // A blessing that costs nothing is sent without a prompt.
  if (blessings < tune_.blessMax && price != 0) return Utility::confirmPrice("risk_0", send, price);
  RiskRequests::sendRiskBless();
}

void RiskDetailLayer::handleRefreshRide() {
  const Callback send{*this, [] { RiskRequests::sendRiskExplore(); }};
  if (cards().risk1 > 0) return Utility::showConfirmCallFunUseCard(refreshCard, send);
  // The price rises with each refresh up to a cap. With a base of 10, a step of 5 and a cap of 25,
  // four earlier refreshes would make 30, so 25 is asked.
  const int price = std::min(safeAdd(tune_.refresh, safeMultiply(run().refresh, tune_.refreshStep)), tune_.refreshCap);
  Utility::confirmPrice("risk_1", send, price);
}

void RiskDetailLayer::handleCall() {
  const Callback send{*this, &RiskDetailLayer::sendSummon};
  if (cards().risk2 > 0) return Utility::showConfirmCallFunUseCard(summonCard, send);
  Utility::confirmPrice("risk_2", send, tune_.summon);
}

void RiskDetailLayer::sendSummon() { RiskRequests::sendRiskSummon(); }

void RiskDetailLayer::handleBeginRisk() {
  // The pop-up closes without waiting for the answer to the start.
  RiskRequests::sendRiskStart();
  handleClose();
}
