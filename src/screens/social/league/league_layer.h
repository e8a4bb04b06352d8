#pragma once

#include "client/league/league.h"
#include "ui/list/scroll_list.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"
#include "widgets/player_slots.h"

/// The home of a player in a league: its card and notice, the members with what an officer may do to each, the
/// applications to judge, and the way to each of the league's activities.
class LeagueLayer : public UILayer {
 public:
  using Argument = LeagueTab;
  explicit LeagueLayer(LeagueTab tab) : openingTab_(tab) {}
  /// The rows of its lists, the pictures of every activity, its tabs' looks and its count of applications.
  static void preload(PreloadList& list);
  bool init() override;

  void setCurTab(LeagueTab tab);
  /// Always goes home.
  void handleClose() override;
  void handleHelp() override;

 private:
  void bindButtons();
  void addScrollingTip();

  void showMain();
  void showScience();
  void showActivities();
  void showVerify();
  void showTab(LeagueTab tab);

  // The card and the buttons that the player's position allows
  void event_refreshinfo();
  void showPositionButtons(LeaguePost own);
  void showNotice();
  bool canJudgeApplications() const;

  // Members
  void event_refreshmember();
  void rebuildMembers();
  void addMemberRow(int index, const LeagueMember& member);
  void handleChooseMer(int index);
  void openMemberMenu(const LeagueMember& member, const Node& row);
  void closeMenu();

  // Applications
  void event_refreshapply();
  void showApplications();
  void handleTapRole(const PlayerSlots::Player& applicant, Node& portrait);

  // Activities
  void initActivityEnter();
  void addActivityEnter(int type);
  void enterActivity(int type);

  void doQuit();
  void doDismiss();
  void doSetting();
  void doLeagueList();
  void event_enterLeagueWar();

  const LeagueTab openingTab_;
  LeagueTab tab_ = LeagueTab::Members;
  ScrollList* members_ = nullptr;
  ScrollList* notice_ = nullptr;
  ScrollList* activities_ = nullptr;
  Handle<UILayer> selectedRow_;
  Handle<PopMenuLayer> menu_;
  PlayerSlots slots_;
  bool membersStale_ = false;
  /// Counts the member lists drawn, so that the rows of one that is drawn anew are not added to the next.
  int memberDrawing_ = 0;
  bool applicationsStale_ = false;
  bool promotionAllowed_ = true;
  bool firstInfoPending_ = true;
  /// Where the quit button stood, for a vice leader's, which moves to the place of the leader's dismiss button.
  Point quitPlace_;
};
