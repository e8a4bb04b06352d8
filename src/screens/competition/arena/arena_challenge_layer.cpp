/*
 * Sets the player against the opponent handed to the constructor and starts the fight between
 * them. init fills both sides at once from that opponent and from the player's values in client(),
 * then asks the server what honour is at stake. The stakes are written only when the reply's event
 * runs event_getHonour, which reads them from client().arenaNew. A tap on the challenge button
 * announces the fight, sends the request and turns the button off.
 */
#include "screens/competition/arena/arena_challenge_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/arena/arena_requests.h"
#include "client/arena/honour.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/competition.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/label.h"
#include "screens/competition/arena/arena_looks.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "widgets/number_texts.h"

namespace {

constexpr Color numberColor{255, 180, 3};
constexpr float figureScale = 1.3f;
constexpr std::string_view versusEffect = "ui-vs.act";

// Draws nothing when the coat gives no figure or the layout has no holder, so one side can stay
// empty without harm to the other.
void addVersusFigure(Node* holder, int coatId, bool evolved, bool mirrored) {
  Owned<ActionSprite> figure = Utility::getVsActSpriteWithCoat(1, coatId, evolved);
  if (!figure || !holder) return;
  // A negative horizontal scale flips the figure without changing its size, so the mirrored one
  // faces the other side.
  figure->setScale(mirrored ? -figureScale : figureScale, figureScale);
  Utility::addChildInCenterPos(holder, std::move(figure));
}

}  // namespace

void ArenaChallengeLayer::preload(PreloadList& list, const RouteArgument& argument) {
  list.addActionFile(versusEffect);
  // The badge follows the highest honour reached, not the present one. fillSides works out its
  // pictures in the same way, and the two must stay alike or the wrong badge is loaded ahead.
  list.addFiles({arenaLook::titleBadge(Utility::getHonourRank1(client().getMyIntVar(var::maxHonour)))});
  if (const auto* opponent = argument.get<ArenaUserBase>()) {
    list.addFiles({arenaLook::titleBadge(Utility::getHonourRank1(opponent->maxhon))});
  }
}

bool ArenaChallengeLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArenaChallenge))) return false;
  onTap("btn_close", &UILayer::handleClose, "skill_close.wav");
  onTap("btn_challenge", &ArenaChallengeLayer::handleChallenge);
  listen(event::eventKeyNewArenaGetHouour, &ArenaChallengeLayer::event_getHonour);
  // This needs no reply, so names, figures and records stand on the screen while the stakes are
  // still being fetched.
  fillSides();
  ArenaRequests::sendArenaNewGetHonour(opponent_.uid);
  Utility::checkTeach(*this);
  return true;
}

void ArenaChallengeLayer::fillSides() {
  // In the node names 1 stands for the opponent and 0 for the player. The title's text comes from
  // the title id, while the badge beside it comes from the highest honour, so the two can differ.
  setText("lab_name1", opponent_.name);
  setText("lab_name_jx1", Utility::getHonourRank(opponent_.titleid));
  Utility::resetSpriteTexture(node<Sprite>("sp_icon_jx1"),
                              arenaLook::titleBadge(Utility::getHonourRank1(opponent_.maxhon)));
  setText("lab_name0", client().getMyStrVar(var::nickname));
  setText("lab_name_jx0", Utility::getHonourRank(client().getMyIntVar(var::titleId)));
  Utility::resetSpriteTexture(node<Sprite>("sp_icon_jx0"),
                              arenaLook::titleBadge(Utility::getHonourRank1(client().getMyIntVar(var::maxHonour))));

  Owned<ActionSprite> versus = ActionSprite::spriteWithActionFile(versusEffect);
  versus->playAni(PlayMode::Times, 1, false);
  Utility::addChildInCenterPos(this, std::move(versus));
  // The player's coat is drawn in its present evolved state; the opponent's is passed as not
  // evolved, whatever it is, and mirrored.
  addVersusFigure(node("pos0"), client().getMyIntVar(var::icon), Utility::getCurCoatEvo(), false);
  addVersusFigure(node("pos1"), opponent_.icon, false, true);

  // The layout must have a label under each name passed here, as the colour is set on it directly.
  const auto number = [this](std::string_view name, const std::string& text) {
    setText(name, text);
    node<Label>(name)->setColor(numberColor);
  };
  number("lab_lv0", std::to_string(client().getMyIntVar(var::level)));
  number("lab_lv1", std::to_string(opponent_.lv));
  number("lab_rank0", std::to_string(client().arenaNew.rank));
  number("lab_rank1", std::to_string(opponent_.rank));
  number("lab_honour0", std::to_string(client().getMyIntVar(var::honour)));
  number("lab_honour1", std::to_string(opponent_.hon));
  number("lab_win0",
         Utility::ceratePercentage(client().getMyIntVar(var::arenaWinCnt), client().getMyIntVar(var::arenaTotalCnt)));
  number("lab_win1", Utility::ceratePercentage(opponent_.wincnt, opponent_.totalcnt));
}

void ArenaChallengeLayer::handleChallenge() {
  // The fight is announced with the scene it belongs to before the request goes out, so that this
  // is in place when the reply comes.
  askForFight(*this, SceneId::ArenaNew);
  ArenaRequests::sendArenaNewChallenge(opponent_.uid, opponent_.type);
  setEnabled("btn_challenge", false, false);
}

void ArenaChallengeLayer::event_getHonour() {
  // The signs are written here, so the amounts are expected without one: a loseHonour of 8 reads
  // "-8". Only honour gets a minus; reputation is shown with a plus for a lost fight too.
  const ArenaNewInfo& arena = client().arenaNew;
  setText("lab_win_honour", fmt::format("+{}", arena.winHonour));
  setText("lab_lose_honour", fmt::format("-{}", arena.loseHonour));
  setText("lab_win_reputation", fmt::format("+{}", arena.winRepu));
  setText("lab_lose_reputation", fmt::format("+{}", arena.loseRepu));
}
