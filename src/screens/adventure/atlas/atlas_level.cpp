/*
 * Shows one chapter's stages and starts their fights. init() settles the chapter before anything
 * else, since the layout file depends on it, and leaves the stages, the head bar and the chat to
 * later frames. addStages() reads the number of stages off the layout and fills stageButtons_,
 * whose index is the level for the strip's resting place, the fight and its failure. A tap stores
 * the stage as chosen and sends the fight; the repeat button closes this layer and has the world
 * map beneath open the repeat fight.
 */
#include "screens/adventure/atlas/atlas_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/atlas/atlas.h"
#include "client/atlas/atlas_requests.h"
#include "client/atlas/progress.h"
#include "client/client.h"
#include "client/main_task/main_task.h"
#include "client/main_task/task_flow.h"
#include "client/player/costs.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/item_ids.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/color_layer.h"
#include "screens/adventure/atlas/stage_bosses.h"
#include "screens/adventure/atlas/stage_strip.h"
#include "screens/adventure/head_bar.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/figure/figure_paths.h"
#include "ui/router/fight_handoff.h"
#include "ui/screen/staged_build.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/role_head_layer.h"

namespace {

// Black at 153 of 255, or 60 percent, so the world map still shows through.
constexpr Color4 dimColor{0, 0, 0, 153};
constexpr int dimZ = -2, iconZ = 2;
constexpr float iconScale = 0.8f;

/// A shortcut may lead here with no chapter chosen, or with one that lies past the campaign's end. The player then gets
/// the furthest that is open.
int chapterToShow() {
  const int chosen = client().atlas.currentAtlasId;
  // A valid choice is kept as it is. The lower bound of 0 falls back to the first chapter if the
  // furthest stage comes with a negative one.
  return findAt(iLevelCount, chosen) ? chosen : std::max(furthestPlayableStage().chapter, 0);
}

// Stores the fallback, where chapterToShow() only reads: layoutFile() and preload() leave the
// choice alone, but from init() on the fights take their chapter from the client state. The level
// is cleared along with a replaced chapter, because it belonged to the old one.
int settleChapter() {
  if (!findAt(iLevelCount, client().atlas.currentAtlasId)) chooseStage({chapterToShow(), AtlasState::none});
  return client().atlas.currentAtlasId;
}

// Chapters count from 0 and files from 1, with two digits: chapter 0 has atlas-01.map and chapter
// 11 has atlas-12.map.
std::string layoutOf(int chapter) { return fmt::format("atlas-{:02}.map", chapter + 1); }

/// A boss's portrait, or else the stage's number.
Owned<Node> createStageIcon(MapStage stage) {
  // The number is drawn in two cases: the stage has no boss icon, or no portrait could be made for
  // it.
  const std::optional<int> boss = getLevelIconId(stage);
  if (Owned<Sprite> portrait = boss ? Utility::createCoatHeadIcon(*boss) : nullptr) {
    // Portraits are scaled twice over, 0.8 * 0.8 = 0.64, while numbers get 0.8.
    portrait->setScale(iconScale * iconScale);
    if (!isReached(stage)) Utility::setSpriteGrayTexture(portrait.get());
    return portrait;
  }
  auto number =
      GlyphLabel::create(std::to_string(stage.level + 1), Utility::getImagePath("atlas/level-num.png"), {42, 58}, '0');
  number->setScale(iconScale);
  if (!isReached(stage)) Utility::setLabAtlasColorTexture(number.get(), {128, 128, 128});
  return number;
}

}  // namespace

std::string AtlasLevel::layoutFile() { return layoutOf(chapterToShow()); }

void AtlasLevel::preload(PreloadList& list) {
  const int chapter = chapterToShow();
  list.addImages({"atlas/level-num.png"});
  std::vector<std::string> portraits;
  for (const int boss : bossIconIds(chapter)) {
    const int look = Utility::getCoatId(boss);
    Utility::preLoadCurCoatImages(portraits, look, look);
  }
  list.addSheets(portraits);
  RoleHeadLayer::preload(list);
  preloadChatStrip(list);
}

bool AtlasLevel::init() {
  // Null if the father is another kind of layer, so the uses below check it first.
  atlasLayer_ = dynamic_cast<AtlasLayer*>(father());
  chapter_ = settleChapter();
  if (!initLayerWithMapFile(layoutOf(chapter_))) return false;
  setX(0);
  addFrame();

  listen(event::refreshTeach, [this] { Utility::checkTeach(*this); });
  // A call for helpers followed from the chat leads to the chapter's boss rooms, which open on the map.
  listen(event::closeAtlasBoss, &AtlasLevel::handleClose);
  setTaskJumpPending(false);
  // The stages, the head bar and the chat come in the next frames, each in a frame of its own, and the tutorial's step
  // after them.
  staged::buildLater(*this, [this] { addStages(*node("layer_drag")); });
  staged::buildLater(*this, [this] { headBar_ = addHeadBar(*this, "AtlasLevelLayer"); });
  staged::buildLater(*this, [this] {
    addChatStrip(*this, ChatHost::AtlasLevel);
    Utility::checkTeach(*this);
  });
  return true;
}

/// What stays in place while the strip moves.
void AtlasLevel::addFrame() {
  // Starts at the screen's origin, converted to the layer's coordinates, so the dimming isn't tied
  // to where the layer lies.
  addChild(ColorLayer::create(dimColor), dimZ)->setPosition(toLocal({}));

  Node* close = node("btn_close");
  // The anchor and the position both name the bottom right, which puts the button's own corner on
  // the screen's corner. The point is converted for the button's parent, as positions are relative
  // to that.
  close->setAnchor(anchor::bottomRight);
  close->setPosition(close->parent()->toLocal(Utility::getScreenSize().at(anchor::bottomRight)));
  onTap("btn_close", &AtlasLevel::handleClose);
}

void AtlasLevel::addStages(Node& strip) {
  strip.setAnchor(anchor::bottomLeft);
  strip.setSize(size());
  setDragNode(&strip);
  // A chapter has as many stages as its layout has repeat buttons, numbered from 1.
  const auto repeatButtonOf = [this](int level) { return find(fmt::format("btn_wipe{}", level + 1)); };
  for (int level = 0; Node* repeatButton = repeatButtonOf(level); ++level) {
    // The last stage is the one with no repeat button after it: with btn_wipe1 to btn_wipe3 in the
    // layout, level 2 looks for btn_wipe4, finds none and counts as last.
    addStage(strip, level, *repeatButton, !repeatButtonOf(level + 1));
  }
  // Has to follow the loop, since restingX() works from the finished stageButtons_.
  stageStrip::slideIn(strip, restingX(strip));
}

void AtlasLevel::addStage(Node& strip, int level, Node& repeatButton, bool isLast) {
  const MapStage stage = stageAt(level);
  // Added in the order of the levels, so that the index in stageButtons_ is the level. doFight()
  // and event_enterBattleFail() look buttons up that way.
  Node* button = stageButtons_.emplace_back(node(fmt::format("btn_level{}", level + 1)));
  onTap(button, [this, level] { doFight(level); });
  setEnabled(button, isReached(stage));
  const Point middle = Utility::getPositionInDesNode(&strip, button, anchor::centre);
  piece::put(strip, createStageIcon(stage), anchor::centre, middle, iconZ);
  if (stage == recordStage()) stageStrip::markRecordStage(*this, *button);

  onTap(&repeatButton, [this, level] { gotoWipe(level); });
  // Of the first chapter only the boss is worth repeating.
  repeatButton.setVisible(isCompleted(stage) && (chapter_ > 0 || isLast));
}

float AtlasLevel::restingX(const Node& strip) const {
  int level = client().atlas.currentLevelId;
  // A chosen level wins. Without one, the chapter of the record stage rests at that stage: with
  // the record at chapter 3, level 5, chapter 3 rests at 5, while chapter 2 passes on that no
  // level is chosen.
  if (level == AtlasState::none && chapter_ == recordStage().chapter) level = recordStage().level;
  return stageStrip::restingX(strip, stageButtons_, level);
}

void AtlasLevel::doFight(int level) {
  // Also turns away a level that this chapter lacks, and any call made before the stages are
  // built.
  Node* const* button = findAt(stageButtons_, level);
  if (!button) return;
  // Stored before the checks, so the stage stays chosen even if the fight is refused. The failure
  // handler finds the button again through this level.
  chooseStage({chosenStage().chapter, level});
  if (!isReached(stageAt(level)) || !Utility::isCanSendCmd(CostType::Energy, g_atlas_iEnergyLevel)) return;
  setHeadBarsRefresh(false);
  // The failure handler is handed over before the request goes out, so it is in place for whatever
  // answer comes.
  askForFight(*this, SceneId::AtlasLevel, [this] { event_enterBattleFail(); });
  AtlasRequests::sendAtlasFight(stageAt(level).number());
  // Keeps a second tap from sending the same fight again; event_enterBattleFail() gives the button
  // back.
  setEnabled(*button, false, false);
}

void AtlasLevel::event_enterBattleFail() {
  const int level = client().atlas.currentLevelId;
  // Enabled by the same test as in addStage(), so a failure can't open a stage that isn't reached.
  if (Node* const* button = findAt(stageButtons_, level)) setEnabled(*button, isReached(stageAt(level)));
  setHeadBarsRefresh(true);
}

void AtlasLevel::setHeadBarsRefresh(bool refreshes) {
  // Two bars can be there at once, the map's underneath and this layer's own, and both have to
  // stop and resume together.
  if (atlasLayer_) atlasLayer_->setHeadBarRefreshes(refreshes);
  if (headBar_) headBar_->setIsRefresh(refreshes);
}

void AtlasLevel::gotoWipe(int level) {
  // The base class's close, not the override below: that one would put the chat back on the map
  // just before the next pop-up takes it away.
  UILayer::handleClose();
  // The repeat fight takes its stage from the client state, so this must come before it opens.
  chooseStage({chosenStage().chapter, level});
  if (atlasLayer_) atlasLayer_->openOverMap(LayerId::AtlasWipe, PopupOpenStyle::Pop);
}

void AtlasLevel::handleClose() {
  // Gives back the chat strip that openOverMap() took off the map when this layer opened.
  if (atlasLayer_) atlasLayer_->addTalkLayer();
  UILayer::handleClose();
}
