#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/resource/plist.h"
#include "ui/layout/layout_form.h"
#include "ui/screen/node_ref.h"
#include "ui/screen/touch_areas.h"

class PagedScrollLayer;

/// The root of a layout: builds the nodes of a description file below itself, and collects their names and touch areas
/// for the screen to take over.
class UIMap : public Node {
 public:
  /// Null for a file that is missing, which is reported, or damaged, or that is being built already because it
  /// includes itself.
  static Owned<UIMap> mapWithFile(std::string_view file);
  /// The parsed file, as building it reads it; empty for one that is missing.
  static std::shared_ptr<const engine::Plist> contentsOf(std::string_view file);
  /// The size of what the file builds, read without building it; none for a file that is missing.
  static Size sizeOfFile(std::string_view file);

  /// Builds from a file's contents.
  void initMap(const layout::LayoutFile& file);

  int getMapWidth() const { return mapWidth_; }
  int getMapHeight() const { return mapHeight_; }

  /// What the building collected, for the screen to take over once. Parents come before their children. A touch
  /// rectangle is still the file's: relative to its node, or zero.
  struct Collected {
    TouchAreas touchAreas;
    std::vector<NodeVar> nodeVars;
  };
  Collected takeCollected();

 private:
  Owned<Node> nodeWithNodeData(const layout::Form& entry);
  void initNodeChildren(Node& parent, const layout::Form& entry);
  void addScrollNode(PagedScrollLayer& list, const layout::Form& entry);
  void initNodePro(Node& node, const layout::Form& entry);
  void addTouchArea(Node& node, const layout::Form& entry);

  /// Only until it is taken: the map stays as long as its screen, a list's every row.
  std::unique_ptr<Collected> collected_;
  int mapWidth_ = 0;
  int mapHeight_ = 0;
};
