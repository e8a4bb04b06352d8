/*
 * Shows leagues in two lists, one for the ranking and one for search results, and lets a player
 * without a league apply to them. Requests go out through LeagueRequests, and the lists are drawn
 * from client().league when a refresh event arrives. Row i of a list stands for entry i of its
 * vector, and the row's buttons keep only that index, which shownLeagues() resolves by the open
 * tab. The card at the end is a separate popup that is handed one league and sends no request.
 */
#include "screens/social/league/league_rank_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/league/league_requests.h"
#include "client/player/player_queries.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/league.h"
#include "core/constants/events/social.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/league/rank_cell.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/text/color_words.h"
#include "ui/text/edit_box_over.h"
#include "widgets/badges.h"
#include "widgets/gold_layer.h"

namespace {

constexpr Color rowColor{252, 173, 42}, cardColor{155, 67, 3};
constexpr float rankDigitScale = 0.8f;
constexpr std::string_view levelBadge = "jingjichang/lv.png";
constexpr int rowFontSize = 20, cardFontSize = 20, cardMargin = 10;
constexpr int searchHeight = 61, searchLimit = 100;

const LeagueState& state() { return client().league; }
// An id below 1 means that the player is in no league.
bool hasLeague() { return client().getMyLeagueId() >= 1; }

void showCentred(UILayer& row, std::string_view label, std::string_view text) {
  Node* place = row.node(label);
  Utility::addChildInCenterPos(place, Label::create(text, "Helvetica", rowFontSize))->setColor(rowColor);
}

}  // namespace

bool LeagueRankLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueRank))) return false;
  // Both lists are made before the tabs, since showing either tab sets the visibility of both.
  rankList_ = addListOver(node("layer_rank_bg"));
  searchList_ = addListOver(node("layer_search_bg"));
  searchBox_ = addEditBoxOver(node("input_bg"), {.background = "talk/input_bg.png",
                                                 .hint = word("leagueWord.plist", "label_league_search"),
                                                 .height = searchHeight,
                                                 .maxCharacters = searchLimit});

  onTap("btn_close", &LeagueRankLayer::handleClose);
  onTap("btn_search", &LeagueRankLayer::handleSearch);
  onTap("btn_league_create", &LeagueRankLayer::handleLeagueCreate);
  onTap("btn_league_mine", &LeagueRankLayer::handleLeagueMine);
  const PressLook look{ActionCallFun::selectedCallFunInFriend, ActionCallFun::unselectedCallFunInFriend};
  addTab("btn_league_rank", look, [this] { showLeagueRank(); });
  addTab("btn_league_search", look, [this] { showleagueSearch(); });
  selectedInTouchGroup("btn_league_rank");
  Utility::createGoldLayer(this);

  if (!hasLeague()) LeagueRequests::sendLeagueGetMyApp();
  listen(event::refreshLeagueList, &LeagueRankLayer::event_refreshlist);
  listen(event::refreshLeagueSearch, &LeagueRankLayer::event_refreshsearch);
  listen(event::refreshLeagueReque, &LeagueRankLayer::event_refreshApp);
  // Asked for only once event_refreshlist is listening, so that the answer has something to draw
  // it.
  LeagueRequests::sendLeagueGetRank(LeagueRequests::firstRank);
  showLeagueRank();
  Utility::checkTeach(*this);
  return true;
}

void LeagueRankLayer::handleClose() { openScene(SceneId::Home); }

// Switching tabs hides a list without emptying it, so its rows are still there on return. tab_ has
// to change together with the lists, or a tap on a row would look up its index in the other
// vector.
void LeagueRankLayer::showLeagueRank() {
  tab_ = Tab::Rank;
  rankList_->setVisible(true);
  searchList_->setVisible(false);
  setVisible("layer_league_search", false);
  setVisible("btn_league_create", !hasLeague());
  setVisible("btn_league_mine", hasLeague());
}

void LeagueRankLayer::showleagueSearch() {
  tab_ = Tab::Search;
  rankList_->setVisible(false);
  searchList_->setVisible(true);
  setVisible("layer_league_search", true);
}

// The reference is to the client's own vector and not to a copy, so callers check their index
// against its present size.
const std::vector<LeagueCache>& LeagueRankLayer::shownLeagues() const {
  return tab_ == Tab::Rank ? state().leagueRankCache : state().leagueSearchResult;
}

/// The server decides how many leagues make a page; the next one starts after the lowest rank received.
void LeagueRankLayer::handleGetMoreLeague() {
  const std::vector<LeagueCache>& received = state().leagueRankCache;
  // The lowest place has the largest number: with ranks 1 to 20 received, the request starts at
  // 21.
  const auto lowest = std::ranges::max_element(received, {}, &LeagueCache::rank);
  LeagueRequests::sendLeagueGetRank((lowest == received.end() ? 1 : lowest->rank) + 1);
}

void LeagueRankLayer::handleSearch() {
  // An empty box sends nothing, and the results of the last search stay as they are.
  if (!searchBox_ || searchBox_->text().empty()) return;
  LeagueRequests::sendLeagueSearch(searchBox_->text());
}

void LeagueRankLayer::handleLeagueCreate() {
  // The required level itself is enough: if it is 20, level 19 gets the warning and level 20 the
  // popup.
  if (Utility::getCurLevel() < g_league_iReqLevel) {
    return Utility::showWarning(word("warningWord.plist", "league_lv_limit", g_league_iReqLevel));
  }
  openPopupOver(*this, LayerId::LeagueCreate, PopupOpenStyle::Dim);
}

void LeagueRankLayer::handleLeagueMine() {
  openPopupInsteadOf(*this, LayerId::League, PopupOpenStyle::Plain, LeagueTab::Members);
}

// Rows

/// The rows are those of every page received, where the list was: a page may have taken the places of others.
/// A page of new ranks adds its rows after the ones shown, which stay where the player pulled them; a page that took
/// the places of ranks received before draws the list again.
void LeagueRankLayer::event_refreshlist() {
  const std::vector<LeagueCache>& leagues = state().leagueRankCache;
  const int shown = rankList_->getSubNodeCount();
  // The number of leagues held before this page, if the whole page is new. With 20 rows shown, 40
  // leagues held and a page of 20, it is 20, equal to the rows, and rows 20 to 39 are added. If
  // the page replaced the 20 already held, it is 0, which differs from the 20 rows, and the list
  // is drawn again.
  const int firstNew = static_cast<int>(std::ssize(leagues) - std::ssize(state().leagueRankPage));
  // The test for zero is needed beside the other: on the first page both numbers are 0, and the
  // callback that fetches more still has to be set.
  if (shown == 0 || shown != firstNew) {
    rankList_->removeAllSubNode(false);
    rankList_->setMoveDownBorderCallBack([this] { handleGetMoreLeague(); });
  }
  // Begins at the count of rows now present, so the same loop appends a page or fills a cleared
  // list.
  for (int index = rankList_->getSubNodeCount(); index < std::ssize(leagues); ++index) {
    createItem(*rankList_, leagues[index], index);
  }
}

void LeagueRankLayer::event_refreshsearch() {
  // Search results have no pages, so each answer is drawn from the start.
  searchList_->removeAllSubNode(true);
  const std::vector<LeagueCache>& found = state().leagueSearchResult;
  for (int index = 0; index < std::ssize(found); ++index) createItem(*searchList_, found[index], index);
}

void LeagueRankLayer::event_refreshApp() {
  // Both lists are gone through, since a league may have a row in each. The loop stops at the
  // shorter of rows and vector, because the two can differ in length until the list itself is
  // refreshed.
  const auto refresh = [this](ScrollList& list, const std::vector<LeagueCache>& leagues) {
    for (int index = 0; index < std::min<int>(list.getSubNodeCount(), std::ssize(leagues)); ++index) {
      if (auto* row = dynamic_cast<UILayer*>(list.getSubNodeByIndex(index))) {
        setLeagueAppFlag(leagues[index].id, *row, index);
      }
    }
  };
  refresh(*rankList_, state().leagueRankCache);
  refresh(*searchList_, state().leagueSearchResult);
}

void LeagueRankLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::LeagueRankRow));
  list.addImages({std::string(levelBadge)});
  preloadRankCells(list);
}

// The index must be both the row's place in the list and the league's place in its vector, because
// the row's buttons pass it back when tapped.
UILayer* LeagueRankLayer::createItem(ScrollList& list, const LeagueCache& league, int index) {
  UILayer* row = list.addRow(routeTable().layoutOf(LayoutId::LeagueRankRow));
  row->setSwallowTouches(false);
  showRankCell(row->node("lab_rank"), league.rank, rankDigitScale);
  showCentred(*row, "lab_name", league.name);
  showCentred(*row, "lab_master", league.mname);
  showCentred(*row, "lab_members", fmt::format("{}/{}", league.cur, league.max));
  Node* level = row->node("lab_level");
  auto badge = Utility::createIconWithNum(Utility::getImagePath(levelBadge), league.level, rowColor, rowFontSize);
  // Set at the left edge, half way up, before the move hands the badge over to its parent.
  badge->setPosition({0, level->height() / 2});
  level->addChild(std::move(badge));
  setLeagueAppFlag(league.id, *row, index);
  return row;
}

/// A player in a league applies nowhere; the others see, for each league, whether they have applied to it.
void LeagueRankLayer::setLeagueAppFlag(int leagueId, UILayer& row, int index) {
  const std::vector<int>& applied = state().myLeagueApplications;
  // With applications to leagues 12 and 30, the row of 12 shows the applying label and a button to
  // withdraw, while the row of 15 shows the apply button. Inside a league neither appears, and an
  // id of 0 never gets the apply button.
  const bool applying = !hasLeague() && std::ranges::find(applied, leagueId) != applied.end();
  row.setVisible("btn_apply", !hasLeague() && leagueId != 0 && !applying);
  row.setVisible("lab_applying", applying);
  row.setText("lab_check", word("btnWord.plist", applying ? "btn_repeal" : "btn_check"));
  // One button has two tasks, so it is bound again on each refresh, in step with the word just
  // written on it. The apply button is hidden while an application stands and needs no handler
  // then.
  if (applying) {
    row.onTap("btn_check", [this, index] { handleCancelApply(index); });
  } else {
    row.onTap("btn_check", [this, index] { handleCheckLeague(index); });
    row.onTap("btn_apply", [this, index] { handleApplyLeague(index); });
  }
}

void LeagueRankLayer::handleCheckLeague(int index) {
  const std::vector<LeagueCache>& leagues = shownLeagues();
  // The index was fixed when the row was drawn, and the vector may have changed since.
  if (index < 0 || index >= std::ssize(leagues)) return;
  // The card keeps its own copy of the league, so a later refresh of the list does not alter what
  // it shows.
  openPopupOver(*this, LayerId::LeagueShowInfo, PopupOpenStyle::Pop, leagues[index]);
}

void LeagueRankLayer::handleApplyLeague(int index) {
  // Counts applications to all leagues together: with a limit of 3 and 3 standing, the player gets
  // a notice and no request is sent.
  if (std::ssize(state().myLeagueApplications) >= g_league_iMaxApp) {
    return Utility::showInfo(word("infoWord.plist", "league_maxapp", g_league_iMaxApp));
  }
  const std::vector<LeagueCache>& leagues = shownLeagues();
  if (index >= 0 && index < std::ssize(leagues)) LeagueRequests::sendLeagueApply(leagues[index].id);
}

// Only sends the request; the row turns back to its apply state when event_refreshApp finds the id
// gone from the applications.
void LeagueRankLayer::handleCancelApply(int index) {
  const std::vector<LeagueCache>& leagues = shownLeagues();
  if (index >= 0 && index < std::ssize(leagues)) LeagueRequests::sendLeagueCancelApply(leagues[index].id);
}

// The card

bool LeagueShowinfoLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueShowInfo))) return false;
  onTap("btn_close", &LeagueShowinfoLayer::handleClose);
  const auto show = [this](std::string_view label, const std::string& text) {
    Utility::refreshNodeWithString(node(label), text, cardMargin, engine::color::black, cardFontSize);
  };
  show("lab_name", league_.name);
  show("lab_master", league_.mname);
  show("lab_level", std::to_string(league_.level));
  show("lab_count", fmt::format("{}/{}", league_.cur, league_.max));
  show("lab_rank", std::to_string(league_.rank));

  ScrollList* intro = addListOver(node("lab_content"));
  const std::string text = fmt::format("{}: {}", word("leagueWord.plist", "label_league_introduce"), league_.intro);
  // The label takes the list's width so that a long introduction wraps inside it, and the list can
  // scroll what does not fit.
  auto shown = Label::create(text, "Helvetica", cardFontSize, {intro->width(), 0});
  shown->setColor(cardColor);
  intro->addSubNode(std::move(shown));
  Utility::checkTeach(*this);
  return true;
}
