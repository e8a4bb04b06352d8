#pragma once

#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "ui/router/preload_list.h"

class UILayer;

/// The backgrounds that are special in some way, of the numbers 0 to 16.
namespace battleBg {
inline constexpr int torches = 1, arena = 2, volcano = 3, tower = 4, forest = 5, swamp = 7, snow = 8;
inline constexpr int unused = 9, tournament = 10, leagueWar = 11, serverTournament = 12;
inline constexpr int tomb = 13, carnival = 14, coast = 15, doors = 16;
}  // namespace battleBg

/// The scenery behind a battle, and the little that lies over it.
class BattleBackground {
 public:
  explicit BattleBackground(Node& screen) : screen_(screen) {}

  /// Replaces the one before.
  void createBattleBg(int id);
  /// What the decorations of background `id` show beyond its layout's list: their animations and overlays.
  static void preload(PreloadList& list, int id);
  /// Shows it in inverted colours for a while.
  void battleBgOpposition(float seconds);

 private:
  /// Nodes "<prefix>0", "<prefix>1" ... that cross the screen again and again, to the left when the speeds are
  /// negative.
  struct DriftingRow {
    std::string_view prefix;
    int count;
    /// Points a second; each crossing draws a speed between them.
    int slowest, fastest;
  };
  enum class Return { AtFarEdge, BehindItsRow };

  void decorate(int id);
  void decorateArena();
  void decorateTower();
  void decorateTournament();
  void decorateTomb();
  void addSnow();

  /// Adds a node to the screen, to go with the background.
  template <class T>
  T* addBeside(Owned<T> node, int z);
  UILayer* addOverlay(std::string_view layoutFile);
  void addLoop(std::string_view file, Point world, int z = 0);
  void drift(UILayer& layout, const DriftingRow& row, Return comesBack = Return::AtFarEdge);

  Node& screen_;
  Handle<UILayer> layout_;
  std::vector<Handle<Node>> additions_;
};
