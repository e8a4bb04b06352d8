/*
 * Builds the world map over several frames and decides what opens on it. init() loads the layout
 * and queues three later steps: landscape, trail and back button, then the head bar, then the
 * chat, the session state and the guides. The last step sets partsAreIn_, and until then
 * whenBuilt() holds back pop-ups and the level-up notice in the order asked. Taps store the chosen
 * chapter in the client state first, because the pop-ups and requests that follow read it from
 * there. The chat strip goes when a pop-up opens and comes back through addTalkLayer().
 */
#include "screens/adventure/atlas/atlas_layer.h"

#include <utility>

#include "app/global_event.h"
#include "client/atlas/atlas.h"
#include "client/atlas/progress.h"
#include "client/chat/chat_requests.h"
#include "client/client.h"
#include "client/rooms/rooms_requests.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_flow.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/screen.h"
#include "core/store/flags.h"
#include "core/words.h"
#include "screens/adventure/head_bar.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/screen/staged_build.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"
#include "widgets/role_head_layer.h"

namespace {

// The guide to the boss rooms begins in the battle that opens the third chapter, and goes on here.
constexpr int bossGuideArmed = 1, bossGuideStage = 200, bossGuideStep = 1;

/// The server answers with the rooms of whichever kind that chapter has.
void enterBossNew() { RoomsRequests::sendServerRoomType(client().atlas.currentAtlasId); }

}  // namespace

void AtlasLayer::preload(PreloadList& list) {
  list.addImages({"atlas_bg/atlas_cloud1.png", "atlas_bg/atlas_cloud2.png", "atlas_bg/atlas_cloud3.png",
                  "atlas_bg/atlas_level-num.png", "atlas_bg/f-di.png", "atlas_bg/f-.png", "atlas_bg/f-num1.png",
                  "atlas/back2.png"});
  // The weather over the landscape.
  for (const std::string_view effect : {"atlas-bianfu.act", "atlas-wave.act", "atlas-yudi.act"}) {
    list.addActionFile(effect);
  }
  RoleHeadLayer::preload(list);
  preloadChatStrip(list);
}

Owned<Scene> AtlasLayer::scene(MapEntry entry) {
  Owned<AtlasLayer> map = createScreen<AtlasLayer>(entry);
  if (!map) return nullptr;
  // Taken before the move: ownership passes to the scene, but the map itself stays where it is, so
  // the reference still holds. It is used only if a scene came out, since nothing else would keep
  // the map alive.
  AtlasLayer& built = *map;
  Owned<Scene> scene = Utility::createScene(std::move(map));
  if (scene) built.whenBuilt([scene = scene.get()] { Utility::showLevelUp(scene); });
  return scene;
}

Owned<Scene> AtlasLayer::sceneWithPopup(int chapter, LayerId id, PopupOpenStyle style, bool showsLevelUp) {
  Owned<AtlasLayer> map = createScreen<AtlasLayer>(MapEntry::Covered);
  if (!map) return nullptr;
  // The chapter must be stored before the pop-up opens, as AtlasLevel picks its layout from the
  // chapter in the client state.
  chooseChapter(chapter);
  map->openOverMap(id, style);
  AtlasLayer& built = *map;
  Owned<Scene> scene = Utility::createScene(std::move(map));
  // Queued after the pop-up, so the level-up notice comes when the pop-up is already open.
  if (scene && showsLevelUp) built.whenBuilt([scene = scene.get()] { Utility::showLevelUp(scene); });
  return scene;
}

Owned<Scene> AtlasLayer::sceneWithLevel(int chapter) {
  return sceneWithPopup(chapter, LayerId::AtlasLevel, PopupOpenStyle::Plain, true);
}

Owned<Scene> AtlasLayer::sceneWithWipe(int chapter) {
  return sceneWithPopup(chapter, LayerId::AtlasWipe, PopupOpenStyle::Pop, false);
}

Owned<Scene> AtlasLayer::sceneWithBoss() {
  Owned<Scene> scene = Utility::createScene(createScreen<AtlasLayer>(MapEntry::Covered));
  // No pop-up is queued here. The two room listeners set up in init() open the right one when the
  // answer is in, and openOverMap() makes it wait if the map is still being built.
  if (scene) enterBossNew();
  return scene;
}

bool AtlasLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Atlas))) return false;
  RoleHeadLayer::forgetRaisedPriority();
  setX(0);
  setDragNode(this);
  // The scenery and the trail, the head bar and the chat come in the next frames, each in a frame of its own, and what
  // opens over the map after them.
  staged::buildLater(*this, [this] {
    landscape_.build();
    trail_.bind([this](int chapter) { handleClickLevel(chapter); }, [this](int boss) { handleClickBoss(boss); });
    // Needs both steps above: bind() collects the buttons that are shown and hidden here, and the
    // shift to the furthest chapter slides the built landscape.
    showProgress();
    addBackButton();
  });
  staged::buildLater(*this, [this] { headBar_ = addHeadBar(*this, "AtlasLayer"); });
  staged::buildLater(*this, [this] {
    addTalkLayer();
    SessionControl::enterSceneState(SceneState::StageMap);
    // A covered map has a pop-up on its way, so the map's own guides stay out of it.
    if (entry_ != MapEntry::Covered) startGuides();
    // Set at the very end of the last step. A queued openOverMap() tests it again when its turn
    // comes and would queue itself once more if it were still false.
    partsAreIn_ = true;
  });

  // A boss room that is open already lists the rooms of a later answer itself.
  listen(event::refreshSubscirbe, [this] { openOverMap(LayerId::AtlasBoss); });
  listen(event::refreshServerRoomSubscirbe, [this] { openOverMap(LayerId::AtlasServerBoss); });
  listen(event::checkTeach, [this] { Utility::checkTeach(*this); });
  listen(event::worldMapChatBack, &AtlasLayer::addTalkLayer);
  listen(event::showRoleInfo, [] { GlobalEvent::showRoleInfoLayer(nullptr); });
  return true;
}

void AtlasLayer::onCleanUp() {
  RoleHeadLayer::forgetRaisedPriority();
  ChatRequests::sendSystemChatUnsub();
  // The state is cleared only if it is still the map's own, so that one already entered by the
  // next screen isn't overwritten.
  if (client().session.sceneState == SceneState::StageMap) SessionControl::enterSceneState(SceneState::None);
}

void AtlasLayer::showProgress() {
  const int reached = client().atlas.maxAtlasId;
  const bool backFromFight = entry_ == MapEntry::AfterFight;
  // Asked on every entry, not just after a fight, so keep it out of the condition below. With 4
  // handed back and 5 reached after a fight, chapter 5 is unveiled; with 5 and 5, or on another
  // kind of entry, the trail is simply drawn up to 5.
  const int reachedBefore = noteChapterShown();
  if (backFromFight && reachedBefore < reached) {
    trail_.presentUnlock(reached);
  } else {
    trail_.showUpTo(reached);
  }
  if (const Node* button = trail_.nearestButton(reached)) {
    // The shift that brings the button to the middle of the screen: at a screen width of 960, a
    // button at world x 1200 gives 480 - 1200 = -720, to the left. A node's position is in its
    // parent's coordinates, hence the parent's toWorld().
    moveLayer(Utility::getScreenSize().width / 2 - button->parent()->toWorld(button->position()).x);
  }
}

void AtlasLayer::addBackButton() {
  // The screen's corner in the layer's coordinates, so the button keeps to the screen's edge even
  // where the layer's own edge lies elsewhere.
  const Point corner = toLocal(Utility::getScreenSize().at(anchor::bottomRight));
  Node* button = piece::put(*this, piece::image("atlas/back2.png"), anchor::bottomRight, corner);
  piece::put(*button, piece::text(word("btnWord.plist", "btn_back"), 30), anchor::centre,
             button->size().centre() + Point{15, -15});
  nameNode("btn_back", button);
  addTouchRect(button, {.effect = TapEffect::Darken});
  onTap(button, &AtlasLayer::handleBack);
}

void AtlasLayer::startGuides() {
  Utility::checkTeach(*this);
  // The second match is exact: once the player's variable has moved past 200 the guide no longer
  // starts here, even with the flag still set.
  if (DataBase::readTeachTeamAtlas(client().session.iCurUid) == bossGuideArmed &&
      client().getMyIntVar(var::atlas) == bossGuideStage) {
    setTeachStep(bossGuideStep);
    Utility::checkTeachTeamAtlas(*this);
  }
}

bool AtlasLayer::moveLayer(float dx) { return landscape_.slide(dx); }

void AtlasLayer::handleClickLevel(int chapter) {
  // Stored without a level, which lets AtlasLevel::restingX() fall back on the record stage.
  chooseStage({chapter, AtlasState::none});
  openOverMap(LayerId::AtlasLevel);
}

void AtlasLayer::handleClickBoss(int boss) {
  // Turns the boss's number into its chapter; a boss without an entry in the table is ignored. The
  // chapter is stored before the request, which is sent for the current chapter.
  const int* chapter = findAt(iBossPos, boss);
  if (!chapter) return;
  chooseChapter(*chapter);
  enterBossNew();
}

void AtlasLayer::handleBack() {
  RoomsRequests::checkRoomGroups();
  // Clears both chapter and level, so a later shortcut to the stage map doesn't find an old
  // choice.
  chooseStage({AtlasState::none, AtlasState::none});
  openScene(SceneId::Home);
}

void AtlasLayer::whenBuilt(std::function<void()> call) {
  partsAreIn_ ? call() : staged::buildLater(*this, std::move(call));
}

void AtlasLayer::openOverMap(LayerId id, PopupOpenStyle style) {
  if (!partsAreIn_) return whenBuilt([this, id, style] { openOverMap(id, style); });
  // Tested after the wait above, so two requests queued for the same pop-up open it only once.
  if (isPopupOpenOn(*this, id)) return;
  // The pop-up gives the chat back when it closes, which one that never opens can't do.
  if (routeTable().find(id)) removeTalkLayer();
  openPopupOn(*this, id, style);
}

void AtlasLayer::addTalkLayer() {
  // Several paths lead here: the last build step, the chat's return event and a closing stage map.
  // The check keeps them from stacking a second strip.
  if (!chatStrip_) chatStrip_ = addChatStrip(*this, ChatHost::Atlas);
}

void AtlasLayer::removeTalkLayer() {
  // The handle isn't reset by hand; addTalkLayer() counts on it reading as empty once the strip is
  // gone.
  if (chatStrip_) chatStrip_->removeFromParent();
}

void AtlasLayer::setHeadBarRefreshes(bool refreshes) {
  // The bar is missing until the second build step has run.
  if (headBar_) headBar_->setIsRefresh(refreshes);
}
