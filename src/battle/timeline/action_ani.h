#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/timeline/action_script.h"

class EmhActionAni;
using ActionAniPtr = std::shared_ptr<const EmhActionAni>;

/// A clip: scripts that start together on one node.
class EmhActionAni {
 public:
  /// A clip that takes no time on the timeline.
  static ActionAniPtr ofScript(EmhActionScript script);
  /// The same around a call, which is made as an action of the clip's node.
  static ActionAniPtr ofCall(std::function<void()> call);

  EmhActionAni(std::vector<ActionScriptPtr> scripts, float time) : scripts_(std::move(scripts)), time_(time) {}

  /// The seconds for which the clip holds up its step, whatever its actions take.
  float time() const { return time_; }
  void runAnimationBy(Node& node) const;

 private:
  std::vector<ActionScriptPtr> scripts_;
  float time_;
};

/// The clips that were read from files, by the files' base names: of two files with one name, the first stands for
/// both.
class EmhActionAniCache {
 public:
  static EmhActionAniCache& sharedActionAniCache();

  /// Null for a missing file, which is not reported, and for one that is being read just now.
  ActionAniPtr addActionAniWithFile(std::string_view path);
  /// Every entry but "param" is a script. Unless "param" says otherwise, they reset what they do not set.
  ActionAniPtr addActionAniWithDictionary(const engine::Plist& file, const std::string& name);

  void removeAll() { clips_.clear(); }

 private:
  std::map<std::string, ActionAniPtr, std::less<>> clips_;
};

/// Forgets the timeline, and every clip and script that was read.
void dropBattleClips();
