#pragma once

#include <functional>
#include <vector>

#include "client/player/users.h"
#include "ui/screen/ui_layer.h"

/// Ten players on a page, each a waiting figure over a name and a level: "icon_role<i>", "lab_name<i>", "lv_bg<i>"
/// and "icon_lv<i>" for i from 0 to 9. It is a member of its screen:
///
///     slots_.bind(*this, [this](int slot) { handleTapRole(slot); });
///     slots_.show(client().league.leagueApplications, pager_.page());
class PlayerSlots {
 public:
  static constexpr int perPage = 10;

  PlayerSlots() = default;
  PlayerSlots(const PlayerSlots&) = delete;
  PlayerSlots& operator=(const PlayerSlots&) = delete;

  void bind(UILayer& screen, std::function<void(int slot)> onTap);
  /// Empties the slots and fills them with the players of the page.
  void show(const std::vector<Invitation>& players, int page);

  static int pageCount(int players);
  /// Where the player in a slot of the page lies in the list, if there is one there.
  static int indexOf(int page, int slot) { return page * perPage + slot; }
  /// The node under which the slot's figure stands, for a menu that points at it.
  Node* portrait(int slot) const;

 private:
  UILayer* screen_ = nullptr;
};
