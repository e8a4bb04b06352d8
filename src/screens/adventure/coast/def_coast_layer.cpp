/*
 * Runs the coast's map: its moving scenery, the countdown to the battle, the strength of the five
 * teams and the buttons to the other screens. Most buttons just send a request, and the listener
 * for its answer opens the pop-up or, for the factory, replaces the map. What is drawn comes from
 * the client's shared summary, which the request sent by init brings up to date. A flag shared by
 * both team panels keeps a second one from opening until the first reports that it has closed.
 */
#include "screens/adventure/coast/def_coast_layer.h"

#include <fmt/format.h>

#include <utility>

#include "client/client.h"
#include "client/coast/coast.h"
#include "client/coast/coast_requests.h"
#include "client/league/league.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/adventure.h"
#include "core/screen.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "screens/adventure/coast/coast_looks.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::string_view seaEffect = "ui-haian-hai.act", crabEffect = "ui-haian-zhizhu.act",
                           smokeEffect = "ui-haian-binggongchang.act";

constexpr int teams = 5;
constexpr int secondsADay = 86400, secondsAnHour = 3600, secondsAMinute = 60;

std::string teamButton(int team) { return fmt::format("btn_team_{}", team); }

}  // namespace

bool DefCoastLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoast))) return false;
  // Paired with coastMap::closed in onCleanUp.
  coastMap::opened();
  curTeam_ = 1;

  onTap("btn_close", &DefCoastLayer::handleClose);
  onTap("btn_help", &DefCoastLayer::handleHelp);
  // Most ask the server first, whose answer opens what they lead to.
  const std::pair<std::string_view, TapHandler> buttons[] = {
      {"btn_bat", [] { CoastRequests::sendDefCoastLeaInfo(); }},
      {"btn_report", [] { CoastRequests::sendDefCoastBatReport(); }},
      {"btn_reward", [this] { handleReward(); }},
      {"btn_see_enemy", [] { CoastRequests::sendDefCoastMonTeam(1); }},
      {"btn_factory", [] { CoastRequests::sendDefCoastLeaMechaList(); }},
  };
  for (const auto& [button, handler] : buttons) onTap(button, handler);
  for (int team = 1; team <= teams; ++team) onTap(teamButton(team), [this, team] { handleTeam(team); });

  animate();
  // Draws from the summary already held, if it is complete; eventGetInfo draws again when the new
  // one arrives.
  showTeamInfo();

  listen(event::defCoastGetInfo, &DefCoastLayer::eventGetInfo);
  listen(event::defCoastLeaInfo, &DefCoastLayer::eventLeaInfo);
  listen(event::defCoastBatReport, &DefCoastLayer::eventBatReport);
  listen(event::defCoastUserTeam, &DefCoastLayer::eventUserTeam);
  listen(event::defCoastMonsterTeam, &DefCoastLayer::eventMonsterTeam);
  listen(event::defCoastLeaMechaList, &DefCoastLayer::eventLeaMechaList);
  // Without this, the first team panel would be the last: both openers turn away while the flag is
  // set.
  listen(event::defCoastTeamPanelClosed, [this] { teamPanelOpen_ = false; });

  CoastRequests::sendDefCoastGetInfo();
  everyFrame("coast", [this] { update(); });
  showCountdown();
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::DefCoast));
  Utility::checkTeach(*this);
  return true;
}

// Opens the report at once when no battle runs. During a battle it leaves that to eventGetInfo,
// which asks the server for the report, so it is not opened twice.
Owned<Scene> DefCoastLayer::sceneWithBatrep() {
  Owned<DefCoastLayer> coast = createScreen<DefCoastLayer>();
  // A plain pointer is kept because the next line gives the map to the scene.
  DefCoastLayer* map = coast.get();
  Owned<Scene> scene = Utility::createScene(std::move(coast));
  // Beside the map, as the map opens it, so that the next report takes its place.
  if (scene && map && !client().coast.summary.bat) openPopupOver(*map, LayerId::DefCoastBatReport, PopupOpenStyle::Pop);
  return scene;
}

void DefCoastLayer::onCleanUp() { coastMap::closed(); }

void DefCoastLayer::handleClose() {
  openPopupInsteadOf(*this, LayerId::League, PopupOpenStyle::Plain, LeagueTab::Activities);
}

void DefCoastLayer::handleHelp() { coast::openTextHelp(*this, "help_main"); }

// The same three effects that animate plays, read before the map shows.
void DefCoastLayer::preload(PreloadList& list) {
  for (const std::string_view effect : {seaEffect, crabEffect, smokeEffect}) list.addActionFile(effect);
}

/// The sea, the crab by the enemy's button and the factory's smoke play for as long as the map shows; the fog drifts.
void DefCoastLayer::animate() {
  const auto play = [](Node* holder, std::string_view file, Point at) {
    Owned<ActionSprite> effect = ActionSprite::spriteWithActionFile(file);
    effect->setPosition(at);
    holder->addChild(std::move(effect))->playAni(PlayMode::Loop);
  };
  play(node("area_bg"), seaEffect, {450, -428});
  Node* enemy = node("btn_see_enemy");
  play(enemy, crabEffect, {enemy->width() * 0.4f, enemy->height() * 0.7f});
  Node* factory = node("btn_factory");
  play(factory, smokeEffect, {factory->width() * 0.5f, factory->height() * 0.48f});

  constexpr float slow = 10, fast = 20;
  // Fogs with an even index drift at 10 a second and the others at 20. update brings them back
  // from the left once they are past the right edge.
  for (int j = 0; j < std::ssize(fogs_); ++j) {
    fogs_[j] = node(fmt::format("fog{}", j));
    fogs_[j]->runAction(act::forever(act::moveBy(1, {j % 2 == 0 ? slow : fast, 0})));
  }
}

void DefCoastLayer::update() {
  const float screenWidth = static_cast<float>(Utility::getScreenWidth());
  for (Node* fog : fogs_) {
    if (fog->x() - fog->width() / 2 > screenWidth) fog->setPosition(-fog->width() / 2, fog->y());
  }
}

/// Once the battle has begun, or the wait is over, the labels stop at naught until a new summary comes.
void DefCoastLayer::showCountdown() {
  // Reads the summary afresh at each call, so a new one takes effect without setting up the
  // countdown again. A running battle gives an empty countdown.
  const auto wait = [] {
    const DefCoastSummary& summary = client().coast.summary;
    return summary.bat ? Countdown{} : summary.time;
  };
  // The seconds label carries the countdown, and the other three are written along with it. 93784
  // seconds left show as 01, 02, 03 and 04.
  ticking::countdownWritten(*node<Label>("lab_sec"), wait, [this](Label& seconds, int left) {
    const auto two = [](int value) { return fmt::format("{:02d}", value); };
    setText("lab_day", two(left / secondsADay));
    setText("lab_hrs", two(left % secondsADay / secondsAnHour));
    setText("lab_min", two(left % secondsAnHour / secondsAMinute));
    seconds.setText(two(left % secondsAMinute));
  });
}

/// Drawn only from a full list of the five teams.
void DefCoastLayer::showTeamInfo() {
  const auto& listed = client().coast.summary.teams;
  if (std::ssize(listed) != teams) return;
  for (const DefCoastTeamMainInfo& team : listed) {
    Node* holder = find(fmt::format("team{}_info_bg", team.team));
    // A team outside the five has no place on the map.
    if (!holder) continue;
    const std::string text =
        fmt::format("#00ffff{}  #ffffff{}/{}  +{}", coast::coastWord("word_per_num"), team.cur, team.max, team.mecha);
    coast::showMarkup(holder, text, piece::textSize, anchor::centre, anchor::centre);
  }
}

void DefCoastLayer::handleReward() {
  const DefCoastSummary& summary = client().coast.summary;
  // Tested first, so during a battle the player is told of the fighting even if there is nothing
  // to collect.
  if (summary.bat) return Utility::showWarning(word("warningWord.plist", "defcoast_fighting"));
  // Either stars or repute is enough to open the reward; both must be 0 to refuse.
  if (summary.star == 0 && summary.repu == 0) return Utility::showWarning(word("warningWord.plist", "no_reward"));
  openPopupOver(*this, LayerId::DefCoastGetReward, PopupOpenStyle::Pop);
}

void DefCoastLayer::handleTeam(int team) {
  // Kept for eventUserTeam, which passes it to the panel when the answer comes.
  curTeam_ = team;
  CoastRequests::sendDefCoastUserTeam(team);
}

/// Entering while the battle runs shows its report, once.
void DefCoastLayer::eventGetInfo() {
  showTeamInfo();
  // The flag falls with the first answer, whether or not a battle runs, so later summaries redraw
  // the teams without opening a report.
  if (!std::exchange(firstInfo_, false)) return;
  if (client().coast.summary.bat) CoastRequests::sendDefCoastBatReport();
}

// Each shows what the last answer says, in place of what an answer before it said.
void DefCoastLayer::eventLeaInfo() {
  // Closing comes first; otherwise repeated answers would pile up pop-ups of the same kind.
  closePopupsOn(*this, LayerId::DefCoastLeaInfo);
  openPopupOver(*this, LayerId::DefCoastLeaInfo, PopupOpenStyle::Pop);
}

void DefCoastLayer::eventBatReport() {
  closePopupsOn(*this, LayerId::DefCoastBatReport);
  openPopupOver(*this, LayerId::DefCoastBatReport, PopupOpenStyle::Pop);
}

void DefCoastLayer::eventUserTeam() {
  // Sets the flag and tests its old value in one step. A second answer, for this panel or the
  // enemy's, is dropped while one is open.
  if (std::exchange(teamPanelOpen_, true)) return;
  openPopupOver(*this, LayerId::DefCoastPlayerTeamOption, PopupOpenStyle::Dim, curTeam_);
}

void DefCoastLayer::eventMonsterTeam() {
  if (std::exchange(teamPanelOpen_, true)) return;
  openPopupOver(*this, LayerId::DefCoastEnemyTeamOption, PopupOpenStyle::Dim);
}

// The factory takes the map's place and asks for the list again itself, as its own listener was
// not there for this answer.
void DefCoastLayer::eventLeaMechaList() { openPopupInsteadOf(*this, LayerId::DefCoastFactory); }
