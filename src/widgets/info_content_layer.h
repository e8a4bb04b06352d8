#pragma once

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

/// A column in which texts, icons and lines are stacked downwards from the origin. The caller anchors each node, at its
/// upper left corner as a rule, and calls `completeAdd` after the last.
class InfoContentLayer : public Layer {
 public:
  enum class Align { Left = 0, Centre = 1, Right = 2, AsItStands = 3 };
  static constexpr int lineGap = 5;
  static constexpr int leftMargin = 25;

  static Owned<InfoContentLayer> layerWithWidth(int width);

  /// These answer the node, and pass null over.
  template <class T>
  T* addNode(Owned<T> row, int offset = 0, Align align = Align::Left) {
    T* added = addChild(std::move(row));
    if (added) placeRow(*added, offset, align);
    return added;
  }
  /// Stays in the row: end that with `addEnter`.
  template <class T>
  T* addNodeByHorizontal(Owned<T> cell, int gap) {
    T* added = addChild(std::move(cell));
    if (added) placeCell(*added, gap);
    return added;
  }

  /// Goes down, and back to the left margin. A gap of -1 is the usual one, too.
  void addEnter(int gap = lineGap);
  void addLine(Color4 color, int thickness);
  void completeAdd();

 private:
  void placeRow(Node& row, int offset, Align align);
  void placeCell(Node& cell, int gap);

  Point next_;
};
