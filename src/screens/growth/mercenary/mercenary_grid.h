#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/player/users.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/screen/drag_screen.h"
#include "ui/screen/help_button.h"

/// Friend icons on one page of the grid.
inline constexpr int iMaxUserOnePage_Mer = 12;

/// Whoever a slot shows, as it draws them.
struct SlotOccupant {
  int id = 0;
  bool isPlayer = false;
  int coatType = 1;
  int coat = -1;
  std::string name;
  int level = 0;
  /// Out of range, a mercenary stands greyed and still, with a mark.
  bool inRange = true;

  /// The player in one of the slots, dressed and named as now.
  static SlotOccupant player();
};

/// Three mercenary slots over a paged grid of people in two tabs, each person with a menu, and people dragged into
/// the slots, between them and out of them. What the tabs hold and what a tap or a drop does is each screen's own.
///
/// Everything that a menu or a drag keeps is a user id, looked up again when it is used: a reply may rebuild the
/// lists meanwhile, and whoever has gone by then is left alone.
class MercenaryGrid : public DragScreen {
 public:
  static constexpr int slotCount = 3;

  /// The tabs' looks; the figures are read as the answers name them.
  static void preload(PreloadList& list);
  /// Where a fight from here comes back to.
  void setMainScene(SceneId scene) { returnScene_ = scene; }
  void onEnter() override;
  void onCleanUp() override;

 protected:
  enum class Badge { None, Hired, Unhirable };
  using MenuEntry = std::pair<std::string_view, std::function<void()>>;

  /// The slots, cells, tabs, pager and buttons that the three screens share.
  bool build(LayerId layout, HelpType help);

  // What a screen puts in the grid.
  /// The people of the selected tab, in order.
  virtual std::vector<LUser> listed() const = 0;
  virtual std::optional<SlotOccupant> occupantOf(int slot) const = 0;
  virtual Badge badgeOf(const LUser& person) const = 0;
  virtual void switchTab(int tab) = 0;
  virtual void handleTapMer(int slot, const SlotOccupant& occupant, Node& holder) = 0;
  virtual void handleTapFriends(const LUser& person, Node& cell) = 0;
  virtual void dropPerson(int id, int slot) = 0;
  virtual void dropSlotOnSlot(int from, int to) = 0;
  virtual void dropSlotOff(int slot) = 0;
  /// Draws the selected tab's page; the page is kept, and one past the list shows empty cells. The page's figures are
  /// made in the next frame and the page is shown whole in the one after: until then the cells show the page as it
  /// was, and a screen that waits to be shown waits for it.
  void drawPage();
  /// The frames of the first `open` slots show; the others hide.
  void showFrames(int open);
  void drawSlot(int slot, const std::optional<SlotOccupant>& occupant);
  /// Redraws the cells' badges without the figures.
  void redrawBadges();
  int pageCount() const;
  /// The slot whose touch node is this one.
  std::optional<int> slotOf(const Node& target) const;

  /// Entries that act only while `stillThere` holds when they are chosen.
  void openMenu(Node& beside, std::vector<MenuEntry> entries, std::function<bool()> stillThere);
  void closeMenu();
  void writeTo(const LUser& person);
  void fight(int id);

  int tab_ = 0;
  int page_ = 0;
  SceneId returnScene_ = SceneId::MercenaryFight;

 private:
  void bindSlots();
  void bindCells();
  void handleUp();
  void handleDown();
  void handleClose() override;
  void handleHelp() override;
  std::optional<Cargo> pickUpPerson(int cell);
  std::optional<Cargo> pickUpSlot(int slot);
  void putBadge(Node& cell, Badge badge);
  void drawSlotNow(int slot, const std::optional<SlotOccupant>& occupant);
  /// A page as it was when it was asked for, and its figures as they are made.
  struct PageDrawing {
    std::vector<LUser> people;
    int first;
    std::string pageLabel;
    std::vector<Owned<ActionSprite>> figures = std::vector<Owned<ActionSprite>>(iMaxUserOnePage_Mer);
    int made = 0;  // cells
    /// Set once a decoder thread has read the pictures of the page's figures and badges.
    std::shared_ptr<bool> picturesIn;
  };
  void drawPageOverFrames();
  void showPage(PageDrawing& page);

  HelpType help_ = HelpType::Mercenary;
  /// Each slot's drawings asked for, so that pictures read late draw only the last.
  std::array<int, slotCount> slotDrawings_{};
  Handle<PopMenuLayer> menu_;
  /// The page being drawn, until it shows.
  std::unique_ptr<PageDrawing> pageDrawing_;
  /// Of the people listed, the first that the cells show: a touch acts on whom it touches, also in the frames in which
  /// the next page is made and this one still shows.
  int shownFirst_ = 0;
};
