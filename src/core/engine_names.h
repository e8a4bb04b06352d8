#pragma once

// The engine's everyday names, for game code to use unqualified. This only declares them: whoever uses one includes
// its header too.

#include "platform/engine/base/color.h"
#include "platform/engine/base/geometry.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/object.h"
#include "platform/engine/scene/node.h"

namespace engine {
class ClipNode;
class ColorLayer;
class EditBox;
class GlyphLabel;
class Label;
class Layer;
class NineSlice;
class Particles;
class Progress;
class Scene;
class Sprite;
struct Touch;
struct TouchReach;
namespace act {
enum class Ease;
}
}  // namespace engine

namespace act = engine::act;
namespace anchor = engine::anchor;

using engine::Action;
using engine::ClipNode;
using engine::Color;
using engine::Color4;
using engine::ColorLayer;
using engine::EditBox;
using engine::GlyphLabel;
using engine::Handle;
using engine::Label;
using engine::Layer;
using engine::logLine;
using engine::make;
using engine::NineSlice;
using engine::Node;
using engine::Owned;
using engine::Particles;
using engine::Point;
using engine::Progress;
using engine::Rect;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::Touch;
using engine::TouchReach;
using engine::act::Ease;
