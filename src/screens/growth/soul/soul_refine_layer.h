#pragma once

#include <array>
#include <optional>

#include "screens/growth/soul/soul_clouds.h"
#include "ui/figure/figures.h"
#include "ui/screen/drag_screen.h"
#include "widgets/set_switch.h"

struct UserSoul;

/// Answers 1 when `a` is the better soul and 2 when `b` is: by kind, then level, then experience. Of two equal souls
/// `a` wins only when `aWinsTies`.
int compareSoul(const UserSoul& a, const UserSoul& b, bool aWinsTies);
/// Locked, or as high as souls go: such a soul is left out of a merge.
bool isLockOrFullLevel(const UserSoul& soul);

/// The soul bag and the worn souls of each set. A soul is dragged onto a slot to be worn, off it to be taken off, and
/// onto another soul of the bag for the better one to devour the other. Everything changes when the server answers.
class SoulRefineLayer : public DragScreen {
 public:
  static constexpr int bagCells = 30;
  static constexpr int wornSlots = 8;

  /// The souls' level plates, the clouds, the light, the hero as his set in use dresses him and the sets' buttons.
  static void preload(PreloadList& list);
  bool init() override;
  void handleHelp() override;

 private:
  void bindCells();
  void bindButtons();

  // Drawing
  void refreshSoulInBag();
  void refreshSoulInBody();
  void refreshFigure();
  int getSoulPositionBodyStart() const;

  // Acting
  void showBagSoulInfo(int cell);
  void showBodySoulInfo(int slot);
  void showSoulInfo(const UserSoul& soul);
  void handleSoulLock(int pos);
  void offerBagCells(int cell);
  void sendAddBag(int cell);
  void handleCompose();
  void sendExploreOneKeyCraft();
  void handleReorderAuto();
  void handleEnterSoulCreate();
  void handleShare();
  void event_fail();

  // Dragging
  std::optional<Cargo> pickUp(Node& cell, int pos);
  void drop(int pos, Node* lifted, Node& target);
  void dropOnBag(const UserSoul& soul, int cell);
  void craft(const UserSoul& dragged, const UserSoul& target);

  std::array<Node*, bagCells> bag_{};
  std::array<Node*, wornSlots> body_{};
  SetSwitch sets_;
  /// A set that was not read ahead is dressed once read.
  ComingFigure figure_;
  SoulClouds clouds_;
  /// A soul is on its way to or from a slot until the slots are drawn again: a refusal that names no request shows it
  /// again where it was.
  bool movePending_ = false;
};
