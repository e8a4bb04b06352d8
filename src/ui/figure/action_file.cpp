/*
 * Turns an action file into a list of parts, each with its start values and an animation decoded
 * from its frames. The constructor reads all start values, while animations are decoded on request
 * or ahead of time by `decodeAnimations`. Decoded animations and their loops are kept by part
 * index, in slots that const methods fill, so that figures sharing the object also share that
 * work.
 */
#include "ui/figure/action_file.h"

#include <unordered_map>

#include "core/constants/layout_words.h"
#include "core/dictionary.h"
#include "core/resource_paths.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/base/service.h"
#include "ui/action/action_words.h"
#include "ui/figure/part_actions.h"

using engine::Plist;

namespace {

struct ReadFiles {
  std::unordered_map<std::string, std::shared_ptr<const ActionFile>> byName;
};

ActionFile::Start readStart(const Plist& properties, Point origin) {
  // Absence has to stay distinct from false and 0: without a leaf to read, both members stay unset
  // and the figure decides.
  const Plist& visible = properties[layoutKey::visible];
  const Plist& tag = properties[layoutKey::tag];
  ActionFile::Start start{
      .position = properties.has(layoutKey::pos) ? fromActionFile(properties[layoutKey::pos].point(), origin) : Point(),
      .anchor = properties.has(layoutKey::anchor) ? properties[layoutKey::anchor].point() : anchor::centre,
      .rotation = static_cast<float>(properties[layoutKey::rotation].integer()),
      .flipX = properties[layoutKey::flipX].boolean(),
      .flipY = properties[layoutKey::flipY].boolean(),
      .visible = visible.isLeaf() ? std::optional(visible.boolean()) : std::nullopt,
      .tag = tag.isLeaf() ? std::optional(tag.integer()) : std::nullopt,
      .z = properties[layoutKey::z].integer(),
      .opacityGiven = properties.has(layoutKey::opacity),
      .opacity = Utility::toComponent(properties[layoutKey::opacity].real(255)),
  };
  // One of the two keys is enough to set the common scale aside, and the other axis then defaults
  // to 1: scaleX 2 alone gives 2 by 1, whatever `scale` says.
  if (properties.has(layoutKey::scaleX) || properties.has(layoutKey::scaleY)) {
    start.scale = {properties[layoutKey::scaleX].real(1), properties[layoutKey::scaleY].real(1)};
  } else {
    const float scale = properties[layoutKey::scale].real(1);
    start.scale = {scale, scale};
  }
  if (properties.has(layoutKey::color)) start.color = Utility::bracedRgbForKey(layoutKey::color, properties);
  if (properties.has(layoutKey::followNode)) start.followNode = properties[layoutKey::followNode].text();
  return start;
}

/// Whether decoding the part's moves reads more than their text: a flip-book animation comes from its own file.
bool readsOtherFiles(const Plist& entry) {
  // One move that names a flip-book is enough to keep the whole part from being cached.
  for (const Plist& frame : entry[layoutKey::frames].items()) {
    for (const Plist& text : frame[layoutKey::actions].items()) {
      if (text.text().find(actionName::animation) != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace

std::shared_ptr<const ActionFile> ActionFile::of(const std::string& fileName) {
  std::shared_ptr<const Plist> plist = engine::cachedPlist(Utility::getActionPath(fileName));
  std::shared_ptr<const ActionFile>& kept = engine::service<ReadFiles>().byName[fileName];
  // The plists are compared by address. The kept object owns its plist, so that address cannot be
  // reused while it is held. Figures made earlier go on with the old object through their own
  // shared pointers.
  if (!kept || &kept->plist() != plist.get()) kept = std::make_shared<const ActionFile>(std::move(plist));
  return kept;
}

ActionFile::ActionFile(std::shared_ptr<const Plist> plist)
    : plist_(std::move(plist)),
      origin_(Utility::bracedPointForKey(layoutKey::origin, *plist_)),
      maxTime_(Utility::floatForKey(layoutKey::maxtime, *plist_)) {
  for (const Plist& entry : (*plist_)[layoutKey::children].items()) {
    // Figures point at these parts, and the parts point into the plist that this object owns, so
    // neither may change after construction.
    parts_.push_back({&entry, readStart(entry[layoutKey::initProperty], origin_), entry.has("runAction")});
  }
  animations_.resize(parts_.size());
  loops_.resize(parts_.size());
}

Action ActionFile::animation(std::size_t index) const {
  if (index >= parts_.size()) return {};
  const Plist& entry = *parts_[index].entry;
  std::optional<Action>& kept = animations_[index];
  if (kept) return *kept;
  Action animation = readActionData(entry);
  // The result is returned even when it is not kept; the slot then stays empty, which `looped`
  // relies on.
  if (!readsOtherFiles(entry)) kept = animation;
  return animation;
}

Action ActionFile::looped(std::size_t index, Action (*between)(std::size_t)) const {
  if (index >= parts_.size()) return {};
  std::optional<Action>& kept = loops_[index];
  if (kept) return *kept;
  Action loop = act::forever(act::sequence(animation(index), between(index)));
  // `animation` has just filled the part's slot if the part may be kept. An empty slot means that
  // its moves read other files, so the loop must be built anew as well.
  if (animations_[index]) kept = loop;
  return loop;
}

void ActionFile::decodeAnimations() const {
  for (std::size_t index = 0; index < parts_.size(); ++index) {
    if (!animations_[index] && !readsOtherFiles(*parts_[index].entry))
      animations_[index] = readActionData(*parts_[index].entry);
  }
}

Action ActionFile::readActionData(const Plist& entry) const {
  std::vector<Action> steps;
  float timeLeft = maxTime_;
  for (const Plist& frame : entry[layoutKey::frames].items()) {
    steps.push_back(readAciontFrameData(frame));
    timeLeft -= frame[layoutKey::duringTime].real();
  }
  // The wait fills the part up to the file's longest time, so that parts with fewer frames start
  // their next round together with the rest. With a longest time of 2 and frames of 0.5 and 0.5 it
  // is 1 second; frames that add up to more than 2 give no wait.
  steps.push_back(act::delay(std::max(timeLeft, 0.f)));
  return act::sequence(std::move(steps));
}

Action ActionFile::readAciontFrameData(const Plist& frame) const {
  // The wait makes the frame last its full time even when its moves are shorter or it has none.
  std::vector<Action> together{act::delay(frame[layoutKey::duringTime].real())};
  for (const Plist& text : frame[layoutKey::actions].items())
    together.push_back(decodeActionFromString(text.text(), origin_));
  return actionWord::spawnOf(std::move(together));
}
