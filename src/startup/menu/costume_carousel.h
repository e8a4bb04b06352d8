#pragma once

#include <array>
#include <functional>

#include "core/engine_names.h"
#include "ui/router/preload_list.h"

class ActionSprite;
class UILayer;

/// The costumes that a new role can start in, in the order of the carousel.
inline constexpr std::array iChoosedCoatId{25, 6, 1, 46, 16};

/// Nine pedestals of the main menu that take turns on nine places. The middle five show the costumes, and the one in
/// the centre is chosen; their neighbours show the silhouettes of what comes round next.
class CostumeCarousel {
 public:
  struct Listener {
    std::function<void()> onTurn;
    /// Also runs for the costume that the carousel starts on.
    std::function<void()> onRest;
  };

  /// Starts on a random costume. The carousel moves nodes of the screen, which must own it.
  void build(UILayer& screen, Listener listener);
  /// Every costume's figure, and the looks of the chosen costume's floor, moving and at rest.
  static void preload(PreloadList& list);

  /// By one place: 1 to the right, -1 to the left. Ignored while it is turning.
  void rotate(int direction);
  int chosenCoatId() const;

 private:
  static constexpr int placeCount = 9;

  struct Place {
    Point position;
    float scale = 1;

    static Place of(const Node& node) { return {node.position(), node.scaleX()}; }
    void put(Node& node) const;
  };

  struct RoleBg {
    Sprite* node = nullptr;
    int place = 0;
    /// An index of `iChoosedCoatId`; -1 for none.
    int coat = -1;
    Handle<ActionSprite> figure;
    Handle<ActionSprite> silhouette;
  };

  RoleBg& slotOn(int place);
  static void dress(RoleBg& slot, int coat);
  static void addSilhouette(RoleBg& slot, bool shown);

  void startOn(int coat);
  void leaveRest();
  void move(RoleBg& slot, int direction);
  void arrive();

  std::array<RoleBg, placeCount> slots_;
  std::array<Place, placeCount> places_;
  /// Where a pedestal that wraps round comes in from.
  Place leftEnd_;
  Place rightEnd_;
  Node* floorGlow_ = nullptr;
  Node* spotlight_ = nullptr;
  Listener listener_;
  bool moving_ = false;
};
