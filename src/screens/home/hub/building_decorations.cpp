/*
 * Decorates the home screen's buildings from the client's system buffs: a glow on one, champions'
 * flags on the airship, the leader's figure and plate on the arena. Each refresh first clears a
 * building by tag and then adds what the switches call for. The leader takes two steps, since the
 * figure and plate are added only once their pictures have been read.
 */
#include "screens/home/hub/building_decorations.h"

#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/node_geometry.h"
#include "screens/home/hub/effects.h"
#include "ui/figure/figures.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

// Whatever is hung directly on a building must carry this tag, or `cleared` won't find it and it
// piles up with each refresh.
constexpr int decorationTag = 100;
constexpr std::string_view platePicture = "icon-p/p-1.png", plateGround = "zhuanhuan/z-16.png";

CoatFigure leaderFigure(const Champion& leader) { return {.coatId = leader.icon}; }

/// The building, without its decorations. Null when the layout has none.
Node* cleared(Node* building) {
  while (building && building->childByTag(decorationTag)) building->removeChildByTag(decorationTag);
  // Handed back so that callers can clear and decorate in one go.
  return building;
}

// A champion without a user id or a coat counts as none, and gets neither flag nor figure.
bool isSomebody(const Champion& champion) { return champion.uid > 0 && champion.icon > 0; }

void hoistFlag(Node& airship, std::string_view actionFile, const Champion& champion, float height) {
  // The negative z puts the flag behind the airship's own picture.
  Node* flag = addLoop(&airship, actionFile, {.at = {0, height}, .z = -1, .tag = decorationTag});
  constexpr int overCloth = 100;
  piece::put(*flag, piece::text(champion.name), anchor::centre, {-135, 0}, overCloth);
  if (Node* head = piece::put(*flag, Utility::createCoatHeadIconWithDesCoatId(champion.icon), anchor::centre, {-40, 0},
                              overCloth)) {
    head->setScale(0.4f);
  }
}

Owned<Sprite> leaderPlate(std::string_view name) {
  auto plate = piece::image(platePicture);
  const Label* label = Utility::refreshNodeWithString(plate.get(), name, 0, engine::color::white, piece::textSize);
  Node* ground = piece::put(*plate, piece::image(plateGround), anchor::left, plate->size().centre(), -1);
  // Stretches the ground to 30 more than the name's width: a name 90 wide over a ground 60 wide
  // gives a scale of 2. A ground without width would make this a division by zero.
  if (ground->width() > 0) ground->setScale((label->width() + 30) / ground->width(), 0.6f);
  plate->setTag(decorationTag);
  return plate;
}

}  // namespace

void BuildingDecorations::preload(PreloadList& list) {
  const Champion& leader = client().systemBuff.leader;
  if (!isSomebody(leader)) return;
  list.addImages({std::string(platePicture), std::string(plateGround)});
  preloadFigure(list, leaderFigure(leader));
}

void BuildingDecorations::refresh() {
  event_refresh_riskinfo();
  event_refreshTourInfo();
  event_refreshTourServerInfo();
  refreshTopRankRole();
}

void BuildingDecorations::event_refresh_riskinfo() {
  Node* building = cleared(screen_.node("btn_risk"));
  // `addLoop` accepts a null holder, so a layout without this building needs no test.
  if (client().systemBuff.riskboost) addLoop(building, riskBoost, {.tag = decorationTag});
}

void BuildingDecorations::event_refreshTourInfo() {
  Node* airship = cleared(screen_.node("btn_worldwar"));
  const SystemBuff& buff = client().systemBuff;
  airship->setScale(buff.tourstart ? 1 : 0.8f);
  if (!buff.tourstart) {
    // Flags fly only while no tour is on. The champion's is hoisted to the top edge when alone,
    // and to 0.8 when the team's flies below it at 0.3.
    const bool hasTeamFlag = buff.teamtour && isSomebody(buff.teamChampion);
    if (hasTeamFlag) hoistFlag(*airship, teamChampionFlag, buff.teamChampion, 0.3f);
    if (isSomebody(buff.champion)) hoistFlag(*airship, championFlag, buff.champion, hasTeamFlag ? 0.8f : 1);
  }
}

void BuildingDecorations::event_refreshTourServerInfo() {
  if (client().systemBuff.serverjoin) screen_.setVisible(screen_.node("layer_tour_server"), true);
}

void BuildingDecorations::refreshTopRankRole() {
  // Cleared before the leader is looked at, so that a leader who is gone doesn't stay on show.
  cleared(screen_.node("btn_arena"));
  if (!isSomebody(client().systemBuff.leader)) return;
  // The leader comes with the server's switches, which may answer after home's loader has read its pictures.
  PreloadList pictures;
  preload(pictures);
  whenPicturesRead(pictures.imageFiles(), screen_.guard([this] { showTopRankRole(); }));
}

void BuildingDecorations::showTopRankRole() {
  // Cleared and tested again, because the leader may have changed while the pictures were read,
  // and two refreshes may have been waiting at once.
  Node* arena = cleared(screen_.node("btn_arena"));
  const Champion& leader = client().systemBuff.leader;
  if (!isSomebody(leader)) return;
  showFigure(arena, leaderFigure(leader), {.at = {0.53f, 0.42f}, .scale = 0.5f, .tag = decorationTag});
  Utility::addChildByAnchorPos(arena, leaderPlate(leader.name), {0.4f, 0.85f});
}
