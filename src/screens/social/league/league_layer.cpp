/*
 * Runs the league scene: a card of the league's own facts, and tabs for activities, science,
 * members and applications. The data lives in the client's league state; init asks for it, and
 * each refresh event redraws its part from there. Lists on a hidden tab are only marked stale and
 * are rebuilt when the tab is shown. The first league info also starts the activities list and,
 * for those who may judge them, the request for applications. Members and applicants share one
 * pop-up menu, which closes before another opens or the tab changes.
 */
#include "screens/social/league/league_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/global_event.h"
#include "client/client.h"
#include "client/friends/friends_requests.h"
#include "client/league/league_requests.h"
#include "client/mail/mail.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/league.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "core/store/flags.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/league/league_positions.h"
#include "screens/social/league/member_menu.h"
#include "ui/action/tab_looks.h"
#include "ui/list/clip_layer.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/screen/staged_build.h"
#include "ui/text/color_words.h"
#include "widgets/badges.h"

namespace {

constexpr std::string_view noticeColor = "#FFEFCF";
constexpr int noticeFontSize = 20, tipFontSize = 18;
constexpr float tipSeconds = 20;
constexpr Point tipStart{10, 0};
constexpr int activityMargin = 20;
/// The count of applications on the tab, beside its caption.
constexpr int badgeTag = 7;
/// About what the members' window shows.
constexpr int memberRowsAFrame = 8;

/// The tab buttons, by tab.
constexpr std::array tabButtons{"btn_activities", "btn_science", "btn_member", "btn_verify"};
// Tabs count from 1 and the array from 0, so value 1 gives btn_activities and value 4 btn_verify.
// at() throws for a value outside 1 to 4, which is why setCurTab first turns such a tab into
// Members.
std::string_view tabButton(LeagueTab tab) { return tabButtons.at(static_cast<int>(tab) - 1); }

const LeagueState& state() { return client().league; }
LeaguePost ownPost() { return state().leagueInfo.pos; }

std::string leagueWord(std::string_view key) { return word("leagueWord.plist", key); }

/// An entry of the activities tab.
struct Activity {
  int type;
  // A reference, because the table of activities is built once, on first use: through it each
  // check reads the configuration's present value and not the one from that moment.
  const int& requiredLevel;
  // enterActivity opens this directly, except for the war, which has to ask the server first.
  LayerId screen;
  /// The drum and the egg open whatever the league's level, and show their own refusal.
  bool checksLevel;
};

/// The types of the activities, which name their pictures and words.
enum Type { drum = 0, egg = 1, war = 2, refine = 3, spring = 4, coastDefence = 5, manor = 6 };

// Must stay one above the highest type. It sizes the table in activity() and bounds the pictures
// that preload lists.
constexpr int activityTypes = 7;

// The pictures count from 1: the drum, type 0, uses huodong-1.png, and the manor, type 6, uses
// huodong-7.png.
std::string activityPicture(int type) { return fmt::format("huodong-{}.png", type + 1); }

const Activity& activity(int type) {
  // Entries are found by their place, so they must stay in the order of the enum.
  static const std::array<Activity, activityTypes> activities{{
      {drum, g_league_iReqLeaLvDrum, LayerId::LeagueDrum, false},
      {egg, g_league_iReqLeaLvEgg, LayerId::LeagueEgg, false},
      {war, g_league_iReqLeaLvWar, LayerId::LeagueWarEnter, false},
      {refine, g_league_iReqLeaLvRefine, LayerId::LeagueRefine, true},
      {spring, g_league_iReqLeaLvPring, LayerId::LeagueSpring, true},
      {coastDefence, g_league_iReqLeaLvDefCoast, LayerId::DefCoast, true},
      {manor, g_league_iReqLeaLvManor, LayerId::Manor, true},
  }};
  return activities.at(type);
}

/// The war's entry shows the level that signing up needs, but is open from level 1.
bool isAvailable(const Activity& entry) {
  const int level = state().league.lv;
  // If both the war and the refinery required level 3, a league at level 1 would see the war in
  // colour and the refinery in grey.
  return entry.type == war ? level >= 1 : level >= entry.requiredLevel;
}

}  // namespace

void LeagueLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::LeagueMemberRow));
  list.addLayout(routeTable().layoutOf(LayoutId::LeagueActivityEnter));
  std::vector<std::string> pictures{std::string(ActionCallFun::selectedFriendTab),
                                    std::string(ActionCallFun::unselectedFriendTab)};
  for (int type = 0; type < activityTypes; ++type) pictures.push_back(activityPicture(type));
  list.addImages(pictures);
  Utility::preloadAlerts(list);
}

bool LeagueLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::League))) return false;
  Node* backdrop = node("layer_bg");
  // A backdrop 800 wide on a screen 1200 wide is scaled by 1.5, so that it spans the whole width.
  backdrop->setScaleX(safeRatio(Utility::getScreenWidth(), backdrop->width()));

  members_ = addListOver(node("layer_member_bg"));
  // "league_main.map", of the older rules, has no notice.
  if (Node* noticeBg = find("notice_bg")) notice_ = addListOver(noticeBg);
  slots_.bind(*this, {.previous = "btn_up", .next = "btn_down", .label = "lab_page", .margin = 20},
              [this](const PlayerSlots::Player& applicant, Node& portrait) { handleTapRole(applicant, portrait); });
  // Kept before anything moves the button: showPositionButtons shifts it for a vice leader and
  // needs this place to put it back.
  quitPlace_ = node("btn_quit")->position();
  addScrollingTip();
  bindButtons();

  listen(event::refreshLeagueInfo, &LeagueLayer::event_refreshinfo);
  listen(event::refreshLeagueMember, &LeagueLayer::event_refreshmember);
  listen(event::refreshLeagueApply, &LeagueLayer::event_refreshapply);
  listen(event::exitLeague, &LeagueLayer::doLeagueList);
  listen(event::showRoleInfo, [] { GlobalEvent::showRoleInfoLayer(nullptr); });
  listen(event::refreshLeagueTourInfo, &LeagueLayer::event_enterLeagueWar);

  // The listeners stand before this request, so that no reply can come unheard.
  LeagueRequests::sendLeagueGetExtInfo();
  setCurTab(openingTab_);
  Utility::checkTeach(*this);
  return true;
}

void LeagueLayer::bindButtons() {
  onTap("btn_close", &LeagueLayer::handleClose);
  onTap("btn_help", &LeagueLayer::handleHelp);
  onTap("btn_quit", &LeagueLayer::doQuit);
  onTap("btn_dismiss", &LeagueLayer::doDismiss);
  onTap("btn_setting", &LeagueLayer::doSetting);
  onTap("btn_league_other", &LeagueLayer::doLeagueList);
  onTap("btn_league_other2", &LeagueLayer::doLeagueList);
  // Sent at once, without the question that quitting and dismissing ask first.
  onTap("btn_ignoreall", [] { LeagueRequests::sendLeagueClearInv(); });

  const PressLook look{ActionCallFun::selectedCallFunInFriend, ActionCallFun::unselectedCallFunInFriend};
  addTab("btn_member", look, [this] { showMain(); });
  addTab("btn_science", look, [this] { showScience(); });
  addTab("btn_activities", look, [this] { showActivities(); });
  addTab("btn_verify", look, [this] { showVerify(); });
}

/// The league's rules drift up through a window of their own, again and again.
void LeagueLayer::addScrollingTip() {
  Node* place = node("scroll_tip");
  // The node only lends its size, place and z. It is hidden, and the clipping window is added
  // beside it under the same parent.
  place->setVisible(false);
  auto window =
      ClipLayer::layerWithClipWidthHeight(static_cast<int>(place->width()), static_cast<int>(place->height()));
  window->setPosition(Utility::getPositionInDesNode(place->parent(), place, anchor::bottomLeft));
  // The text gets the window's width less its indent: 290 in a window 300 wide, so that its lines
  // end within the window.
  auto tip = Utility::createDiffColorWord(leagueWord("tip1"), "Helvetica", tipFontSize, anchor::topLeft,
                                          static_cast<int>(place->width()) - static_cast<int>(tipStart.x));
  // Each round the rules rise from below the window until they have left it. The first opens with their first lines in
  // view, at the same pace, so that the box is never found empty on opening.
  const float rise = place->height() + tip->height();
  // With a window 100 high and rules 300 high, a round rises 400 in 20 seconds, so the speed is 20
  // a second. The opening move starts at y 100 and covers 300 in 15 seconds; it ends at y 400,
  // just where each later round from y 0 ends.
  const float speed = rise / tipSeconds;
  tip->setPosition({tipStart.x, place->height()});
  tip->runAction(act::sequence(act::moveBy(tip->height() / speed, {0, tip->height()}),
                               act::forever(act::sequence(act::place(tipStart), act::moveBy(tipSeconds, {0, rise})))));
  window->addChild(std::move(tip));
  place->parent()->addChild(std::move(window), place->z());
}

void LeagueLayer::setCurTab(LeagueTab tab) {
  switch (tab) {
    case LeagueTab::Activities: showActivities(); break;
    case LeagueTab::Science: showScience(); break;
    case LeagueTab::Applications: showVerify(); break;
    // A tab that the screen does not have opens the members, rather than every tab's page over the others.
    default: tab = LeagueTab::Members; [[fallthrough]];
    case LeagueTab::Members: showMain(); break;
  }
  // The page was shown by a direct call and not by a tap, so its button is marked here. tab has
  // been corrected by now, so tabButton finds an entry for it.
  selectedInTouchGroup(tabButton(tab));
}

void LeagueLayer::handleClose() { openScene(SceneId::Home); }

// Shows the same rules as the drifting tip, but whole.
void LeagueLayer::handleHelp() { openRules(*this, leagueWord("tip1")); }

// Tabs

void LeagueLayer::showTab(LeagueTab tab) {
  // The refresh handlers compare with tab_ to choose between redrawing a list now and leaving it
  // stale.
  tab_ = tab;
  // Every change of tab passes through here, so no menu is left standing over another tab's page.
  closeMenu();
  setVisible("layer_member", tab == LeagueTab::Members);
  setVisible("layer_science", tab == LeagueTab::Science);
  setVisible("layer_activities", tab == LeagueTab::Activities);
  setVisible("layer_verify", tab == LeagueTab::Applications);
}

void LeagueLayer::showMain() {
  showTab(LeagueTab::Members);
  // Rebuilding only a stale list lets the rows and the selection survive a visit to another tab.
  if (membersStale_) rebuildMembers();
}

// The science tab has nothing of its own yet.
void LeagueLayer::showScience() { showTab(LeagueTab::Science); }

void LeagueLayer::showActivities() { showTab(LeagueTab::Activities); }

void LeagueLayer::showVerify() {
  showTab(LeagueTab::Applications);
  // As with the members, the slots are filled again only after a refresh event has marked them
  // stale.
  if (applicationsStale_) showApplications();
}

// The card

void LeagueLayer::event_refreshinfo() {
  const League& league = state().league;
  setText("label_league_name", league.name);
  setText("label_league_master", league.mname);
  setText("label_league_rank", league.rank);
  setText("label_league_level", league.lv);
  // The table starts with level 1 at index 0, so level 3 reads entry 2. A level outside the table
  // leaves the label as it was instead of reading past either end.
  if (league.lv >= 1 && league.lv <= std::ssize(g_league_vMaxExp)) {
    setText("label_league_exp", fmt::format("{}/{}", league.exp, g_league_vMaxExp[league.lv - 1]));
  }
  setText("label_league_members", fmt::format("{}/{}", league.cur, league.max));
  showPositionButtons(ownPost());
  showNotice();

  // What follows is done for the first info only: the exchange clears the flag as it reads it. A
  // second pass would add another activities list over the first.
  if (!std::exchange(firstInfoPending_, false)) return;
  if (canJudgeApplications()) LeagueRequests::sendLeagueGetApp();
  // This waits for the info because the rows are greyed by the league's level. They are not
  // redrawn when the level changes, but enterActivity checks it afresh on each tap.
  initActivityEnter();
}

void LeagueLayer::showPositionButtons(LeaguePost own) {
  Node* quit = node("btn_quit");
  quit->setVisible(own != LeaguePost::Leader);
  // A leader can dismiss the league but not quit it. A vice leader has no btn_dismiss, so btn_quit
  // takes its place; for the other posts it goes back to where init found it, which matters when a
  // post changes while the screen is open.
  quit->setPosition(own == LeaguePost::ViceLeader ? node("btn_dismiss")->position() : quitPlace_);
  setVisible("btn_dismiss", own == LeaguePost::Leader);
  setVisible("btn_setting", own != LeaguePost::Member);
  setVisible("btn_verify", canJudgeApplications());
}

/// Officers judge applications, and so does a member whose devotion has reached the highest tier.
bool LeagueLayer::canJudgeApplications() const {
  if (ownPost() != LeaguePost::Member) return true;
  // Has to be asked before the fourth entry of g_league_vPosition is read below.
  if (!leaguePositions::hasTiers()) return false;
  for (const LeagueMember& member : state().leagueMembers) {
    // Reaching the tier is enough: if it starts at 5000, a devotion of 5000 passes and 4999 does
    // not.
    if (Utility::getIsMySelf(member.uid)) return member.devo >= g_league_vPosition[3];
  }
  // Reached when the player is not in the list, for instance while it is still empty.
  return false;
}

/// The notice is the leaders' own text, in which "#" marks colour what follows.
void LeagueLayer::showNotice() {
  if (!notice_) return;
  notice_->removeAllSubNode(true);
  // The colour mark in front gives the notice its default colour, which holds until a mark of its
  // own changes it.
  notice_->addSubNode(Utility::createDiffColorWord(fmt::format("{}{}", noticeColor, state().league.notice), "Helvetica",
                                                   noticeFontSize, anchor::topLeft,
                                                   static_cast<int>(notice_->width())));
}

// Members

void LeagueLayer::event_refreshmember() {
  // Marked stale first in either case: rebuildMembers clears the mark if the tab is open, and
  // otherwise showMain finds it later.
  membersStale_ = true;
  if (tab_ == LeagueTab::Members) rebuildMembers();
}

/// An open menu stays: its entries know whom they are for. The rows that the window shows first are made at once, and
/// the rest a few a frame after it, so that a long league's answer takes no frame's whole time.
void LeagueLayer::rebuildMembers() {
  members_->removeAllSubNode(true);
  // The selected row went with the others, so handleChooseMer must not try to clear its highlight
  // any more.
  selectedRow_ = {};
  const std::vector<LeagueMember>& members = state().leagueMembers;
  // Counted once for each build and kept for the menus that open from its rows. With a maximum of
  // 2, one vice leader leaves room for a promotion and two do not.
  const auto vices = std::ranges::count(members, LeaguePost::ViceLeader, &LeagueMember::pos);
  promotionAllowed_ = vices < g_league_iMaxViceMaster;
  membersStale_ = false;
  // Each build takes the next number and its batches keep it. If build 5 starts while batches of
  // build 4 are still due, those find 5 in memberDrawing_ and stop, where they would otherwise add
  // their rows to the new list.
  const int drawing = ++memberDrawing_;
  const auto addRows = [this, drawing](int from) {
    // A list drawn anew since leaves the rest of this one unmade.
    if (drawing != memberDrawing_) return;
    // Read again for each batch, because a later one may find the list changed. Taking the smaller
    // of the batch's end and the present size keeps the index in range even if the list has
    // shrunk.
    const std::vector<LeagueMember>& listed = state().leagueMembers;
    for (int index = from; index < std::min<int>(from + memberRowsAFrame, std::ssize(listed)); ++index) {
      addMemberRow(index, listed[index]);
    }
  };
  addRows(0);
  // With 20 members, rows 0 to 7 are made at once, and later batches start at 8 and 16, the last
  // with four rows.
  for (int from = memberRowsAFrame; from < std::ssize(members); from += memberRowsAFrame) {
    // The batch holds its own copy of addRows, which is a local that ends with this function.
    staged::buildLater(*this, [addRows, from] { addRows(from); });
  }
}

void LeagueLayer::addMemberRow(int index, const LeagueMember& member) {
  UILayer* row = members_->addRow(routeTable().layoutOf(LayoutId::LeagueMemberRow));
  row->setSwallowTouches(false);
  const PositionText position = leaguePositions::positionOf(member);
  Color color = position.color;
  // "league_mer_item.map", of the older rules, marks no holder of the line-up right.
  if (Node* mark = row->find("sp_embattle")) mark->setVisible(member.embattle);
  // Under the newer rules a holder of the line-up right is red whatever the post. This has to
  // precede the calls of show, which paints each label in color as it then stands.
  if (client().systemBuff.openNewleague && member.embattle) color = engine::color::red;

  const auto show = [&](std::string_view label, const std::string& text) {
    auto* shown = row->node<Label>(label);
    shown->setText(text);
    shown->setColor(color);
  };
  show("lab_name", member.name);
  show("lab_level", std::to_string(member.lv));
  show("lab_postion", position.text);
  show("lab_rank", std::to_string(member.rank));
  show("lab_devote", std::to_string(member.devo));
  // "league_mer_item.map" has no column for today's devotion.
  if (row->find("lab_dayDevote")) show("lab_dayDevote", std::to_string(member.daydev));

  // item_bg is both the target of the tap and the highlight: it stays at opacity 0 until
  // handleChooseMer raises it to 255 for the chosen row.
  row->node("item_bg")->setOpacity(0);
  // The tap carries a place and not a member, so the rows must be in the same order as
  // leagueMembers; rebuildMembers adds them that way.
  row->onTap("item_bg", [this, index] { handleChooseMer(index); });
}

void LeagueLayer::handleChooseMer(int index) {
  const std::vector<LeagueMember>& members = state().leagueMembers;
  auto* row = dynamic_cast<UILayer*>(members_->getSubNodeByIndex(index));
  // Both a member and a row are needed, since the list in the state and the rows made from it are
  // not replaced at the same moment.
  if (index < 0 || index >= std::ssize(members) || !row) return;
  if (selectedRow_) selectedRow_->node("item_bg")->setOpacity(0);
  row->node("item_bg")->setOpacity(255);
  selectedRow_ = row;
  // The player's own row is highlighted like the others but opens no menu, and a menu already open
  // for another member stays.
  if (!Utility::getIsMySelf(members[index].uid)) openMemberMenu(members[index], *row);
}

/// Every entry acts on the member for whom the menu opened, and on nobody once that member has gone.
void LeagueLayer::openMemberMenu(const LeagueMember& member, const Node& row) {
  closeMenu();
  auto menu = createScreen<PopMenuLayer>();
  // The id and the name are copied because member refers into the state's list, which may be
  // replaced while the menu is open.
  const int uid = member.uid;
  const std::string name = member.name;
  // Wraps an action so that a tap first closes the menu, then looks the member up by id, and acts
  // only if the lookup finds one.
  const auto addEntry = [&](std::string_view wordKey, std::function<void()> act) {
    menu->addMenuItem(word("btnWord.plist", wordKey), {*this, [this, uid, act = std::move(act)] {
                                                         closeMenu();
                                                         if (state().getLeagueMember(uid)) act();
                                                       }});
  };
  // Puts a question naming the member before the request. Changing a post and removing a member go
  // through it; the line-up right is given and taken without one. confirmKey is a view that
  // outlives this call inside the returned callback, so pass only string literals.
  const auto askFirst = [&](std::string_view confirmKey, void (*send)(int)) {
    return [this, confirmKey, send, uid, name] {
      Utility::confirmPrice(confirmKey, {*this, [send, uid] { send(uid); }}, name);
    };
  };

  // These first three entries are offered for every member; the ones after them come from
  // memberActions.
  addEntry("btn_check", [uid] { PlayerRequests::sendSystemCheckUser(uid); });
  addEntry("btn_friend", [uid] { FriendsRequests::sendBuddyInvite(uid); });
  addEntry("btn_pri_mail", [this, uid, name] {
    openPopupOver(*this, LayerId::WriteMail, PopupOpenStyle::Dim,
                  WriteMailData{.receiverId = uid, .receiverName = name});
  });
  // promotionAllowed comes from the last build of the rows and is not counted again here.
  const MemberMenuQuestion question{.newerRules = client().systemBuff.openNewleague,
                                    .viewer = ownPost(),
                                    .target = member,
                                    .promotionAllowed = promotionAllowed_};
  // The entries appear in the order that memberActions gives. There is no default case, so a new
  // action adds nothing to the menu until it has a case here.
  for (MemberAction action : memberActions(question)) {
    switch (action) {
      case MemberAction::Transfer:
        addEntry(actionWord(action), askFirst("league_resign", LeagueRequests::sendLeagueResign));
        break;
      case MemberAction::Demote:
        addEntry(actionWord(action), askFirst("league_demote", LeagueRequests::sendLeagueDemote));
        break;
      case MemberAction::Promote:
        addEntry(actionWord(action), askFirst("league_promote", LeagueRequests::sendLeaguePromote));
        break;
      case MemberAction::Kick:
        addEntry(actionWord(action), askFirst("league_fire", LeagueRequests::sendLeagueFireOut));
        break;
      case MemberAction::GiveLineUp:
        addEntry(actionWord(action), [uid] { LeagueRequests::sendLeagueGiveEmbattle(uid); });
        break;
      case MemberAction::TakeLineUp:
        addEntry(actionWord(action), [uid] { LeagueRequests::sendLeagueCancelEmbattle(uid); });
        break;
    }
  }

  // The menu points at the row's lower middle, and rises from there where it would run off the bottom.
  const Point at = Utility::getPositionInDesNode(this, &row, anchor::bottom);
  // Completed once with the arrow at the middle, so that the height is known for the test below,
  // and completed again if the menu turns out to need the lower arrow.
  menu->completeAdd(PopMenuLayer::Arrow::LeftMiddle);
  // A menu centred on its point reaches half its height below it: one 300 high needs 150, so for a
  // row at y 120 it has to rise.
  const bool rises = Utility::getPositionInDesNode(nullptr, &row, anchor::bottom).y < menu->height() / 2;
  if (rises) menu->completeAdd(PopMenuLayer::Arrow::LeftBottom);
  menu->ignoreAnchorForPosition(false);
  // The anchor decides how much hangs below the point: half the menu at 0.5, but only a tenth at
  // 0.1, which is 30 of 300.
  menu->setAnchor(rises ? Point{0, 0.1f} : Point{0, 0.5f});
  menu->setPosition(at);
  // closeMenu has already removed any earlier menu, so menu_ stands for the only one open.
  menu_ = addChild(std::move(menu), 10);
}

void LeagueLayer::closeMenu() {
  // Without an open menu this does nothing, so callers need not ask first.
  if (menu_) menu_->removeFromParent();
  menu_ = {};
}

// Applications

void LeagueLayer::event_refreshapply() {
  // The count on the tab is renewed whichever tab is open, while the list itself may wait for
  // showVerify.
  Utility::createAlertNum(node("btn_verify"), static_cast<int>(state().leagueApplications.size()), {0.8f, 0.8f},
                          badgeTag);
  applicationsStale_ = true;
  if (tab_ == LeagueTab::Applications) showApplications();
}

/// A page that the judged applications have emptied gives way to the last one left.
void LeagueLayer::showApplications() {
  // The slots take their own kind of record, so each application is copied into one. A later
  // change in the state reaches them only through another call of this method.
  std::vector<PlayerSlots::Player> applicants;
  for (const Invitation& applicant : state().leagueApplications) {
    applicants.push_back(
        {.id = applicant.uid, .icon = applicant.icon, .name = applicant.name, .level = applicant.level});
  }
  slots_.show(std::move(applicants));
  applicationsStale_ = false;
}

void LeagueLayer::handleTapRole(const PlayerSlots::Player& applicant, Node& portrait) {
  // The entries keep the id by value, since applicant is only a reference and they run after this
  // method has returned.
  const int uid = applicant.id;
  // An id below 1 names no applicant, so no menu opens.
  if (uid < 1) return;

  closeMenu();
  auto menu = createScreen<PopMenuLayer>();
  const auto addEntry = [&](std::string_view wordKey, std::function<void()> act) {
    menu->addMenuItem(word("btnWord.plist", wordKey), {*this, [this, act = std::move(act)] {
                                                         // The menu goes before the request is sent, so that
                                                         // one menu cannot judge the same applicant twice.
                                                         closeMenu();
                                                         act();
                                                       }});
  };
  addEntry("btn_check", [uid] { PlayerRequests::sendSystemCheckUser(uid); });
  // One request serves both answers: false turns the applicant away, true lets them in.
  addEntry("btn_ignore", [uid] { LeagueRequests::sendLeagueDealApp(uid, false); });
  addEntry("btn_agree", [uid] { LeagueRequests::sendLeagueDealApp(uid, true); });
  menu->completeAdd(PopMenuLayer::Arrow::LeftMiddle);
  menu->ignoreAnchorForPosition(false);
  menu->setAnchor({0, 0.5f});
  // The menu's left middle meets a point four fifths across the portrait and halfway up it, so the
  // menu overlaps the portrait's edge slightly.
  menu->setPosition(Utility::getPositionInDesNode(this, &portrait, {0.8f, 0.5f}));
  menu_ = addChild(std::move(menu), 10);
}

// Activities

void LeagueLayer::initActivityEnter() {
  Node* place = node("enter_bg");
  // The width comes from the screen and not from the place: a screen 960 wide gives a list of 940.
  // Only the height is the place's own.
  auto list =
      make<PagedScrollLayer>(Size{static_cast<float>(Utility::getScreenWidth() - activityMargin), place->height()},
                             ScrollDirection::Horizontal);
  activities_ = place->addChild(std::move(list));
  const SystemBuff& open = client().systemBuff;
  // The order of the calls is the order of the entries. The manor and the coast are added only
  // while their switches in systemBuff are on.
  for (int type : {drum, egg, war, refine}) addActivityEnter(type);
  if (open.manor) addActivityEnter(manor);
  addActivityEnter(spring);
  if (open.coast) {
    addActivityEnter(coastDefence);
    // The coast opens with the league's level, not the player's, so its first-time guides are due from here.
    if (isAvailable(activity(coastDefence))) {
      for (HelpType guide : {HelpType::DefCoast, HelpType::DefCoastFactory}) {
        DataBase::saveHelpAutoPopup(static_cast<int>(guide), HelpPopup::due);
      }
    }
  }
}

void LeagueLayer::addActivityEnter(int type) {
  const Activity& entry = activity(type);
  UILayer* row = activities_->addRow(routeTable().layoutOf(LayoutId::LeagueActivityEnter));
  row->setSwallowTouches(false);
  auto* flag = row->node<Sprite>("flag_icon");
  Utility::resetSpriteTexture(flag, Utility::getImagePath(activityPicture(type)));
  // The words are found by type: the refinery, type 3, reads activity_3_0 with its level filled
  // in, and activity_3_1. Renumbering the types would therefore mix up words and pictures.
  row->setText("lab_content0", word("leagueWord.plist", fmt::format("activity_{}_0", type), entry.requiredLevel));
  row->setText("lab_content1", leagueWord(fmt::format("activity_{}_1", type)));
  // Grey is only a look. The tap stays bound, so that enterActivity can say which level is needed,
  // or open a screen that gives its own refusal.
  if (!isAvailable(entry)) {
    Utility::setSpriteGrayTexture(flag);
    Utility::setSpriteGrayTexture(row->node<Sprite>("bg"));
  }
  row->onTap("bg", [this, type] { enterActivity(type); });
}

void LeagueLayer::enterActivity(int type) {
  const Activity& entry = activity(type);
  // If the refinery requires level 3, a league at level 2 gets a warning that names the 3. The war
  // skips this test, as the drum and the egg do.
  if (entry.checksLevel && !isAvailable(entry)) {
    return Utility::showWarning(word("warningWord.plist", "league_activity_lv_limit", entry.requiredLevel));
  }
  // The war's screen depends on how the tour stands, so a tap only asks for that;
  // event_enterLeagueWar opens the screen when the answer comes.
  if (type == war) return LeagueRequests::sendLeagueGetTourInfo();
  openPopupInsteadOf(*this, entry.screen);
}

void LeagueLayer::event_enterLeagueWar() {
  openPopupInsteadOf(*this, state().leagueTourInfo.isstart ? LayerId::LeagueWarRace : LayerId::LeagueWarEnter);
}

// The player's own place

void LeagueLayer::doQuit() {
  // The request leaves only from the confirmation's callback. The screen does not close here; the
  // exitLeague event does that by way of doLeagueList.
  Utility::confirmPrice("league_quit", {*this, [] { LeagueRequests::sendLeagueExit(); }});
}

void LeagueLayer::doDismiss() {
  Utility::confirmPrice("league_dismiss", {*this, [] { LeagueRequests::sendLeagueDismiss(); }});
}

void LeagueLayer::doSetting() {
  // The last argument tells LeagueSettingLayer whether the player leads the league; a vice leader
  // thus gets the form without the introduction.
  openPopupOver(*this, LayerId::LeagueSetting, PopupOpenStyle::Pop, ownPost() == LeaguePost::Leader);
}

// Serves both buttons for other leagues and the exitLeague event, and so replaces this screen
// instead of opening over it.
void LeagueLayer::doLeagueList() { openPopupInsteadOf(*this, LayerId::LeagueRank); }
