/*
 * Follows one column 310 wide from its first row to its final height, so every expected y depends
 * on all the steps before it.
 */
#include <gtest/gtest.h>

#include "widgets/info_content_layer.h"

namespace {

Owned<Node> box(float width, float height, float scale = 1) {
  auto node = make<Node>();
  node->setSize({width, height});
  node->setScale(scale);
  return node;
}

TEST(InfoColumn, StacksRowsCellsAndLinesDownwards) {
  using Align = InfoContentLayer::Align;
  const auto column = InfoContentLayer::layerWithWidth(310);
  // An empty node is refused and takes no room: the next row still starts at y 0.
  EXPECT_EQ(column->addNode(Owned<Node>()), nullptr);
  // x is the middle of the node: 3 + 50 / 2 = 28.
  EXPECT_EQ(column->addNode(box(50, 20), 3)->position(), Point(28, 0));
  // Rows lie 5 apart and count at their scaled height: 20 + 5 = 25, then 25 + 22.5 + 5 = 52.5,
  // which is cut to 52.
  EXPECT_EQ(column->addNode(box(50, 45, 0.5f), 0, Align::Centre)->position(), Point(155, -25));
  EXPECT_EQ(column->addNode(box(50, 20), 0, Align::Right)->position(), Point(285, -52));

  column->addLine({255, 0, 0, 255}, 1);
  const Node* line = column->children().back();
  EXPECT_EQ(Rect(line->position(), line->size()), Rect({10, -77}, {300, 1}));

  column->addEnter(0);
  // Cells advance by 40 + 10 = 50, with half the gap before the first: 5 + 20 = 25.
  EXPECT_EQ(column->addNodeByHorizontal(box(40, 40), 10)->position(), Point(25, -83));
  EXPECT_EQ(column->addNodeByHorizontal(box(40, 40), 10)->position(), Point(75, -83));
  column->addEnter(40);
  // A negative height adds nothing: 83 + 40 + 5 is already the final 128.
  column->addEnter(-1);
  column->completeAdd();
  EXPECT_EQ(column->size(), Size(310, 128));
}

}  // namespace
