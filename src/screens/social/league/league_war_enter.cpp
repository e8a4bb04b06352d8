/*
 * Runs the screen for entering the league war and the popup with its rules. Taps on the apply and
 * previous-race buttons send requests, and the bracket or line-up opens once the matching event
 * arrives. The openNewleague switch decides what the apply button means: under the older rules it
 * signs up, under the newer ones it signs up first and leads to the line-up afterwards. Both
 * screens wrap the same rule text.
 */
#include "screens/social/league/league_war_enter.h"

#include <vector>

#include "client/client.h"
#include "client/league/league.h"
#include "client/league/league_requests.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/league.h"
#include "core/constants/events/social.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/words.h"
#include "screens/social/league/league_positions.h"
#include "screens/social/league/league_return.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

// Tiers are indexed 0 to 3; index 0 appears in the rules just for its reputation.
constexpr int tiers = 4;

/// The rules wrapped to the width of the node, on a list that scrolls over it.
void showRules(UILayer& screen, std::string_view place) {
  Node* area = screen.node(place);
  addListOver(area)->addSubNode(Utility::createWord(leagueWarRuleText(), {area->width(), 0}, engine::TextAlign::left,
                                                    font::plain, piece::textSize, engine::color::white));
}

const LeagueTourInfo& war() { return client().league.leagueTourInfo; }

}  // namespace

std::string leagueWarRuleText() {
  // A tier that the configuration leaves out reads 0.
  const auto of = [](const std::vector<int>& list, int tier) {
    const int* amount = findAt(list, tier);
    return amount ? *amount : 0;
  };
  std::vector<int> numbers;
  // The newer rules reward the first tier's reputation too.
  if (client().systemBuff.openNewleague) numbers.push_back(of(g_league_vRepu, 0));
  // Tiers 1 to 3 give reputation, gold and coupons in turn, so the text gets 9 numbers, or 10 with
  // the newer rules' extra one in front. The order has to match the marks in the rule text.
  for (int tier = 1; tier < tiers; ++tier) {
    numbers.push_back(of(g_league_vRepu, tier));
    numbers.push_back(of(g_league_vGold, tier));
    numbers.push_back(of(g_league_vCoup, tier));
  }
  return fillMarks(word("leagueWord.plist", "rule"), numbers);
}

bool LeagueWarEnter::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueWarEnter))) return false;
  onTap("btn_close", &LeagueWarEnter::handleClose);
  onTap("btn_apply", &LeagueWarEnter::handleApply);
  // Draws the button from the info already held; the listener below redraws it when newer info
  // comes.
  event_refreshApply();
  onTap("btn_prerace", &LeagueWarEnter::handlePreRace);
  // In season 1 there is no earlier bracket to show.
  setEnabled("btn_prerace", war().season > 1, false);
  Utility::createLeagueRaceNum(node("race_bg"), war().season);
  onTap("btn_league_weekly", &LeagueWarEnter::handleWeeklyRank);
  showRules(*this, "layer_rule");
  listen(event::refreshLeagueTourTable, &LeagueWarEnter::enterRace);
  listen(event::refreshLeagueTourInfo, &LeagueWarEnter::event_refreshApply);
  listen(event::initLeagueEmbattle, &LeagueWarEnter::enterEmbattle);
  Utility::checkTeach(*this);
  return true;
}

void LeagueWarEnter::handleClose() { reopenLeagueActivities(*this); }

void LeagueWarEnter::event_refreshApply() {
  if (client().systemBuff.openNewleague) {
    // Until the league has signed up, the button keeps its look and stays a sign-up button;
    // handleApply does the refusing.
    if (!war().issign) return;
    setText("lab_apply",
            word("btnWord.plist", leaguePositions::mayEditLineUp() ? "btn_edit_lineup" : "btn_check_lineup"));
    return;
  }
  setEnabled("btn_apply", war().cansign && !war().issign);
  if (war().issign) setText("lab_apply", word("btnWord.plist", "btn_tour_apply - 2"));
}

void LeagueWarEnter::handleApply() {
  // This comes before the post and level checks, so an ordinary member of a signed-up league can
  // still open the line-up.
  if (client().systemBuff.openNewleague && war().issign) return LeagueRequests::sendLeagueGetEmbattle();
  if (client().league.leagueInfo.pos == LeaguePost::Member) {
    return Utility::showWarning(word("warningWord.plist", "league_war_apply_limit"));
  }
  if (client().league.league.lv < g_league_iReqLeaLvWar) {
    return Utility::showWarning(word("warningWord.plist", "league_war_lv_limit", g_league_iReqLeaLvWar));
  }
  LeagueRequests::sendLeagueSignTour();
}

void LeagueWarEnter::handlePreRace() { LeagueRequests::sendLeagueGetLastTour(); }

void LeagueWarEnter::handleWeeklyRank() { openPopupOver(*this, LayerId::LeagueWeeklyRank, PopupOpenStyle::Pop); }

// The bracket takes this screen's place, and when it closes outside a running season it opens this
// screen anew.
void LeagueWarEnter::enterRace() { openPopupInsteadOf(*this, LayerId::LeagueWarRace); }

void LeagueWarEnter::enterEmbattle() { openPopupOver(*this, LayerId::LeagueEmbattle, PopupOpenStyle::Pop); }

bool LeagueRaceRule::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueRaceRule))) return false;
  // Uses the plain close, since the bracket is still open beneath and the activities need not be
  // reopened.
  onTap("btn_close", &UILayer::handleClose);
  setText("lab_title", word("tourWord.plist", "rule_title"));
  showRules(*this, "layer_scroll_bg");
  Utility::checkTeach(*this);
  return true;
}
