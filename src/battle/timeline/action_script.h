#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/action/action.h"
#include "platform/engine/resource/plist.h"

enum class ScriptKind {
  Unknown,
  Sprite,
  /// A sprite that carries a fighter's look.
  Role,
  TextLabel,
  NumberLabel,
  ProgressBar,
  Particles,
  /// Builds the action sprites of a set file.
  SpriteSet,
  /// The same, in the look of the figure that they are built under.
  RoleSet,
  HeadStatus,
};

/// One node of a clip: which child to make or to change, what to set on it and what it then does. A property without a
/// value is left as it is.
struct EmhActionScript {
  /// With `resets`, every property that the entry lacks gets its default.
  static EmhActionScript fromDictionary(const engine::Plist& entry, bool resets);

  void runScriptBy(Node& node) const;

  ScriptKind kind = ScriptKind::Sprite;
  /// The child that is meant; without one, the node that the script is run on.
  int tag = Node::noTag;
  /// Also hides and stops the children of a sprite that exists already.
  bool resets = false;

  std::optional<Point> anchor;
  std::optional<Point> position;
  std::optional<float> scale, scaleX, scaleY;
  std::optional<float> skewX, skewY;
  std::optional<float> rotation;
  std::optional<bool> visible;
  std::optional<int> zOrder;

  std::optional<std::string> texturePath;
  /// Counts only without a picture of the script's own, which is always shown whole.
  std::optional<Rect> textureRect;
  std::optional<std::uint8_t> opacity;
  std::optional<Color> color;
  std::optional<bool> flipX, flipY;

  std::optional<std::string> labelText;
  char startCharacter = '.';
  Size labelCell;

  bool makesRadial = false;
  std::optional<float> percentage;

  /// A node script, and the tags that lead to where a set kind builds it.
  std::optional<std::string> setPath;
  std::string fatherTagPath;

  Action action;
  Action foreverAction;
};

using ActionScriptPtr = std::shared_ptr<const EmhActionScript>;

/// The scripts of the clips that were read, as "<clip>_<entry>".
class EmhActionScriptCache {
 public:
  static EmhActionScriptCache& sharedActionScriptCache();
  static void purgeSharedActionScriptCache() { sharedActionScriptCache().scripts_.clear(); }

  void addActionScript(ActionScriptPtr script, std::string name) { scripts_[std::move(name)] = std::move(script); }
  /// 0 when there is no such script.
  int getActionScriptTagByName(std::string_view name) const;

 private:
  std::map<std::string, ActionScriptPtr, std::less<>> scripts_;
};
