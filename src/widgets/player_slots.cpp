/*
 * Shows a list of players page by page on ten fixed rows of a screen's layout. `bind` must come
 * first, as it hands over the screen and ties the pager's page count and turns to the list. From
 * then on a new list or a turned page redraws all ten rows, and a tap is traced back from row and
 * page to the player.
 */
#include "widgets/player_slots.h"

#include <fmt/format.h>

#include <string>

#include "platform/engine/drawable/label.h"
#include "ui/figure/figures.h"

namespace {

constexpr FigurePlace figurePlace{.at = {0.5f, 0.25f}, .scale = 0.65f};

std::string rowNode(std::string_view part, int slot) { return fmt::format("{}{}", part, slot); }

}  // namespace

void PlayerSlots::bind(UILayer& screen, Pager::Options pager, OnTap onTap) {
  screen_ = &screen;
  onTap_ = std::move(onTap);
  // Rounds up: 23 players make 3 pages, and an empty list makes 0. The callbacks hold `this`, so
  // the object must stay where it is while they can be called.
  pager.pageCount = [this] { return (static_cast<int>(players_.size()) + perPage - 1) / perPage; };
  pager.onTurn = [this] { draw(); };
  pager_.bind(screen, std::move(pager));
  for (int slot = 0; slot < perPage; ++slot) {
    screen.onTap(rowNode("icon_role", slot), [this, slot] { tapRow(slot); });
  }
  draw();
}

void PlayerSlots::show(std::vector<Player> players) {
  players_ = std::move(players);
  pager_.refresh();
  draw();
}

void PlayerSlots::showFirstPage(std::vector<Player> players) {
  players_ = std::move(players);
  pager_.setPage(0);
  draw();
}

void PlayerSlots::draw() {
  if (!screen_) return;
  const int first = pager_.page() * perPage;
  for (int slot = 0; slot < perPage; ++slot) {
    Node* row = screen_->node(rowNode("icon_role", slot));
    const int index = first + slot;
    // Rows past the end of the list are blanked rather than skipped, as they may still show
    // another page. With 23 players, page 2 (counted from 0) fills slots 0 to 2 and clears the
    // other seven.
    const bool filled = index < std::ssize(players_);
    const Player* player = filled ? &players_[index] : nullptr;
    showFigure(row, CoatFigure{.coatId = player ? player->icon : noLook}, figurePlace);
    screen_->setText(rowNode("lab_name", slot), player ? player->name : "");
    screen_->setVisible(rowNode("lv_bg", slot), filled);
    screen_->setText(rowNode("icon_lv", slot), player ? std::to_string(player->level) : "");
  }
}

void PlayerSlots::tapRow(int slot) {
  const int index = pager_.page() * perPage + slot;
  // A blank row still takes taps, so its index may lie past the list.
  if (index >= std::ssize(players_) || !onTap_) return;
  // A copy: the menu that it opens outlives this list.
  const Player player = players_[index];
  onTap_(player, *screen_->node(rowNode("icon_role", slot)));
}
