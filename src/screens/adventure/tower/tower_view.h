#pragma once

#include <functional>
#include <vector>

#include "core/engine_names.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/preload_list.h"

/// The tower behind the panels: floors, their numbers and the walls, in three strips that scroll down as the hero
/// climbs, each view going back on top once it leaves at the bottom. The hero stands on alternate sides of the
/// floors, and crosses over as he climbs one.
class TowerView {
 public:
  /// What the climb's arrival tells the screen.
  struct Arrival {
    /// A climb floor by floor ended.
    std::function<void()> onFloor;
    /// A long jump ended: the view is built anew for the floor that was reached.
    std::function<void()> onJump;
  };
  enum class Form { Wait = 0, Run = 1, Jump = 2 };

  TowerView(Node& screen, Arrival arrival) : screen_(screen), arrival_(std::move(arrival)) {}
  /// The floors and edges are layouts of their own, built with the view.
  static void preload(PreloadList& list);

  /// Builds the tower for the hero standing on that floor index; -1 before a run.
  void build(int floorIndex);
  /// Climbs that many floors, after the delay; more than ten are one long jump.
  void climb(int floors, float delay = 0);
  bool climbing() const { return climbing_; }
  /// The numbers of the floors that show, from the lowest up, counted on from that one.
  void resetFloorNum(int lowest);

  void changeRoleAct(Form form);
  int roleSide() const { return roleSide_; }
  void setRoleSide(int side) { roleSide_ = side; }

 private:
  static constexpr std::string_view tickName = "floor_move", startName = "floor_move_start";

  void floorMove();
  void moveStrips(float distance);
  void moveFigure(float distance, int mode, int k);
  /// The number of a floor, in place of the one that it showed.
  void refreshFloorNum(Node& holder, int number);
  void showFloorNum(Node& holder, int number);

  Node& screen_;
  Arrival arrival_;
  Handle<Node> tower_;
  Node* floors_ = nullptr;
  Node* centreFloors_ = nullptr;
  Node* edges_ = nullptr;
  Handle<ActionSprite> role_;

  int floorIndex_ = -1;
  int roleSide_ = 0;  ///< 1: on the left, facing right; 0: on the right, facing left; 2: jumping
  int topFloorNum_ = 0;
  float topFloorY_ = 0, topEdgeY_ = 0, floorHeight_ = 0;
  int moveSteps_ = 0, stepsDone_ = 0;
  float moved_ = 0, floorStep_ = 0;
  bool climbing_ = false;
};
