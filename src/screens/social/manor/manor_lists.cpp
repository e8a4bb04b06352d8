/*
 * Fills three popups from the client's manor state: all manors, the league's holdings, and the
 * defenders of one manor. Each connects its listeners, sends its request, and draws when the
 * answer's event arrives. The two lists share their row and paging helpers and are rebuilt whole
 * for every answer or further page, the latter without asking the server again. The league's popup
 * also sums its finished holdings every second into totals_, which decides whether the reward can
 * be collected and is what the collected reward is shown from.
 */
#include "screens/social/manor/manor_lists.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/global_event.h"
#include "client/client.h"
#include "client/manor/manor.h"
#include "client/manor/manor_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/manor_table.h"
#include "core/config/system.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/game_time.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/rewards.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr int pageSize = 10, defendersShown = 3;
// The same number as `monsters` among the holders in manor_layer.cpp; both are compared with
// manorInfo.type.
constexpr int heldByMonsters = 1;
constexpr Color timesColor{149, 118, 71}, holderColor{90, 35, 8};

/// The label of the manor type's reward, and what it pays; the index is the type less 1.
struct RewardOfType {
  const char* label;
  RewardType kind;
};
// The order is that of the manor types and must match totals_, which is indexed the same way: type
// 3 is at index 2, "lab_star1". It must also keep as many entries as the league's popup has
// manorTypes.
const std::array<RewardOfType, 7> rewardsByType{{{"lab_gold", RewardType::Gold},
                                                 {"lab_repu", RewardType::Reputation},
                                                 {"lab_star1", starOfGrade(1)},
                                                 {"lab_star2", starOfGrade(2)},
                                                 {"lab_star3", starOfGrade(3)},
                                                 {"lab_star4", starOfGrade(4)},
                                                 {"lab_oupon", RewardType::Coupon}}};

std::string leagueWord(std::string_view key) { return word("leagueWord.plist", key); }

// Keeps the seconds together with the time they were received, so that what is left can be worked
// out at any later moment.
Countdown heldTime(const ManorOccupyInfo& holding) { return {.seconds = holding.time, .recvTime = holding.recvTime}; }

/// What is left of the league's holding of that manor: nothing once it is over, or gone.
Countdown heldFor(int manorId) {
  // Looked up by id at each call, because an answer may replace the holdings while a row is still
  // counting.
  const ManorOccupyInfo* holding = findBy(client().manor.leagueOccupied, &ManorOccupyInfo::id, manorId);
  return holding ? heldTime(*holding) : Countdown{};
}

/// A row of both lists: the manor's id, its kind and its daily reward.
UILayer* addManorRow(PagedScrollLayer& list, const ManorData& manor) {
  UILayer* row = list.addRow(routeTable().layoutOf(LayoutId::ManorRow));
  // The row lets touches through, so that the list under it can still be dragged.
  row->setSwallowTouches(false);
  row->setText("lab_id", manor.id);
  row->setText("lab_type", leagueWord(fmt::format("manor_type{}", manor.type)));
  row->setText("lab_reward", word("leagueWord.plist", fmt::format("manor_reward{}", manor.type), manor.value));
  return row;
}

/// Empties the list for the rows of every page shown so far, which are drawn anew on every answer and on every pull at
/// its end, so that an answer heard twice shows its rows once. A pull at the end asks for `more`.
int emptyForPages(PagedScrollLayer& list, int pages, int count, std::function<void()> more) {
  // Returns how many entries to draw from the start: of 13 entries, one page gives 10 and two
  // pages give min(20, 13) = 13. With no entries it gives 0 and the list stays empty.
  list.removeAllSubNode(false);
  list.setMoveDownBorderCallBack(std::move(more));
  return std::min(pages * pageSize, count);
}

}  // namespace

// Every manor

bool ManorAllLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ManorAll))) return false;
  onTap("btn_close", &UILayer::handleClose);
  list_ = addListOver(node("scroll_bg"));
  // Connected before the request goes out, so that its answer is heard.
  listen(event::manorAll, &ManorAllLayer::event_manor_all);
  ManorRequests::sendManorManorInfo();
  Utility::checkTeach(*this);
  return true;
}

void ManorAllLayer::event_manor_all() {
  // The rows come from the configured table and only their holders from the answer, so a manor
  // that nobody holds is listed too.
  const std::vector<ManorData>& manors = DataBase::manorTable();
  const int end = emptyForPages(*list_, page_, std::ssize(manors), [this] { handleGetMoreManor(); });
  for (int index = 0; index < end; ++index) createOneManor(manors[index]);
}

const ManorOccupyInfo* ManorAllLayer::getManorOccupyInfo(int id) const {
  // Null when nobody holds the manor. The pointer leads into the model's own list, so it is for
  // immediate use and must not be kept until another answer.
  return findBy(client().manor.allOccupied, &ManorOccupyInfo::id, id);
}

void ManorAllLayer::createOneManor(const ManorData& manor) {
  UILayer* row = addManorRow(*list_, manor);
  const ManorOccupyInfo* holder = getManorOccupyInfo(manor.id);
  row->setText("lab_league", holder ? holder->leaname : leagueWord("manor_league_name_default"));
  row->setText("lab_name", holder ? holder->uname : leagueWord("manor_user_name_default"));
}

void ManorAllLayer::handleGetMoreManor() {
  // With 23 manors the third page is the last: 3 * 10 is not below 23, so a further pull changes
  // nothing. Without this, page_ would grow with each pull.
  if (page_ * pageSize >= std::ssize(DataBase::manorTable())) return;
  ++page_;
  event_manor_all();
}

// The league's holdings

bool ManorLeagueLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ManorLeague))) return false;
  onTap("btn_close", &UILayer::handleClose);
  list_ = addListOver(node("scroll_bg"));
  onTap("btn_getreward", &ManorLeagueLayer::handleGetReward);
  // Stays disabled until run finds something to collect.
  setEnabled("btn_getreward", false);
  setText("lab_reward_rule", word("leagueWord.plist", "manor_reward_rule", client().manor.manorStart));
  listen(event::manorLeagueList, &ManorLeagueLayer::event_manor_league);
  listen(event::manorLeagueGetReward, &ManorLeagueLayer::event_league_getreward);
  ManorRequests::sendManorLeaInfo();
  // The totals change with time alone, without any answer, hence the timer; the direct call fills
  // the labels without waiting for its first second.
  every("run", 1, [this] { run(); });
  run();
  Utility::checkTeach(*this);
  return true;
}

void ManorLeagueLayer::showTimes() {
  const ManorState& state = client().manor;
  setText("lab_getreward_times", fmt::format("{}/{}", state.leagueManorNum, state.leagueManorMax));
  node<Label>("lab_getreward_times")->setColor(timesColor);
}

void ManorLeagueLayer::event_manor_league() {
  const std::vector<ManorOccupyInfo>& holdings = client().manor.leagueOccupied;
  const int end = emptyForPages(*list_, page_, std::ssize(holdings), [this] { handleGetMoreManor(); });
  for (int index = 0; index < end; ++index) createOneManor(holdings[index]);
  showTimes();
  // Sums the new holdings at once, so the totals do not lag behind the rows until the next second.
  run();
}

void ManorLeagueLayer::createOneManor(const ManorOccupyInfo& holding) {
  // A holding of a manor that the configuration does not know has nothing to show.
  const std::optional<ManorData> manor = DataBase::getManorDate(holding.id);
  if (!manor) return;
  UILayer* row = addManorRow(*list_, *manor);
  row->setText("lab_name", holding.uname);
  // The label that names the league in the other list counts down here. The function keeps a copy
  // of the id and not the holding, which a later answer may replace while the row lives; a holding
  // that is gone reads as finished.
  ticking::countdownWritten(
      *row->node<Label>("lab_league"), [id = holding.id] { return heldFor(id); },
      [](Label& shown, int left) {
        shown.setText(left > 0 ? Utility::getLeftTimeString(left) : leagueWord("manor_deployed"));
      });
}

void ManorLeagueLayer::handleGetMoreManor() {
  // Measured against the holdings as they are now, since their number can differ from one answer
  // to the next.
  if (page_ * pageSize >= std::ssize(client().manor.leagueOccupied)) return;
  ++page_;
  event_manor_league();
}

void ManorLeagueLayer::handleGetReward() { ManorRequests::sendManorGetReward(); }

/// A holding counts once its time is over, so the totals are summed again every second.
void ManorLeagueLayer::run() {
  const ManorState& state = client().manor;
  // Emptied first, as the whole sum is made again each time. Finished manors of type 1 worth 500
  // and 300 make totals_[0] 800; a third worth 200 with 40 seconds left is passed over, and brings
  // it to 1000 once its time is up.
  totals_.fill(0);
  for (const ManorOccupyInfo& holding : state.leagueOccupied) {
    if (heldTime(holding).left() > 0) continue;
    const std::optional<ManorData> manor = DataBase::getManorDate(holding.id);
    // The type becomes an index into totals_, so one outside 1 to 7 has to be skipped.
    if (!manor || manor->type < 1 || manor->type > manorTypes) continue;
    totals_[manor->type - 1] = safeAdd(totals_[manor->type - 1], manor->value);
  }
  for (int type = 0; type < manorTypes; ++type) setText(rewardsByType[type].label, totals_[type]);
  if (state.leagueManorRec) setText("lab_getreward", word("btnWord.plist", "btn_get2"));

  const bool anyDue = std::ranges::any_of(totals_, [](int total) { return total > 0; });
  const bool open = Utility::getCurrentServerHour(g_server_timezone) >= state.manorStart;
  // Three things must hold: the reward is not yet collected, at least one total is above 0, and
  // the server's hour has reached manorStart. With a manorStart of 20 the button is still disabled
  // at 19:59, where the hour is 19.
  setEnabled("btn_getreward", !state.leagueManorRec && anyDue && open);
}

void ManorLeagueLayer::event_league_getreward() {
  showTimes();
  // Gold first, then reputation, the stars and the coupons: the order of the types.
  int shown = 0;
  // Shows the totals as run last summed them, which is why run is called only after this loop.
  for (int type = 0; type < manorTypes; ++type) {
    if (totals_[type] <= 0) continue;
    // The index counts only the kinds that pay, so those without a total leave no gap: with gold
    // and the second star alone, they get 0 and 1.
    Utility::showGetItem({.type = rewardsByType[type].kind, .amount = totals_[type]}, {.index = shown++});
  }
  run();
}

// The defenders

bool ManorUserListLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ManorUserList))) return false;
  onTap("btn_close", &UILayer::handleClose);
  listen(event::manorLeagueUserList, &ManorUserListLayer::event_userlist);
  // The details open from this event; handleCheck only sends a request and opens nothing itself.
  listen(event::showRoleInfo2, [] { GlobalEvent::showRoleInfo2Layer(nullptr); });
  ManorRequests::sendManorUserList();
  Utility::checkTeach(*this);
  return true;
}

void ManorUserListLayer::event_userlist() {
  const ManorUserList& holders = client().manor.manorUserList;
  // An empty name means that there is no such holder to tell, and the default words stand in.
  setText("lab_defend_league", holders.leaname.empty() ? leagueWord("manor_league_name_default") : holders.leaname);
  setText("lab_defend_user", holders.uname.empty() ? leagueWord("manor_user_name_default") : holders.uname);
  node<Label>("lab_defend_league")->setColor(holderColor);
  node<Label>("lab_defend_user")->setColor(holderColor);
  const int shown = std::min<int>(defendersShown, std::ssize(holders.users));
  for (int index = 0; index < shown; ++index) {
    // The icons count from 1: the defender at index 0 goes into "icon1".
    Node* holder = node(fmt::format("icon{}", index + 1));
    holder->removeAllChildren();
    Owned<Sprite> head = Utility::createCoatHeadIconWithDesCoatId(holders.users[index].icon);
    // Fits the head to the height of its place: a head 120 high in a place 60 high is scaled by
    // 0.5.
    head->setScale(holder->height() / head->height());
    Utility::addChildInCenterPos(holder, std::move(head));
    // Keeps the index and not the defender, so that handleCheck reads the list as it is when
    // tapped.
    onTap(holder, [this, index] { handleCheck(index); });
  }
}

void ManorUserListLayer::handleCheck(int index) {
  const ManorUserList& holders = client().manor.manorUserList;
  // The list may have become shorter since the icon was connected.
  if (index >= std::ssize(holders.users)) return;
  // A monster is asked for by its own id, a player's defender by the holder's uid and its position
  // in the list.
  if (client().manor.manorInfo.type == heldByMonsters) {
    return ManorRequests::sendManorMonsterInfo(holders.users[index].id);
  }
  ManorRequests::sendManorUserInfo(holders.uid, index);
}
