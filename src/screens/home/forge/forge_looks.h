#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "core/words.h"
#include "platform/engine/drawable/sprite.h"

inline constexpr std::string_view hammerSound = "forge_qianghua.wav";
inline constexpr std::string_view successSound = "reforge_sucess.wav";
inline constexpr std::string_view engravedMark = "ui-zhuzao/suo.png";

template <class... Values>
std::string forgeWord(std::string_view key, const Values&... values) {
  return word("forgeWord.plist", key, values...);
}

// What the tabs of the forge draw alike.
namespace forgeLook {

/// Of the four random attributes, the last is the rare one.
inline constexpr int attributeRows = 4, rareAttribute = 3;
inline constexpr int attributeSize = 18;

inline constexpr std::string_view successEffect = "ui-jinengcao-xuanzhong.act", sparksEffect = "ui-qhjt.act";

void playSuccess(Node& target, float scale = 1.2f);
/// In place of the holder's children.
void playSparks(Node& holder);

/// A plain white text on the node's right, in place of its children.
void writeBeside(Node& node, std::string_view text, float gap = 0);

/// Shows the holder, with how many of something the player owns. Answers the icon, which may be null.
Sprite* showStock(Node& holder, int count, Owned<Sprite> icon, float iconScale = 1, float countGap = -70);

/// With its level on a badge. Null for an id that has no picture.
Owned<Sprite> gemIcon(int id, int level);

}  // namespace forgeLook
