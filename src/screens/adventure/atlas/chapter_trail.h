#pragma once

#include <array>
#include <functional>
#include <vector>

#include "ui/screen/ui_layer.h"

/// The chapter that each boss belongs to.
inline constexpr std::array iBossPos{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

/// The open chapters of the world map, their bosses and the paths between them. It is a member of its screen.
class ChapterTrail {
 public:
  explicit ChapterTrail(UILayer& screen) : screen_(screen) {}
  ChapterTrail(const ChapterTrail&) = delete;
  ChapterTrail& operator=(const ChapterTrail&) = delete;

  /// Once the screen has its layout. The handlers get the index of the chapter, or of the boss.
  void bind(const std::function<void(int)>& onChapter, const std::function<void(int)>& onBoss);

  /// Shows the trail as far as that chapter, which is marked.
  void showUpTo(int reached);
  /// Shows the trail as it was before that chapter, and after a moment the rest.
  void presentUnlock(int reached);

  /// The button of the open chapter that is nearest to that one; null when there is none at all.
  Node* nearestButton(int chapter) const;

 private:
  /// A path appears when the player reaches `opensAt`.
  struct Path {
    Node* node;
    int opensAt;
  };

  void bindChapters(const std::function<void(int)>& onChapter);
  void bindBosses(const std::function<void(int)>& onBoss);
  void findPaths();
  void hideBeyond(int reached);
  void reveal(int reached);

  UILayer& screen_;
  std::vector<Node*> chapterButtons_;
  std::vector<Node*> bossButtons_;
  std::vector<Path> paths_;
};
