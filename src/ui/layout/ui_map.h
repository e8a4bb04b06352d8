#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/resource/plist.h"
#include "ui/screen/node_ref.h"
#include "ui/screen/touch_rect.h"

class PagedScrollLayer;

/// The root of a layout: builds the nodes of a description file below itself, and collects their names and touch areas
/// for the screen to take over.
class UIMap : public Node {
 public:
  /// Null for a file that is missing, which is reported, or damaged, or that is being built already because it
  /// includes itself.
  static Owned<UIMap> mapWithFile(std::string_view file);
  /// The size of what the file builds, read without building it; none for a file that is missing.
  static Size sizeOfFile(std::string_view file);

  /// Builds from a file's contents.
  void initMap(const engine::Plist& file);

  const std::string& mapName() const { return mapName_; }
  int getMapWidth() const { return mapWidth_; }
  int getMapHeight() const { return mapHeight_; }

  /// Parents come before their children. A touch rectangle is still the file's: relative to its node, or zero.
  std::vector<std::unique_ptr<TouchRect>> takeTouchAreas() { return std::move(touchAreas_); }
  std::vector<NodeVar> takeNodeVars() { return std::move(nodeVars_); }

 private:
  Owned<Node> nodeWithNodeData(const engine::Plist& entry);
  void initNodeChildren(Node& parent, const engine::Plist& entry);
  void addScrollNode(PagedScrollLayer& list, const engine::Plist& entry);
  void initNodePro(Node& node, std::string_view type, const engine::Plist& properties);
  void addTouchArea(Node& node, const engine::Plist& properties);

  std::vector<std::unique_ptr<TouchRect>> touchAreas_;
  std::vector<NodeVar> nodeVars_;
  std::string mapName_;
  int mapWidth_ = 0;
  int mapHeight_ = 0;
};
