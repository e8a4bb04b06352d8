/*
 * Puts a centred line into a list that has no rows, and takes it out otherwise.
 */
#include "widgets/empty_list.h"

#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "widgets/pieces.h"

namespace {

/// Apart from the rows, which the list tags by their index.
constexpr int wordTag = -7301;
constexpr float margin = 20;
constexpr Color wordColor{205, 196, 178};

}  // namespace

void showWordWhileEmpty(ScrollList& list, std::string_view text) {
  // Comes before the count of rows, so a filled list loses the line and repeated calls on an empty
  // one never stack two.
  list.removeChildByTag(wordTag);
  if (list.getSubNodeCount() > 0) return;
  auto word = Utility::createWord(text, {list.width() - 2 * margin, 0}, engine::TextAlign::centre, font::plain,
                                  piece::textSize, wordColor);
  word->setAnchor(anchor::centre);
  word->setPosition(list.size().centre());
  word->setTag(wordTag);
  list.addChild(std::move(word));
}
