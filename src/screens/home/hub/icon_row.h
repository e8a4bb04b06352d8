#pragma once

#include <vector>

#include "core/engine_names.h"

/// Icons that close ranks: those that show take the first of the places that the layout gave them all.
class IconRow {
 public:
  struct Seat {
    Node* icon;
    Point place;
  };

  /// Null is passed over.
  void addFunctionsNode(Node* icon) {
    if (!icon) return;
    icons_.emplace_back(icon);
    places_.push_back(icon->position());
  }

  const std::vector<Handle<Node>>& icons() const { return icons_; }

  /// Where each visible icon belongs.
  std::vector<Seat> seats() const {
    std::vector<Seat> seats;
    for (const Handle<Node>& icon : icons_) {
      if (icon && icon->visible()) seats.push_back({icon.get(), places_[seats.size()]});
    }
    return seats;
  }

 private:
  std::vector<Handle<Node>> icons_;
  std::vector<Point> places_;
};
