#pragma once

#include <string_view>

/// The node types of description files and node scripts.
namespace nodeType {

inline constexpr std::string_view sprite = "Sprite";
inline constexpr std::string_view labelTTF = "LabelTTF";
inline constexpr std::string_view colorLayer = "ColorLayer";
inline constexpr std::string_view scrollLayer = "ScrollLayer";
inline constexpr std::string_view node = "Node";
inline constexpr std::string_view layer = "Layer";
inline constexpr std::string_view mapLayer = "MapLayer";
inline constexpr std::string_view textInput = "TextInput";
inline constexpr std::string_view actionSprite = "ActionSprite";
inline constexpr std::string_view actionSpriteSet = "ActionSpriteSet";
inline constexpr std::string_view touch = "Touch";
inline constexpr std::string_view initExistNode = "initExistNode";
inline constexpr std::string_view particle = "Particle";
inline constexpr std::string_view initExistTTF = "initExistTTF";

}  // namespace nodeType

/// The keys of description files and action sets.
namespace layoutKey {

inline constexpr std::string_view nodeGraph = "nodeGraph";
inline constexpr std::string_view type = "type";
inline constexpr std::string_view initProperty = "initProperty";
inline constexpr std::string_view children = "children";
inline constexpr std::string_view actions = "actions";
inline constexpr std::string_view origin = "origin";
inline constexpr std::string_view maxtime = "maxtime";
inline constexpr std::string_view images = "images";
inline constexpr std::string_view sheetimages = "sheetimages";
inline constexpr std::string_view anis = "anis";
inline constexpr std::string_view sounds = "sounds";
inline constexpr std::string_view flagBgOpp = "flag_bgOpp";
inline constexpr std::string_view posP = "pos_p";
inline constexpr std::string_view pos = "pos";
inline constexpr std::string_view offsetType = "offsetType";
inline constexpr std::string_view anchor = "anchor";
inline constexpr std::string_view contentSize = "contentSize";
inline constexpr std::string_view scaleX = "scaleX";
inline constexpr std::string_view scaleY = "scaleY";
inline constexpr std::string_view scale = "scale";
inline constexpr std::string_view isScaleX = "isScaleX";
inline constexpr std::string_view scaleOffset = "scaleOffset";
inline constexpr std::string_view isScaleY = "isScaleY";
inline constexpr std::string_view scaleOffsetY = "scaleOffsetY";
inline constexpr std::string_view isTileX = "isTileX";
inline constexpr std::string_view isTileY = "isTileY";
inline constexpr std::string_view rotation = "rotation";
inline constexpr std::string_view flipX = "flipX";
inline constexpr std::string_view flipY = "flipY";
inline constexpr std::string_view visible = "visible";
inline constexpr std::string_view tag = "tag";
inline constexpr std::string_view z = "z";
inline constexpr std::string_view touchEnable = "touchEnable";
inline constexpr std::string_view touchRect = "touchRect";
inline constexpr std::string_view touchTag = "touchTag";
inline constexpr std::string_view opacity = "opacity";
inline constexpr std::string_view color = "color";
inline constexpr std::string_view createMethod = "createMethod";
inline constexpr std::string_view imageFile = "imageFile";
inline constexpr std::string_view textureRect = "textureRect";
inline constexpr std::string_view spriteFrameFile = "spriteFrameFile";
inline constexpr std::string_view spriteFrameName = "spriteFrameName";
inline constexpr std::string_view spriteFile = "spriteFile";
inline constexpr std::string_view spriteName = "spriteName";
inline constexpr std::string_view font = "font";
inline constexpr std::string_view fontSize = "fontSize";
inline constexpr std::string_view dimensions = "dimensions";
inline constexpr std::string_view align = "align";
inline constexpr std::string_view wordFile = "wordFile";
inline constexpr std::string_view wordKey = "wordKey";
inline constexpr std::string_view wordString = "wordString";
inline constexpr std::string_view size = "size";
inline constexpr std::string_view scrollFlag = "scroll_flag";
inline constexpr std::string_view fullScreen = "fullScreen";
inline constexpr std::string_view mapName = "mapName";
inline constexpr std::string_view var = "var";
inline constexpr std::string_view keyBoardType = "keyBoardType";
inline constexpr std::string_view limitLength = "limitLength";
inline constexpr std::string_view textInputTouchRect = "textInputTouchRect";
inline constexpr std::string_view tapEffectType = "tapEffectType";
inline constexpr std::string_view normalImage = "normalImage";
inline constexpr std::string_view selectedImage = "selectedImage";
inline constexpr std::string_view disabledImage = "disabledImage";
inline constexpr std::string_view radius = "radius";
inline constexpr std::string_view clipFile = "clipFile";
inline constexpr std::string_view clipId = "clipId";
inline constexpr std::string_view frames = "frames";
inline constexpr std::string_view transitType = "transit_type";
inline constexpr std::string_view startTime = "start_time";
inline constexpr std::string_view endTime = "end_time";
inline constexpr std::string_view duringTime = "during_time";
inline constexpr std::string_view actFile = "actFile";
inline constexpr std::string_view playType = "playType";
inline constexpr std::string_view playTimes = "playTimes";
inline constexpr std::string_view isDel = "isDel";
inline constexpr std::string_view delayTime = "delayTime";
inline constexpr std::string_view actSpriteKeySet = "actSpriteKeySet";
inline constexpr std::string_view actSpriteSet = "actSpriteSet";
inline constexpr std::string_view coatType = "coat_type";
inline constexpr std::string_view coatId = "coat_id";
inline constexpr std::string_view coatLevel = "coat_level";
inline constexpr std::string_view weaponId = "weapon_id";
inline constexpr std::string_view petId = "pet_id";
inline constexpr std::string_view coatEvo = "coat_evo";
inline constexpr std::string_view parIsStop = "par_is_stop";
inline constexpr std::string_view parPosType = "par_pos_type";
inline constexpr std::string_view followNode = "follow_node";
inline constexpr std::string_view actSetPath = "actSetPath";
inline constexpr std::string_view isRemoveAllChildren = "isRemoveAllChildren";

}  // namespace layoutKey

/// The actions that scripts may name.
namespace actionName {

inline constexpr std::string_view hide = "Hide";
inline constexpr std::string_view show = "Show";
inline constexpr std::string_view place = "Place";
inline constexpr std::string_view delay = "Delay";
inline constexpr std::string_view moveTo = "MoveTo";
inline constexpr std::string_view moveBy = "MoveBy";
inline constexpr std::string_view scaleTo = "ScaleTo";
inline constexpr std::string_view scaleBy = "ScaleBy";
inline constexpr std::string_view rotateTo = "RotateTo";
inline constexpr std::string_view rotateBy = "RotateBy";
inline constexpr std::string_view fadeIn = "FadeIn";
inline constexpr std::string_view fadeOut = "FadeOut";
inline constexpr std::string_view fadeTo = "FadeTo";
inline constexpr std::string_view skewTo = "SkewTo";
inline constexpr std::string_view skewBy = "SkewBy";
inline constexpr std::string_view blink = "Blink";
inline constexpr std::string_view tintTo = "TintTo";
inline constexpr std::string_view tintBy = "TintBy";
inline constexpr std::string_view animation = "Animation";
inline constexpr std::string_view reverse = "Reverse";
inline constexpr std::string_view repeat = "Repeat";
inline constexpr std::string_view repeatForever = "RepeatForever";
inline constexpr std::string_view sequence = "Sequence";
inline constexpr std::string_view spawn = "Spawn";
inline constexpr std::string_view actOver = "ActOver";
inline constexpr std::string_view removeSelf = "RemoveSelf";
inline constexpr std::string_view changeZ = "ChangeZ";
inline constexpr std::string_view flipX = "FlipX";
inline constexpr std::string_view flipY = "FlipY";
inline constexpr std::string_view changeImage = "ChangeImage";
inline constexpr std::string_view shakeScreen = "ShakeScreen";
inline constexpr std::string_view blinkScreen = "BlinkScreen";
inline constexpr std::string_view fadeOutBg = "FadeOutBg";
inline constexpr std::string_view playSound = "PlaySound";
inline constexpr std::string_view oppositionBg = "OppositionBg";
inline constexpr std::string_view fadeToAll = "FadeToAll";
inline constexpr std::string_view parStart = "ParStart";

}  // namespace actionName
