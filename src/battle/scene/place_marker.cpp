/*
 * Chooses a marker by the scene that the fight was started from, makes the matching plate or flag
 * of the layout visible and puts a number on it. The numbers come from the client's atlas and
 * tower state as it is at the time of the call, and are drawn with strips of digit pictures.
 */
#include "battle/scene/place_marker.h"

#include <fmt/format.h>

#include "client/atlas/atlas.h"
#include "client/client.h"
#include "client/tower/tower.h"
#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/screen/ui_layer.h"

namespace {

// '0' is the character of the strip's first cell, so "7" takes the eighth.
Owned<GlyphLabel> digits(std::string_view text, std::string_view strip, Size cell, Point anchor) {
  auto label = GlyphLabel::create(text, Utility::getImagePath(strip), cell, '0');
  label->setAnchor(anchor);
  return label;
}

Node* shown(UILayer& screen, std::string_view name) {
  screen.setVisible(name, true);
  return screen.node(name);
}

/// ":" is the character after "9", and so the strip's eleventh cell.
void showStage(Node* plate) {
  const AtlasState& atlas = client().atlas;
  // The ids count from 0 and the plate from 1: level 4 of atlas 0 reads "1:5".
  const std::string stage = fmt::format("{}:{}", safeAdd(atlas.currentAtlasId, 1), safeAdd(atlas.currentLevelId, 1));
  Utility::addChildInCenterPos(plate, digits(stage, "atlas_bg/atlas_level-num.png", {18, 22}, anchor::centre));
}

void showBoss(Node* plate) {
  auto mark = Sprite::createOrEmpty(Utility::getImagePath("atlas_bg/f-.png"));
  // Four fifths of the mark lie left of the plate's centre, while the number starts at the centre
  // and grows to the right.
  mark->setAnchor({0.8f, 0.5f});
  Utility::addChildInCenterPos(plate, std::move(mark));
  const std::string chapter = std::to_string(client().atlas.currentAtlasId);
  Utility::addChildInCenterPos(plate, digits(chapter, "atlas_bg/f-num1.png", {16, 16}, anchor::left));
}

void showFloor(Node* flag) {
  auto floor = digits(std::to_string(client().tower.iCurFloor), "pata/p-num.png", {20, 25}, anchor::centre);
  Utility::addChildByAnchorPos(flag, std::move(floor), {0.5f, 0.25f});
}

}  // namespace

void showPlaceMarker(UILayer& screen, SceneId origin) {
  switch (origin) {
    case SceneId::MainTask:
    case SceneId::AtlasLevel: return showStage(shown(screen, "atlas_bg"));
    case SceneId::AtlasBoss:
    case SceneId::AtlasServerBoss: return showBoss(shown(screen, "atlas_bg"));
    // The tower has a flag of its own, which takes the place of the atlas one.
    case SceneId::TrialTower: screen.setVisible("flag_atlas", false); return showFloor(shown(screen, "flag_tower"));
    default: return;
  }
}
