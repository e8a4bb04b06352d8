#include "ui/layout/layouts_ahead.h"

#include <algorithm>

#include "core/constants/layout_words.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/scene/director.h"
#include "ui/layout/layout_form.h"
#include "ui/layout/ui_map.h"

namespace {

/// Fewer entries than this take their screen's frame no more than the rest of its building.
constexpr std::size_t entriesWorthAFrame = 100;

/// About a third of a frame's share of work: a screen's whole layout is read alone, a handful of rows together.
constexpr std::size_t entriesPerFrame = 250;

/// What building a form reads beyond it: the layouts nested in it and the word files of its texts. Answers how many
/// entries it has.
std::size_t collectNeeds(const layout::Form& form, std::vector<std::string>& layouts, std::vector<std::string>& words) {
  if (form.kind == layout::Kind::Nested && !form.mapName.empty()) layouts.push_back(form.mapName);
  if (!form.wordFile.empty() && std::ranges::find(words, form.wordFile) == words.end()) words.push_back(form.wordFile);
  std::size_t entries = 1;
  for (const layout::Form& child : form.children) entries += collectNeeds(child, layouts, words);
  return entries;
}

/// How many entries forming a parsed entry reads, counted without reading them.
std::size_t entriesIn(const engine::Plist& entry) {
  std::size_t entries = 1;
  for (const engine::Plist& child : entry[layoutKey::children].items()) entries += entriesIn(child);
  return entries;
}

/// What `isWorthBuildingAhead` counts of a form and the layouts that it nests.
struct Weight {
  std::size_t entries = 0;
  bool moves = false;
};

void weigh(const layout::Form& form, Weight& weight, int depth) {
  ++weight.entries;
  if (form.action || form.kind == layout::Kind::TextInput) weight.moves = true;
  // A layout that nests itself is not built at all; a few levels tell as much.
  constexpr int deepest = 8;
  if (form.kind == layout::Kind::Nested && !form.mapName.empty() && depth < deepest) {
    const auto contents = UIMap::contentsOf(form.mapName);
    if (contents->has(layoutKey::nodeGraph)) weigh(layout::formOf(contents).graph, weight, depth + 1);
  }
  for (const layout::Form& child : form.children) weigh(child, weight, depth);
}

struct OfferedTrees {
  std::vector<TreeBuiltAhead*> offered;
};

}  // namespace

void LayoutsAhead::add(std::string_view mapFile) {
  if (mapFile.empty() || std::ranges::find(added_, mapFile) != added_.end()) return;
  added_.emplace_back(mapFile);
  waiting_.emplace_back(mapFile);
  layout::formWhenParsedAhead();
  engine::readPlistsAhead({Utility::getMapPath(mapFile)});
}

// The share is counted in entries rather than time, so that a loader lasts as many frames however fast the machine.
bool LayoutsAhead::formNext() {
  const std::uint64_t frame = engine::director().frameCount();
  if (busyFrame_ == frame) return false;
  std::size_t entries = 0;
  while (!waiting_.empty() && entries < entriesPerFrame) {
    const auto contents = UIMap::contentsOf(waiting_.front());
    const bool formed = !contents->has(layoutKey::nodeGraph) || layout::isFormed(contents);
    // One that would take this frame past its share waits for the next, which it has to itself if it is that large.
    if (!formed && entries > 0 && entries + entriesIn((*contents)[layoutKey::nodeGraph]) > entriesPerFrame) break;
    waiting_.pop_front();
    if (formed) continue;
    std::vector<std::string> layouts;
    std::vector<std::string> words;
    entries += collectNeeds(layout::formOf(contents).graph, layouts, words);
    for (const std::string& nested : layouts) add(nested);
    readWordsAhead(words);
  }
  if (entries == 0) return true;
  busyFrame_ = frame;
  return false;
}

bool isWorthBuildingAhead(std::string_view mapFile) {
  if (mapFile.empty()) return false;
  const auto contents = UIMap::contentsOf(mapFile);
  if (!contents->has(layoutKey::nodeGraph)) return false;
  Weight weight;
  weigh(layout::formOf(contents).graph, weight, 0);
  return !weight.moves && weight.entries >= entriesWorthAFrame;
}

TreeBuiltAhead::TreeBuiltAhead(std::string_view mapFile)
    : file_(mapFile), contents_(UIMap::contentsOf(mapFile)), tree_(UIMap::mapWithFile(mapFile)) {
  frames_ = engine::frameCache().changes();
}

TreeBuiltAhead::~TreeBuiltAhead() { std::erase(engine::service<OfferedTrees>().offered, this); }

void TreeBuiltAhead::offer() {
  if (tree_) engine::service<OfferedTrees>().offered.push_back(this);
}

Owned<UIMap> TreeBuiltAhead::take(std::string_view mapFile, const engine::Plist& contents) {
  auto& offered = engine::service<OfferedTrees>().offered;
  const auto found = std::ranges::find_if(offered, [&](const TreeBuiltAhead* each) {
    return each->file_ == mapFile && each->contents_.get() == &contents;
  });
  if (found == offered.end()) return nullptr;
  TreeBuiltAhead& ahead = **found;
  offered.erase(found);
  // Sprites built since from other frames than the tree's would show otherwise.
  if (ahead.frames_ != engine::frameCache().changes()) return nullptr;
  return std::move(ahead.tree_);
}
