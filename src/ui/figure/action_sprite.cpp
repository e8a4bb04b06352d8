/*
 * Builds a figure out of part sprites and plays them. A play starts an animation on each part and,
 * unless it loops, one timer on the figure itself, which leads to `endPlay`. Each play and each
 * rewind between rounds passes through `initData`, which puts a part back to its start values.
 * What dressing the figure leaves in a part's user data is respected there, so looks survive
 * replays.
 */
#include "ui/figure/action_sprite.h"

#include "core/checked.h"
#include "core/constants/layout_words.h"
#include "core/constants/resources.h"
#include "core/dictionary.h"
#include "core/lists.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/action/action_text.h"
#include "ui/action/followers.h"
#include "ui/figure/preload.h"

using engine::Plist;

namespace {

/// A part's picture: empty for a clip part, which the editor writes and the game has never shown.
const std::string& pictureOf(const Plist& method) {
  // Static because a reference to it is returned.
  static const std::string none;
  return method[layoutKey::createMethod].integer() == 0 ? method[layoutKey::imageFile].text() : none;
}

/// The file that a part's picture is read from when no loaded sheet has it.
std::string fileOf(const std::string& picture) {
  return Utility::findLocalizationFile(Utility::getImagePath(picture), folder::localization);
}

/// A picture file that no loader read ahead, and whose size is not known, is read by a decoder thread: the part shows
/// nothing until it is in, a frame or two later, rather than the frame waiting for the file. Null for a missing one.
Owned<Sprite> partPicture(const std::string& path) {
  engine::TextureCache& cache = engine::textureCache();
  return cache.readsInPlace(path) && cache.exists(path) ? Sprite::createComing(path) : Sprite::create(path);
}

/// Null for a clip part.
Owned<Sprite> readCreateMethod(const Plist& method) {
  const std::string& picture = pictureOf(method);
  if (picture.empty()) return nullptr;
  if (const engine::SpriteFrame* frame = Utility::getSpriteFrame(picture)) return Sprite::createWithFrame(*frame);

  Owned<Sprite> sprite = partPicture(fileOf(picture));
  if (sprite && method.has(layoutKey::textureRect)) {
    // The picture may come in after this function has returned, so the rectangle is read now and
    // held by the call-back.
    sprite->whenPictureIn(
        [rect = Utility::bracedRectForKey(layoutKey::textureRect, method)](Sprite& in) { in.setTextureRect(rect); });
  }
  return sprite;
}

}  // namespace

Owned<ActionSprite> ActionSprite::spriteWithActionFile(std::string_view file, bool loadResources) {
  if (loadResources) Utility::loadActRes(file);
  return spriteWithArg({.sFileName = std::string(file)});
}

std::vector<std::string> ActionSprite::pictureFiles(std::string_view file) {
  std::vector<std::string> files;
  for (const ActionFile::Part& part : ActionFile::of(std::string(file))->parts()) {
    const std::string& picture = pictureOf((*part.entry)[layoutKey::createMethod]);
    if (!picture.empty() && !Utility::getSpriteFrame(picture)) Utility::addValueToVector(files, fileOf(picture));
  }
  return files;
}

Owned<ActionSprite> ActionSprite::spriteWithArg(const ActionSpriteArg& arg) { return make<ActionSprite>(arg); }

ActionSprite::ActionSprite(ActionSpriteArg arg) : arg_(std::move(arg)), file_(ActionFile::of(fileName())) {
  if (!loaded()) engine::reportMissing("action file", fileName());
  setTag(arg_.iTag);
  for (std::size_t index = 0; index < file_->parts().size(); ++index) readAActionSprite(file_->parts()[index], index);
}

void ActionSprite::readAActionSprite(const ActionFile::Part& read, std::size_t index) {
  Owned<Sprite> sprite = readCreateMethod((*read.entry)[layoutKey::createMethod]);
  if (sprite) initSpritePro(*sprite, read.start);
  // A part without a sprite still takes its place, so that positions in `parts_` match those in
  // the file.
  parts_.push_back({addChild(std::move(sprite)), &read, index});
}

void ActionSprite::initSpritePro(Sprite& sprite, const ActionFile::Start& start) const {
  sprite.setPosition(start.position);
  sprite.setAnchor(start.anchor);
  sprite.setScale(start.scale.x, start.scale.y);
  sprite.setRotation(start.rotation);
  sprite.setFlipX(start.flipX);
  sprite.setFlipY(start.flipY);
  // The file's own word comes first. Otherwise a part that the current look has no picture for
  // stays hidden, where a plain default of true would bring back its old picture at each replay.
  sprite.setVisible(start.visible.value_or(!sprite.userData<Unpictured>()));
  sprite.setTag(start.tag.value_or(sprite.tag()));
  sprite.setZ(start.z);

  const bool keepsColors = userData<int>() && *userData<int>() == keepsPartColors;
  // The mark on the figure only holds back the defaults, 255 and white. An opacity or colour that
  // the file gives is set again at every rewind.
  if (start.opacityGiven || !keepsColors) sprite.setOpacity(start.opacity);
  if (start.color) {
    sprite.setColor(*start.color);
  } else if (!keepsColors) {
    sprite.setColor(engine::color::white);
  }
  if (Utility::isSpriteGray(&sprite)) Utility::setSpriteGrayTexture(&sprite);  // a greyed figure stays so as it loops

  if (start.followNode) Utility::addFollowNode(&sprite, *start.followNode);
}

Action ActionSprite::getActionDataWithIndex(int index) const {
  const Part* part = findAt(parts_, index);
  return part ? readActionData(*part) : Action();
}

void ActionSprite::playAni(PlayMode mode, int times, bool removeAtEnd) {
  // The stored argument replaces all three values, so `times` and `removeAtEnd` as passed count
  // for nothing in this mode. This has to be settled before the parts start.
  if (mode == PlayMode::Stored) {
    mode = arg_.iPlayMode;
    times = arg_.iTimes;
    removeAtEnd = arg_.isRemoveAtEnd;
  }
  for (const Part& part : parts_) {
    if (part.sprite) playPart(part, mode, times);
  }
  if (mode == PlayMode::Loop) return;

  // Three plays of a file with a longest time of 2 and a delay of 0.5 end after 6.5 seconds; a
  // single play ends after 2.5. The delay comes from the stored argument in every mode.
  const float plays = mode == PlayMode::Times ? static_cast<float>(times) : 1;
  runAction(act::sequence(act::delay(plays * file_->maxTime() + arg_.fDelay),
                          act::call([=, this] { endPlay(mode == PlayMode::OnceThenHide, removeAtEnd); })));
}

void ActionSprite::playPart(const Part& part, PlayMode mode, int times) {
  // Stopping has to come first: `initData` may start the part's own action, which would otherwise
  // be stopped at once.
  part.sprite->stopAllActions();
  initData(part);

  if (mode == PlayMode::Loop) return part.sprite->runAction(file_->looped(part.index, rewindPart));
  Action animation = readActionData(part);
  if (mode == PlayMode::Times && times > 1) {
    // Only the rounds before the last are followed by a rewind, so the part keeps its final pose.
    // With `times` at 3, two rounds rewind and the third does not.
    part.sprite->runAction(
        act::sequence(act::repeat(act::sequence(animation, rewindPart(part.index)), times - 1), std::move(animation)));
  } else if (mode >= PlayMode::Once && mode <= PlayMode::Times) {
    part.sprite->runAction(std::move(animation));
  }
}

/// The same for every figure of the file, so that the loop of it is kept with the file: the part finds its figure.
Action ActionSprite::rewindPart(std::size_t index) {
  return act::callWithNode([index](Node& sprite) {
    // Only the index is captured, since the loop is shared between figures. The figure is looked
    // up when the action runs, and the sprite must be the very one it holds at that index.
    const auto* figure = dynamic_cast<const ActionSprite*>(sprite.parent());
    const Part* part = figure ? findAt(figure->parts_, index) : nullptr;
    if (part && part->sprite.get() == &sprite) figure->initData(*part);
  });
}

void ActionSprite::initData(const Part& part) const {
  initSpritePro(*part.sprite, part.read->start);
  if (!part.read->runsOwnAction) return;
  if (Action own = Utility::runActionWithDirctData(*part.read->entry)) {
    // This runs again at every rewind, and stopping first keeps a second copy of the part's own
    // action from running beside the earlier one.
    part.sprite->stopAllActions();
    part.sprite->runAction(std::move(own));
  }
}

void ActionSprite::endPlay(bool hide, bool remove) {
  if (const auto callback = onEnd_) callback();  // a copy, since it may set the next one
  if (hide) setVisible(false);
  // Removal comes last, as it may destroy the figure. The call-back needs the figure still in
  // place too: `createNextAct` takes the parent, z order and position from it.
  if (remove) removeFromParent();
}

void ActionSprite::playAniDelay(float seconds, PlayMode mode, bool hideUntilStart) {
  if (hideUntilStart) setVisible(false);
  runAction(act::sequence(act::delay(seconds), act::call([=, this] {
                            if (hideUntilStart) setVisible(true);
                            // Only the mode is passed on, so the defaults of `playAni` apply: one
                            // play, then removal. `Stored` takes both from the argument instead.
                            playAni(mode);
                          })));
}

void ActionSprite::stopAni() {
  // This also stops the timers of `playAni` and `playAniDelay`: a stopped play does not call back,
  // hide or remove the figure, and a delayed one does not start.
  stopAllActions();
  forEachChild([](Node& child) { child.stopAllActions(); });
}

void ActionSprite::setPlayAniEndingCallFunC(const engine::Object& owner, std::function<void()> callback) {
  // An empty call-back is stored empty rather than wrapped, so that the test in `endPlay` still
  // sees that there is none.
  onEnd_ = callback ? owner.guard(std::move(callback)) : std::function<void()>();
}

void ActionSprite::setNextAction(std::string file, PlayMode mode, int times, int tag) {
  onEnd_ = [this, next = ActionSpriteArg{std::move(file), mode, times, tag}] { createNextAct(next); };
}

void ActionSprite::createNextAct(const ActionSpriteArg& next) {
  if (!parent() || next.sFileName.empty()) return;
  // The successor takes over z order and position, but not scale, rotation or looks.
  ActionSprite* successor = parent()->addChild(spriteWithActionFile(next.sFileName), z(), next.iTag);
  successor->setPosition(position());
  // Removal is left at its default, so the successor removes itself at its end unless it loops.
  successor->playAni(next.iPlayMode, next.iTimes);
}
