/*
 * Ties the layout's numbered nodes to chapters, bosses and paths, and shows those that the player
 * has reached. bind() has to run first, since it fills the lists that the other methods work on;
 * what lies beyond g_atlas_iMaxMap is hidden there and left out of them. showUpTo() sets the final
 * state at once. presentUnlock() sets the state of one chapter earlier and, after a pause, lets
 * reveal() bring in what opens at the new one.
 */
#include "screens/adventure/atlas/chapter_trail.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/action_sprite.h"
#include "widgets/pieces.h"

namespace {

// The layout must hold line0 to line39: findPaths() asks for each of them and doesn't stop at a
// gap as the chapters and bosses do.
constexpr int pathCount = 40;
constexpr float pauseBeforeUnlock = 0.7f;

Owned<GlyphLabel> digits(int number, std::string_view strip, Size cell) {
  return GlyphLabel::create(std::to_string(number), Utility::getImagePath(strip), cell, '0');
}

void addBossBadge(Node& button, int number) {
  Node* badge = piece::put(button, piece::image("atlas_bg/f-di.png"), anchor::bottom, button.size().at({0.5f, 0.8f}));
  // Most of this picture lies left of the badge's centre and the number starts at the centre, so a
  // longer number grows to the right.
  piece::put(*badge, piece::image("atlas_bg/f-.png"), {0.8f, 0.5f}, badge->size().centre());
  piece::put(*badge, digits(number, "atlas_bg/f-num1.png", {16, 16}), anchor::left, badge->size().centre());
}

void playOn(Node& button, std::string_view file, PlayMode mode) {
  piece::put(button, ActionSprite::spriteWithActionFile(file), anchor::centre, button.size().centre(), 1)
      ->playAni(mode);
}

/// The button appears behind the effect, when that is at its brightest.
void unveil(Node& button, std::string_view effect) {
  // Made visible but transparent, because the effect is the button's child and a hidden button
  // would hide it too. After 0.45 seconds the opacity jumps to 255 with no fade.
  button.setVisible(true);
  button.setOpacity(0);
  button.runAction(act::sequence(act::delay(0.45f), act::fadeTo(0, 255)));
  playOn(button, effect, PlayMode::Stored);
}

/// A boss shows once the player has left its chapter behind.
int bossOpensAt(std::size_t boss) { return iBossPos[boss] + 1; }

}  // namespace

void ChapterTrail::bind(const std::function<void(int)>& onChapter, const std::function<void(int)>& onBoss) {
  bindChapters(onChapter);
  bindBosses(onBoss);
  findPaths();
}

void ChapterTrail::bindChapters(const std::function<void(int)>& onChapter) {
  // A map has as many chapters as it likes, numbered from 0: the first number that it lacks ends them.
  for (int chapter = 0; Node* button = screen_.find(fmt::format("level{}", chapter)); ++chapter) {
    // Goes on instead of stopping, so that every later button is hidden as well. The skipped ones
    // are all at the end, which keeps the index in chapterButtons_ equal to the chapter.
    if (chapter >= g_atlas_iMaxMap) {
      button->setVisible(false);
      continue;
    }
    screen_.onTap(button, std::bind_front(onChapter, chapter));
    piece::put(*button, digits(chapter + 1, "atlas_bg/atlas_level-num.png", {18, 22}), anchor::centre,
               button->size().centre());
    chapterButtons_.push_back(button);
  }
}

void ChapterTrail::bindBosses(const std::function<void(int)>& onBoss) {
  // The bosses end as the chapters do.
  for (int boss = 0; Node* button = screen_.find(fmt::format("boss{}", boss)); ++boss) {
    // A boss without an entry gets the limit itself as its chapter and is hidden. bossOpensAt()
    // takes an index of bossButtons_ for the boss's number, so the hidden bosses must come last in
    // the table.
    if (valueAt(iBossPos, boss, g_atlas_iMaxMap) >= g_atlas_iMaxMap) {
      button->setVisible(false);
      continue;
    }
    screen_.onTap(button, std::bind_front(onBoss, boss));
    addBossBadge(*button, boss + 1);
    bossButtons_.push_back(button);
  }
}

// The paths come in pairs: the first leads to the next chapter, and the second on to that chapter's boss.
void ChapterTrail::findPaths() {
  for (int index = 0; index < pathCount; ++index) {
    Node* path = screen_.node(fmt::format("line{}", index));
    // Index 4 gives chapter 3, open at 3; index 5 also gives chapter 3 but opens at 4, just when
    // the boss of chapter 3 shows.
    const int chapter = index / 2 + 1;
    if (chapter < g_atlas_iMaxMap) {
      paths_.push_back({.node = path, .opensAt = chapter + index % 2});
    } else {
      path->setVisible(false);
    }
  }
}

// Sets each node both ways, shown or hidden, so it can be called again with another chapter. With
// -1 nothing is left visible.
void ChapterTrail::hideBeyond(int reached) {
  for (int chapter = 0; chapter < std::ssize(chapterButtons_); ++chapter) {
    chapterButtons_[chapter]->setVisible(chapter <= reached);
  }
  for (std::size_t boss = 0; boss < bossButtons_.size(); ++boss) {
    // A boss placed at chapter 2 is hidden at 2 and shows from 3 on.
    bossButtons_[boss]->setVisible(bossOpensAt(boss) <= reached);
  }
  for (const Path& path : paths_) path.node->setVisible(path.opensAt <= reached);
}

void ChapterTrail::showUpTo(int reached) {
  hideBeyond(reached);
  // A chapter past the last button gets no looping effect, as when the whole campaign is done.
  if (Node* const* button = findAt(chapterButtons_, reached)) playOn(**button, "atlasLevel-2.act", PlayMode::Loop);
}

void ChapterTrail::presentUnlock(int reached) {
  for (const Path& path : paths_) {
    // Made transparent beforehand, so that the fade in reveal() starts from nothing.
    if (path.opensAt == reached) Utility::setSpriteChildrenFadeTo(path.node, 0, 0, true);
  }
  // Drawn as it was one chapter earlier: for 5, everything up to 4 shows and the rest waits for
  // reveal().
  hideBeyond(reached - 1);
  screen_.after("unlock", pauseBeforeUnlock, [this, reached] { reveal(reached); });
}

void ChapterTrail::reveal(int reached) {
  if (Node* const* button = findAt(chapterButtons_, reached)) unveil(**button, "atlasLevel-1.act");
  for (std::size_t boss = 0; boss < bossButtons_.size(); ++boss) {
    if (bossOpensAt(boss) == reached) unveil(*bossButtons_[boss], "atlas_unLockBoss.act");
  }
  for (const Path& path : paths_) {
    if (path.opensAt != reached || reached >= g_atlas_iMaxMap) continue;
    path.node->setVisible(true);
    Utility::setSpriteChildrenFadeTo(path.node, 0.5f, 255, true);
  }
}

Node* ChapterTrail::nearestButton(int chapter) const {
  if (chapterButtons_.empty()) return nullptr;
  // A chapter past the end gives the last button: with 12 buttons, 12 is clamped to index 11. With
  // no buttons at all the caller gets null and leaves the map where it is.
  return chapterButtons_[std::clamp(chapter, 0, static_cast<int>(chapterButtons_.size()) - 1)];
}
