#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/action/action.h"
#include "platform/engine/resource/plist.h"

/// An ".act" file as its figures use it. The file is read once, and what each part starts as and how it moves are
/// worked out once for all the figures made from it: a figure copies them rather than reading the file again.
class ActionFile {
 public:
  /// What a part is set to when it is made and before every play. Unset members leave the part as it is, or as the
  /// figure says.
  struct Start {
    Point position;
    Point anchor;
    Point scale;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    std::optional<bool> visible;
    std::optional<int> tag;
    int z = 0;
    bool opacityGiven = false;
    std::uint8_t opacity = 255;
    std::optional<Color> color;
    std::optional<std::string> followNode;
  };

  struct Part {
    const engine::Plist* entry;
    Start start;
    bool runsOwnAction;
  };

  /// The same object for as long as the file's contents stay read. Never null: a missing file has no parts.
  static std::shared_ptr<const ActionFile> of(const std::string& fileName);

  explicit ActionFile(std::shared_ptr<const engine::Plist> plist);

  const engine::Plist& plist() const { return *plist_; }
  float maxTime() const { return maxTime_; }
  const std::vector<Part>& parts() const { return parts_; }

  /// A fresh copy of the part's animation: its frames one after another, then a wait to the file's longest time.
  Action animation(std::size_t index) const;
  /// The part's animation over and over, each round followed by `between(index)`. Kept where the animation is, so
  /// that a figure that loops it copies only the loop; its one caller always gives the same `between`.
  Action looped(std::size_t index, Action (*between)(std::size_t)) const;
  /// Decodes the animations that are kept, so that the first figure to play them only copies them.
  void decodeAnimations() const;

 private:
  Action readActionData(const engine::Plist& entry) const;
  Action readAciontFrameData(const engine::Plist& frame) const;

  std::shared_ptr<const engine::Plist> plist_;
  Point origin_;
  float maxTime_;
  std::vector<Part> parts_;
  /// Decoded when first played. A part whose moves read other files is decoded anew each time.
  mutable std::vector<std::optional<Action>> animations_;
  mutable std::vector<std::optional<Action>> loops_;
};
