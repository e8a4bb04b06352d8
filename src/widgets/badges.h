#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/preload_list.h"
#include "ui/screen/touch_rect.h"

// Marks and numbers on other nodes. `at` is in fractions of the node's size, and a null node is left alone.
class PreloadList;

namespace Utility {

/// A red count, in place of the child with the tag, or without a tag of ALL children. A count of 0 only removes.
void createAlertNum(Node* node, int count, Point at, int tag = Node::noTag);
/// The animation of `createAlertLightAct`, for loaders to read its pictures ahead.
inline constexpr std::string_view alertLightAnimation = "ui-shouchonglibao-guang.act";
// A glow behind the node, in place of the child with the tag: one that pulses, and one that is animated.
void createAlertLight(Node* node, Point at, int tag = Node::noTag, float scale = 1);
void createAlertLightAct(Node* node, Point at, int tag = Node::noTag, float scale = 1);
/// What the counts and glows above draw, for a screen's loader to read ahead.
void preloadAlerts(PreloadList& list);
/// The mark above a runner who is sped up.
void refreshRiskUserBoost(Node* node, bool on);

/// A picture, given by its whole path, with a number on its right. Never null.
Owned<Sprite> createIconWithNum(std::string_view path, int number, Color color, int fontSize);
/// In the middle of the node.
void createLeagueRaceNum(Node* node, int number);
void preloadRaceNum(PreloadList& list);
/// The same digits in place of the node's children, smaller for two and for three digits.
void createRaceNum(Node* node, int number);

// These stand on the node's right, and take the place of all its children.
void refreshIconWithNum(Node* node, int number, std::string_view digitImage, int digitWidth, int digitHeight);
Label* refreshNodeWithString(Node* node, std::string_view text, float gap, Color color, int fontSize);
Label* refreshLabWithNum(Node* node, int number, Color color);

/// The look of a tournament page's tab: lit while chosen, else plain and mirrored.
PressLook tourTabLook();
void preloadTourTabLook(PreloadList& list);

}  // namespace Utility
