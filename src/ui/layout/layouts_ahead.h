#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/resource/plist.h"

class UIMap;

/// The layouts that a loader's screen builds, read into their forms in the frames before the one that builds it, a
/// share of entries a frame, with the layouts that they nest; the word files that their texts come from are parsed
/// meanwhile by a thread of their own. What was read before costs no frame.
class LayoutsAhead {
 public:
  /// By the names of their files; the file itself is parsed meanwhile too.
  void add(std::string_view mapFile);
  /// Reads this frame's share of the layouts not read yet, unless this frame has read some. True once none is left and
  /// this frame has read none, when the screen may be built.
  bool formNext();

 private:
  std::deque<std::string> waiting_;
  std::vector<std::string> added_;
  std::optional<std::uint64_t> busyFrame_;
};

/// Whether a layout is worth building in a frame before the one that builds its screen, and shows the same built then:
/// large enough to be a frame's share of its own, with nothing in it or in what it nests that moves from the moment it
/// is built, as an action or a text field's cursor does.
bool isWorthBuildingAhead(std::string_view mapFile);

/// A layout's tree built in a frame before the one that builds its screen. While it is offered, the first layout of
/// that file to be built is this tree, as long as the file and the sprite frames at hand are what they were when it was
/// built; one that nothing took goes with it.
class TreeBuiltAhead {
 public:
  explicit TreeBuiltAhead(std::string_view mapFile);
  ~TreeBuiltAhead();
  TreeBuiltAhead(const TreeBuiltAhead&) = delete;
  TreeBuiltAhead& operator=(const TreeBuiltAhead&) = delete;

  void offer();
  /// Until a screen takes it; null for a file that built nothing.
  const UIMap* tree() const { return tree_.get(); }
  /// For the layout reader: the tree offered for these contents of the file, if any.
  static Owned<UIMap> take(std::string_view mapFile, const engine::Plist& contents);

 private:
  std::string file_;
  std::shared_ptr<const engine::Plist> contents_;
  std::uint64_t frames_ = 0;
  Owned<UIMap> tree_;
};
