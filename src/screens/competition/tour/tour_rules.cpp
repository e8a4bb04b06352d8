/*
 * Builds the rules texts of the tournaments and shows them on a scrolling list. Each init()
 * reports its event, picks the words for its type or tab and leaves the layout to showRules(); the
 * teaching check runs last, once the nodes exist.
 */
#include "screens/competition/tour/tour_rules.h"

#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/tour.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/words.h"
#include "screens/competition/tour/tour_kind.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

std::string tourRuleText(int type) {
  // A place that the server has not priced reads 0.
  const auto of = [](const std::vector<int>& list, int place) {
    const int* amount = findAt(list, place);
    return amount ? *amount : 0;
  };
  const std::vector<int>& coupon = g_tour_iCoupon;
  const std::vector<int>& repu = g_tour_iRepu;
  // Place 0 has coupons but no reputation, so nine numbers follow. Their order has to suit the
  // placeholders of both "rule" and "rule3".
  return word("tourWord.plist", type == teamTour ? "rule3" : "rule", of(coupon, 0), of(coupon, 1), of(repu, 1),
              of(coupon, 2), of(repu, 2), of(coupon, 3), of(repu, 3), of(coupon, 4), of(repu, 4));
}

bool TourRaceRule::init() {
  Middle::setFlurryEvent("click_tour_rule");
  if (!showRules(LayerId::TourRaceRule, tourRuleText(client().tour.tourType))) return false;
  Utility::checkTeach(*this);
  return true;
}

bool TourServerRaceRule::init() {
  Middle::setFlurryEvent("click_tour_server_rule");
  if (!showRules(LayerId::TourServerRaceRule, word("tourServerWord.plist", tab_ == 2 ? "rule_team" : "rule"))) {
    return false;
  }
  Utility::checkTeach(*this);
  return true;
}

// Returns false before touching a node if the layout does not load, and both callers then fail
// their own init().
bool TourRaceRule::showRules(LayerId layout, const std::string& text) {
  if (!initLayerWithMapFile(routeTable().layoutOf(layout))) return false;
  onTap("btn_close", &UILayer::handleClose);
  setText("lab_title", word("tourWord.plist", "rule_title"));
  Node* place = node("layer_scroll_bg");
  // The text wraps at the width of the list, and the height of 0 sets no limit to it.
  addListOver(place)->addSubNode(Utility::createWord(text, {place->width(), 0}, engine::TextAlign::left, font::plain,
                                                     piece::textSize, engine::color::white));
  return true;
}
