#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

struct AttributeValue;
struct GemSlot;

// Coloured lines about attributes. Those without an anchor hang from their upper left corner.
namespace Utility {

/// "Attack +12", or "Critical +12.5%" for the types that count in tenths.
std::string getAttStringWithType(int type, int value, bool withWord);

/// One line of four pieces of colour markup.
Owned<Layer> createCustomLayer(std::string_view first, std::string_view second, std::string_view third,
                               std::string_view fourth, int fontSize);
/// A white label and a golden value.
Owned<Layer> createCustomLayer(std::string_view label, std::string_view value, Point anchor, int width);

/// With its maximum; pink when `special`, as an engraved one is.
Owned<Layer> createAttLab(const AttributeValue& attribute, Point anchor, int fontSize, bool special = false);
/// A type of 1000 or more is two attributes with one value. A `suitCount` of -1 names no number of pieces.
Owned<Layer> createAttLayer(int type, int value, Point anchor, int fontSize, int suitCount, bool active, int width);
Owned<Layer> createSuitAttLab(int suitCount, int type, int value, Point anchor, int fontSize, bool active);
Owned<Layer> createGemAttLab(int type, int value, Point anchor, int fontSize);
/// A gem socket with what it holds or takes. Null for a locked one.
Owned<Layer> createHoleLayer(const GemSlot& slot, int index);
/// Its pictures: the socket, and the ring of one that is open.
inline constexpr std::string_view gemSocket = "ui-zhuzao/zhu-kong1.png", openGemSocket = "ui-zhuzao/zhu-kong2.png";
Owned<Layer> createUpgradeInfo(int step, int steps, int type, int value, bool withSteps);

Owned<Layer> createCoatEvoAtt(int type, int current, int maximum);
Owned<Layer> createCoatAttTran(int kind, int value);
/// `ratio` is in hundredths.
Owned<Layer> createCoatAttAdd(int type, int value, int ratio);
Owned<Layer> createCoatEvoSkill(int skill);

}  // namespace Utility
