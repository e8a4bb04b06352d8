#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "client/coast/team_slot.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// What a member of a line is, as its cell names it.
enum class DefcoastRoleType { Unknown = 0, Player = 1, Enemy = 2, Robot = 3 };

/// One place of a defending or an attacking line.
class DefCoastTeamCell : public UILayer {
 public:
  bool init() override;

  /// The look of a coat; below 0 a question mark.
  void setCoatid(int coat);
  void setOrderNum(int n);
  void setName(std::string_view text);
  /// Only a robot, the league's mecha, moves along the line.
  void setRoleType(DefcoastRoleType kind);
  void showUpdateBtn(bool on);
  void showJoinBtn(bool on);
  void showMechaMoveBtn(bool on);
};

/// The five defending teams, one line of each at a time: the base of the player's and the enemy's panels.
class PreloadList;

class DefCoastTeamOption : public UILayer {
 public:
  /// The line's cells, their numbers and the team buttons, which its loader reads before the teams come.
  static void preload(PreloadList& list);
  bool init() override;
  void handleHelp() override;

 protected:
  /// Fills the panel once its frame is built.
  virtual void initMap() {}
  /// A team's button was tapped: it becomes the one asked for, unless it is shown already.
  virtual void handleSelTeam(int team);
  void onCleanUp() override;

  /// A new cell, not yet in the list.
  static Owned<DefCoastTeamCell> makeCell();

  PagedScrollLayer* list_ = nullptr;
  Choice teamButtons_;
  int selTeam_ = -1;  ///< asked for last
  int curTeam_ = -1;  ///< shown
};

/// The player's view of a defending team: taking a place, updating one's strength, and moving the league's mecha.
class DefCoastPlayerTeamOption : public DefCoastTeamOption {
 public:
  using Argument = int;  ///< the team to show first, 1 to 5
  explicit DefCoastPlayerTeamOption(int team) : firstTeam_(team) {}
  bool init() override;
  void handleClose() override;

 protected:
  void initMap() override;
  void handleSelTeam(int team) override;

 private:
  static constexpr int lineSize = 7;
  static constexpr int lastSlot = lineSize - 1;

  void setInfoCell(int index);
  /// The place of the mecha, with nobody in it.
  void showEmptyMechaPlace();
  void handleJoin(int index);
  void handleUpdate(int index);
  void handleShowMember(int index);
  void handleMove(bool toLeft);

  void eventUserTeam();
  void eventJoin();
  void eventMove();
  void eventUpdate();
  void eventUserInfo();

  int firstTeam_;
  std::array<DefCoastTeamCell*, lineSize> cells_{};
  std::array<std::optional<DefCoastTeamHeros>, lineSize> slots_{};
  int mechaIndex_ = lastSlot;
  bool lastMoveLeft_ = false;
};

/// The monsters that will attack a team, scouted for diamonds.
class DefCoastEnemyTeamOption : public DefCoastTeamOption {
 protected:
  void initMap() override;
  void handleSelTeam(int team) override;

 private:
  void showMonsters();
  void handleSeeInfo();
  void eventMonsterInfo();
};
