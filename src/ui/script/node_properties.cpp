/*
 * Applies the properties of a script or layout entry to a node that already exists, and then
 * starts the entry's actions. Each property is matched by its key, first against those that every
 * node shares and then against those of sprites or particles. A key that is absent changes
 * nothing, and an unknown one is passed over without a report, so the same code serves new nodes
 * and later changes to old ones.
 */
#include "ui/script/node_properties.h"

#include "core/constants/layout_words.h"
#include "core/dictionary.h"
#include "platform/engine/drawable/particles.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/action/action_text.h"
#include "ui/action/followers.h"

using engine::Plist;

namespace Utility {
namespace {

// Since properties come one at a time, a later one overrides an earlier one that sets the same
// thing, as scale and scaleX may.
void setNodeProperty(Node& node, std::string_view key, const Plist& value) {
  if (key == layoutKey::pos) node.setPosition(pointFromString(value.text()));
  if (key == layoutKey::anchor) node.setAnchor(pointFromString(value.text()));
  if (key == layoutKey::scale) node.setScale(value.real());
  if (key == layoutKey::scaleX) node.setScaleX(value.real());
  if (key == layoutKey::scaleY) node.setScaleY(value.real());
  if (key == "rotate") node.setRotation(static_cast<float>(value.integer()));
  if (key == layoutKey::visible) node.setVisible(value.boolean());
  if (key == layoutKey::tag) node.setTag(value.integer());
}

void setParticleProperty(Particles& particles, std::string_view key, const Plist& value) {
  // Only the value 1 acts; 0 does not start particles that were stopped.
  if (key == layoutKey::parIsStop && value.integer() == 1) particles.stop();
  if (key == layoutKey::parPosType) particles.setAttachment(Particles::Attachment{value.integer()});
}

void startActions(Node& node, const Plist& entry) { setAction(node, entry["runAction"].text(), createActions(entry)); }

}  // namespace

void initSpriteProperty(Sprite& sprite, const Plist& properties) {
  for (const auto& [key, value] : properties.entries()) {
    setNodeProperty(sprite, key, value);
    if (key == "texturerect") sprite.setTextureRect(bracedRectFromString(value.text()));
    if (key == layoutKey::flipX) sprite.setFlipX(value.boolean());
    if (key == layoutKey::flipY) sprite.setFlipY(value.boolean());
    if (key == layoutKey::opacity) sprite.setOpacity(toComponent(value.real()));
    // Hands over the whole property list with the key, where the other branches read the value
    // itself.
    if (key == layoutKey::color) sprite.setColor(bracedRgbForKey(key, properties));
    if (key == layoutKey::followNode) addFollowNode(&sprite, value.text());
  }
}

void initLayerProperty(Node& node, const Plist& properties) {
  auto* particles = dynamic_cast<Particles*>(&node);
  for (const auto& [key, value] : properties.entries()) {
    setNodeProperty(node, key, value);
    if (particles) setParticleProperty(*particles, key, value);
  }
}

void setSpriteDatInfo(Sprite& sprite, const Plist& entry) {
  initSpriteProperty(sprite, entry[layoutKey::initProperty]);
  // The actions come last, so they start from the position, scale and colour that the properties
  // have just set.
  startActions(sprite, entry);
}

void setLayerDatInfo(Node& node, const Plist& entry) {
  initLayerProperty(node, entry[layoutKey::initProperty]);
  startActions(node, entry);
}

}  // namespace Utility
