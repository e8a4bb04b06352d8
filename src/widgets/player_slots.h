#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/list/pager.h"
#include "ui/screen/ui_layer.h"

/// Ten players to a page, each a waiting figure, a name and a level, over a `Pager`. The layout names the rows'
/// nodes "icon_role0" (touched, and holding the figure), "lab_name0", "lv_bg0" and "icon_lv0", up to 9. It is a
/// member of its screen:
///
///     slots_.bind(*this, {.previous = "btn_up", .next = "btn_down", .label = "lab_page"},
///                 [this](const PlayerSlots::Player& player, Node& row) { openMenu(player, row); });
///     slots_.show(players);
class PlayerSlots {
 public:
  static constexpr int perPage = 10;

  struct Player {
    int id = 0;
    int icon = 0;  ///< the coat's look
    std::string name;
    int level = 0;
  };
  /// Told the player that was on the row when it was tapped, and the row's "icon_role" node.
  using OnTap = std::function<void(const Player& player, Node& row)>;

  PlayerSlots() = default;
  PlayerSlots(const PlayerSlots&) = delete;
  PlayerSlots& operator=(const PlayerSlots&) = delete;

  /// The pager's `pageCount` and `onTurn` are the slots' own.
  void bind(UILayer& screen, Pager::Options pager, OnTap onTap);
  /// Draws the pager's page of these, which stays where it is unless the list has grown too short for it.
  void show(std::vector<Player> players);
  void showFirstPage(std::vector<Player> players);
  int page() const { return pager_.page(); }

 private:
  void draw();
  void tapRow(int slot);

  UILayer* screen_ = nullptr;
  Pager pager_;
  OnTap onTap_;
  std::vector<Player> players_;
};
