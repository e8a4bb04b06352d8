// Running an `EmhActionScript`. Each kind answers the node that gets the script's actions, if any.

#include "battle/timeline/action_script.h"

#include "core/constants/layout_words.h"
#include "core/constants/resources.h"
#include "core/node_geometry.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/particles.h"
#include "platform/engine/drawable/progress.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/figure/action_sprite_set.h"
#include "ui/script/node_script.h"

namespace {

using Script = EmhActionScript;

constexpr int labelFontSize = 48;

// The child carries the script's tag, so a later script with the same tag finds and changes it
// instead of making another. Without a z order it goes to 0.
template <class T>
T* addNew(const Script& script, Node& node, Owned<T> child) {
  return node.addChild(std::move(child), script.zOrder.value_or(0), script.tag);
}

void reorder(const Script& script, Node& target) {
  if (script.zOrder) target.setZ(*script.zOrder);
}

void applyPlacement(const Script& script, Node& target) {
  if (script.anchor) target.setAnchor(*script.anchor);
  if (script.position) target.setPosition(*script.position);
  if (script.rotation) target.setRotation(*script.rotation);
  if (script.scale) target.setScale(*script.scale);
  if (script.scaleX) target.setScaleX(*script.scaleX);
  if (script.scaleY) target.setScaleY(*script.scaleY);
  // Both axes are set in one call, so an axis without a value is read back from the node to keep
  // it.
  target.setSkew({script.skewX.value_or(target.skew().x), script.skewY.value_or(target.skew().y)});
  if (script.visible) target.setVisible(*script.visible);
}

void applyLook(const Script& script, Node& target) {
  if (script.opacity) target.setOpacity(*script.opacity);
  if (script.color) target.setColor(*script.color);
  // Opacity and colour go to any node, but only sprites can be flipped; other targets pass over
  // the flips.
  auto* sprite = dynamic_cast<Sprite*>(&target);
  if (sprite && script.flipX) sprite->setFlipX(*script.flipX);
  if (sprite && script.flipY) sprite->setFlipY(*script.flipY);
}

std::string pictureOf(const Script& script) { return script.texturePath.value_or(""); }

void applyPicture(const Script& script, Sprite& sprite) {
  // A picture that was set ends the work here. The rectangle is used when the script names no
  // picture, and also when setting the named one fails.
  if (!pictureOf(script).empty() && sprite.setPicture(*script.texturePath)) return;
  if (script.textureRect) sprite.setTextureRect(*script.textureRect);
}

void silenceChildren(Node& target) {
  for (Node* child : target.children()) {
    child->setVisible(false);
    child->stopAllActions();
  }
}

// Handles three cases: no child with the tag, so one is made; a tagged child, which is reordered
// and, for a resetting script, has its children silenced; and the node itself, for a script
// without a tag, whose z order is left alone.
Node* runSprite(const Script& script, Node& node, Node* target) {
  if (!target) {
    target = addNew<Sprite>(script, node, script.kind == ScriptKind::Role ? make<ActionRole>() : Sprite::create());
  } else if (target != &node) {
    reorder(script, *target);
    if (script.resets) silenceChildren(*target);
  }
  applyPlacement(script, *target);
  if (auto* sprite = dynamic_cast<Sprite*>(target)) applyPicture(script, *sprite);
  // A path that is present but empty just removes the children. Resetting scripts start with an
  // empty path, so they clear the target unless their entry names a set.
  if (script.setPath) {
    target->removeAllChildren();
    if (!script.setPath->empty()) Utility::addChildFromScript(*target, *script.setPath);
  }
  applyLook(script, *target);
  return target;
}

Node* runTextLabel(const Script& script, Node& node, Node* target) {
  if (target) {
    reorder(script, *target);
  } else {
    target = addNew(script, node, Label::create("", font::plain, labelFontSize));
  }
  applyPlacement(script, *target);
  applyLook(script, *target);
  // A target of another type still gets its placement and look, but no text.
  if (auto* label = dynamic_cast<Label*>(target); label && script.labelText) label->setText(*script.labelText);
  // Ends what earlier clips left running. The script's own actions are started by `runScriptBy`
  // after this returns, so they are not hit.
  target->stopAllActions();
  return target;
}

/// A script without a tag has the node itself as its target, and that must stay to hold the new child.
void removeOld(Node& node, Node* target) {
  if (target && target != &node) target->removeFromParent();
}

// The text, picture, cell size and first character are handed over at creation, so an old label is
// replaced rather than changed.
Node* runNumberLabel(const Script& script, Node& node, Node* target) {
  removeOld(node, target);
  Node* label = addNew(
      script, node,
      GlyphLabel::create(script.labelText.value_or(""), pictureOf(script), script.labelCell, script.startCharacter));
  applyPlacement(script, *label);
  applyLook(script, *label);
  return label;
}

Node* runProgressBar(const Script& script, Node& node, Node* target) {
  auto* bar = dynamic_cast<Progress*>(target);
  if (!target) {
    bar = addNew(script, node, Progress::create(pictureOf(script)));
  } else if (!bar) {
    // A tagged node that is no progress bar stays untouched, and the null answer keeps the
    // script's actions from running on it.
    return nullptr;
  } else {
    // An existing bar keeps its present picture when the script names none or when the texture
    // can't be loaded.
    const auto texture = pictureOf(script).empty() ? nullptr : engine::textureCache().load(*script.texturePath);
    if (texture) bar->setFrame(engine::SpriteFrame::whole(texture));
    reorder(script, *bar);
  }
  applyPlacement(script, *bar);
  // This can turn a bar radial but not back: a script without the flag leaves the type as it was.
  if (script.makesRadial) bar->setType(Progress::Type::radial);
  if (script.percentage) bar->setPercentage(*script.percentage);
  bar->stopAllActions();
  return bar;
}

// The emitter is made anew each time, and takes just position, rotation, scale and visibility from
// the script; anchor, skew, opacity and colour have no effect on it.
Node* runParticles(const Script& script, Node& node, Node* target) {
  removeOld(node, target);
  Particles* particles = addNew(script, node, Particles::create(pictureOf(script)));
  if (script.position) particles->setPosition(*script.position);
  if (script.rotation) particles->setRotation(*script.rotation);
  if (script.scale) particles->setScale(*script.scale);
  // An unset value does not equal false, so only an explicit false hides the emitter and stops it.
  if (script.visible == false) {
    particles->setVisible(false);
    particles->stop();
  }
  return particles;
}

Node* runSet(const Script& script, Node& node, Node* target) {
  if (!script.setPath) return nullptr;
  node.stopAllActions();
  const Handle<Node> survivingTarget = target;  // a set may replace it
  const auto file = engine::cachedPlist(*script.setPath);
  for (const auto& [key, entry] : file->entries()) {
    // Looked up again for each entry, since an earlier entry may have built the father that a
    // later one names. When the path leads nowhere, the entry is built under the node itself.
    Node* parent = Utility::getNodeByTag(&node, script.fatherTagPath);
    const auto* figure = dynamic_cast<ActionRole*>(parent);
    // The look is passed on only if all three hold: the father is a figure, the script is a role
    // set, and the entry is an action sprite set.
    const bool isDressed =
        figure && script.kind == ScriptKind::RoleSet && entry[layoutKey::type].text() == nodeType::actionSpriteSet;
    Utility::createNodeWithScript(parent ? *parent : node, entry,
                                  isDressed ? std::optional(figure->look) : std::nullopt);
  }
  return survivingTarget.get();
}

ActionSprite* playAlone(Node& parent, std::string_view file, PlayMode mode) {
  parent.removeAllChildren();
  ActionSprite* sprite = parent.addChild(ActionSprite::spriteWithActionFile(file));
  sprite->playAni(mode);
  return sprite;
}

void buildAlone(Node& parent, std::string_view nodeScript) {
  parent.removeAllChildren();
  Utility::addChildFromScript(parent, nodeScript);
}

/// The picture's name is a code for what takes the place of the target and all its siblings.
Node* runHeadStatus(const Script& script, Node& node, Node* target) {
  constexpr int waitingFigureTag = 999;
  if (target) {
    reorder(script, *target);
  } else {
    target = addNew(script, node, Sprite::create());
  }
  // For a script without a tag the target is the node itself, so this is the node's own parent,
  // and the codes below then remove the node as well.
  Node* parent = target->parent();
  if (!parent) return nullptr;

  const std::string code = pictureOf(script);
  if (code == "1") buildAlone(*parent, "script/script_test.plist");
  if (code == "2") buildAlone(*parent, "script/script_hit.plist");
  if (code == "3") {
    playAlone(*parent, "jineng1.act", PlayMode::OnceThenHide)
        ->setNextAction("wait-1.act", PlayMode::Loop, 1, waitingFigureTag);
  }
  if (code == "4") playAlone(*parent, "wait-1.act", PlayMode::Loop);
  if (code == "8") playAlone(*parent, "siwan.act", PlayMode::OnceThenHide);
  // A code may have removed the target along with its siblings, so the script's actions get no
  // node to run on, whatever the code was.
  return nullptr;
}

Node* runKind(const Script& script, Node& node, Node* target) {
  switch (script.kind) {
    case ScriptKind::Sprite:
    case ScriptKind::Role: return runSprite(script, node, target);
    case ScriptKind::TextLabel: return runTextLabel(script, node, target);
    case ScriptKind::NumberLabel: return runNumberLabel(script, node, target);
    case ScriptKind::ProgressBar: return runProgressBar(script, node, target);
    case ScriptKind::Particles: return runParticles(script, node, target);
    case ScriptKind::SpriteSet:
    case ScriptKind::RoleSet: return runSet(script, node, target);
    case ScriptKind::HeadStatus: return runHeadStatus(script, node, target);
    case ScriptKind::Unknown: break;
  }
  return nullptr;
}

}  // namespace

void EmhActionScript::runScriptBy(Node& node) const {
  // Null here means that no child has the tag yet; most kinds then make one.
  Node* actor = runKind(*this, node, tag == Node::noTag ? &node : node.childByTag(tag));
  // Started after the kind has set its target up, because some kinds stop all running actions on
  // the way. Both actions start at once: the endless one does not wait for the other to end.
  if (actor && action) actor->runAction(action);
  if (actor && foreverAction) actor->runAction(foreverAction);
}
