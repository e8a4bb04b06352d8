/*
 * Shows the coast's battle report, the league's record and the reward waiting to be collected, all
 * read from client().coast. While summary.bat is set, the report is worked out anew from the clock
 * about once a second: finished teams get a result line, the team now fighting a line of its own,
 * and the total area counts down. Once the clock has passed the last team, or when no battle is
 * on, the final report takes its place. A result line can start a replay, which leaves for the
 * fight. The other two layers fill their labels once, when they open.
 */
#include "screens/adventure/coast/def_coast_report_layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/bag/bag.h"
#include "client/battle/battle_requests.h"
#include "client/client.h"
#include "client/coast/coast.h"
#include "client/coast/coast_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/system.h"
#include "core/constants/events/adventure.h"
#include "core/game_time.h"
#include "core/item_ids.h"
#include "core/node_builders.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/text.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/adventure/coast/battle_window.h"
#include "screens/adventure/coast/coast_looks.h"
#include "ui/list/list_over.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/text/color_words.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

using coast::coastWord;

namespace {

constexpr std::string_view nameColour = "#00fefc";
constexpr int replayKind = 18;
constexpr int secondsAMinute = 60;

std::string teamName(int team) { return coastWord(fmt::format("team_name_{}", team)); }

// Null means that the team had no fight. The pointer leads into the model's report, so it must not
// be kept longer than the report stays as it is.
const DefCoastTeamBat* fightOf(int team) {
  const auto& fights = client().coast.report.bat;
  const auto found = std::ranges::find(fights, team, &DefCoastTeamBat::team);
  return found == fights.end() ? nullptr : &*found;
}

/// Each mark is filled once, in the order given.
std::string filled(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> marks) {
  // Each pass works on the text left by the one before: "#min#:#sec#" with 04 and 07 becomes
  // "04:#sec#" and then "04:07".
  for (const auto& [mark, value] : marks) text = Utility::replaceString(text, mark, value);
  return text;
}

// Pads to two digits, so 7 gives "07"; a larger number such as 123 is written whole.
std::string twoDigits(int value) { return fmt::format("{:02d}", value); }

}  // namespace

// The report

bool DefCoastBatReportLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastBatReport))) return false;
  onTap("btn_close", &DefCoastBatReportLayer::handleClose);
  list_ = addListOver<ScrollLayer>(node("area_report"));
  if (client().coast.summary.bat) {
    showLiveStatus();
  } else {
    showFinalReport();
  }
  // The count starts at a full second, so the first frame draws again at once if a battle is on.
  // It goes on growing while none is, so a battle that begins later is drawn on its first frame.
  // Setting it to 0 leaves at least a second between two drawings.
  everyFrame("live", [this, sinceDrawn = 1.0f](float seconds) mutable {
    sinceDrawn += seconds;
    if (sinceDrawn < 1 || !client().coast.summary.bat) return;
    sinceDrawn = 0;
    showLiveStatus();
  });
  Utility::checkTeach(*this);
  return true;
}

/// From the report's own clock, carried on by the device's since it came.
void DefCoastBatReportLayer::showLiveStatus() {
  const DefCoastBatRecord& report = client().coast.report;
  const int timeOfDay =
      coast::serverTimeOfDay(report.time, report.recvTime, Utility::getCurrentTime(), g_server_timezone);
  // The phase decides everything below: 0 ends the battle, 1 is the time before the first team,
  // and anything beyond teamCount + 1 is over. With five teams, phases 1 to 6 are live and 7 goes
  // to the final report.
  const coast::BattleMoment moment = coast::battleMomentAt(timeOfDay);
  // The lines are rebuilt from nothing on each pass, so this must come before any line is added.
  list_->removeAllSubNode(true);
  if (moment.phase == 0) {
    endCoastBattle();
    return;
  }
  if (moment.phase > coast::teamCount + 1) return showFinalReport();

  if (moment.phase == 1) {
    addPlainLine(fmt::format("{}{}#ffffff{}", nameColour, report.leaname, coastWord("word_report_preorder")));
  }
  // Teams are numbered from 1 and results tells how many have finished: 3 gives lines for teams 1,
  // 2 and 3. A fighting of 0 means that no team is in battle at that moment.
  for (int team = 1; team <= moment.results; ++team) addResultLine(team);
  if (moment.fighting != 0) addFightingLine(moment.fighting);
  // 125 seconds left are shown as 02 minutes and 05 seconds.
  const std::string minutes = twoDigits(moment.secondsLeft / secondsAMinute);
  const std::string seconds = twoDigits(moment.secondsLeft % secondsAMinute);
  // A nextTeam of 0 means that no further team is to come, and the countdown uses the wording for
  // the end; otherwise it names the next team.
  showTotal(moment.nextTeam == 0
                ? filled(coastWord("word_report_bat_fin_time"), {{"#min#", minutes}, {"#sec#", seconds}})
                : filled(coastWord("word_report_invade_warm"),
                         {{"#num#", std::to_string(moment.nextTeam)}, {"#min#", minutes}, {"#sec#", seconds}}));
}

// Chooses among three endings: nobody fought, every team won, or anything less. Four wins out of
// five is therefore told as a loss with a count of 4.
void DefCoastBatReportLayer::showFinalReport() {
  const DefCoastBatRecord& report = client().coast.report;
  const int fought = static_cast<int>(std::ssize(report.bat));
  const int won = static_cast<int>(std::ranges::count(report.bat, true, &DefCoastTeamBat::win));
  if (fought == 0) {
    showTotal(filled(coastWord("word_report_total_no_body"), {{"#name#", report.leaname}}));
  } else if (won == coast::teamCount) {
    // A full win moves the difficulty up by one, but not past difup: 3 with a limit of 5 gives 4,
    // and 5 stays 5. The losing text names the same difficulty again.
    const int next = report.dif < report.difup ? report.dif + 1 : report.difup;
    showTotal(filled(coastWord("word_report_total_win"), {{"#name#", report.leaname},
                                                          {"#dif#", std::to_string(report.dif)},
                                                          {"#star#", std::to_string(report.star)},
                                                          {"#repu#", std::to_string(report.repu)},
                                                          {"#hon#", std::to_string(report.hon)},
                                                          {"#nextdif#", std::to_string(next)}}));
  } else {
    showTotal(filled(coastWord("word_report_total_lose"), {{"#name#", report.leaname},
                                                           {"#dif#", std::to_string(report.dif)},
                                                           {"#count#", std::to_string(won)},
                                                           {"#star#", std::to_string(report.star)},
                                                           {"#repu#", std::to_string(report.repu)},
                                                           {"#hon#", std::to_string(report.hon)},
                                                           {"#nextdif#", std::to_string(report.dif)}}));
  }
  list_->removeAllSubNode(true);
  // With no fight at all the list stays empty and the total alone tells it. Otherwise each team
  // gets a line, even one that did not fight.
  if (fought == 0) return;
  for (int team = 1; team <= coast::teamCount; ++team) addResultLine(team);
}

namespace {

/// A line's text wraps in its area and hangs from the area's upper left corner.
void writeLine(UILayer& line, std::string_view text) {
  // Adds to the area without emptying it, so it is meant for a row that has just been made.
  Node* area = line.node("area_word");
  auto shown = Utility::createDiffColorWord(text, "Helvetica", piece::textSize, anchor::topLeft,
                                            static_cast<int>(area->width()));
  shown->setPosition(0, area->height());
  area->addChild(std::move(shown));
}

}  // namespace

// A line with nothing to replay: its button is off and its win mark hidden. The row is returned so
// that the caller can adjust it further.
UILayer* DefCoastBatReportLayer::addPlainLine(const std::string& text) {
  UILayer* line = list_->addRow(routeTable().layoutOf(LayoutId::CoastReportLine));
  writeLine(*line, text);
  line->setEnabled("btn_check", false);
  line->setVisible("icon_win", false);
  return line;
}

/// The last line while the battle runs.
void DefCoastBatReportLayer::addFightingLine(int team) {
  addPlainLine(fmt::format("{}{}#ffffff {}", nameColour, teamName(team), coastWord("word_report_bat_ing")))
      ->setVisible("area_sep_line", false);
}

void DefCoastBatReportLayer::addResultLine(int team) {
  const DefCoastTeamBat* fight = fightOf(team);
  UILayer* line = list_->addRow(routeTable().layoutOf(LayoutId::CoastReportLine));
  const std::string_view outcome = !fight ? "word_report_no_body" : fight->win ? "word_report_win" : "word_report_lose";
  writeLine(*line, fmt::format("{}{}#ffffff {}", nameColour, teamName(team), coastWord(outcome)));
  // The win mark is changed to the lost one both for a defeat and for a team without a fight; a
  // win keeps the layout's own picture.
  if (!fight || !fight->win) {
    auto* icon = line->node<Sprite>("icon_win");
    Utility::resetSpriteTexture(icon, Utility::getImagePath("jingjichang/lost.png"));
  }
  if (fight) {
    // The fight is copied into the callback, since the report it points into may be replaced while
    // the line can still be tapped.
    line->onTap("btn_check", [this, fight = *fight] { replay(fight); });
  } else {
    line->setEnabled("btn_check", false);
  }
  // The last team's line has nothing below it to be parted from.
  if (team == coast::teamCount) line->setVisible("area_sep_line", false);
}

void DefCoastBatReportLayer::showTotal(const std::string& text) {
  Node* area = node("area_total");
  area->removeAllChildren();
  if (text.empty()) return;
  constexpr Color gold{255, 185, 2};
  // The label is 20 taller than the area and starts 10 below it, so it reaches 10 beyond both
  // edges: in an area 60 high it runs from -10 to 70.
  constexpr float overhang = 20, drop = -10;
  auto label = Utility::createWord(text, {area->width(), area->height() + overhang}, engine::TextAlign::left,
                                   "Helvetica", piece::textSize, gold);
  label->setVerticalAlign(engine::VerticalAlign::top);
  piece::put(*area, std::move(label), anchor::bottomLeft, {0, drop});
}

/// The battle comes back to the map, which shows this report again.
void DefCoastBatReportLayer::replay(const DefCoastTeamBat& fight) {
  askForFight(*this, SceneId::DefCoastBatReport);
  // The recording is named by the fight's own file name and time, and asked for once the hand-off
  // to the fight has been arranged.
  BattleRequests::sendBattleGetVedio(replayKind, fight.fname, fight.time);
}

// The league's battles

bool DefCoastLeaInfoLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastLeaInfo))) return false;
  onTap("btn_close", &DefCoastLeaInfoLayer::handleClose);
  const DefCoastLeaInfo& info = client().coast.leaInfo;
  constexpr Color plain{225, 225, 225}, battles{63, 232, 7};
  constexpr float gap = 4;
  const auto battle = [](int dif, int win) {
    // Only when both numbers are 0 did the league not take part; difficulty 3 with 0 wins is still
    // told as a battle. In the text "@" stands for the difficulty and "#" for the wins.
    if (dif == 0 && win == 0) return coastWord("word_report_no_join");
    return filled(coastWord("word_leainfo_bat_desc"), {{"@", std::to_string(dif)}, {"#", std::to_string(win)}});
  };
  struct Line {
    std::string_view label;
    std::string text;
    Color colour;
  };
  for (const Line& line :
       {Line{"lab_name", info.name, plain}, Line{"lab_lv", std::to_string(info.lv), plain},
        Line{"lab_rank", std::to_string(info.rank), plain},
        Line{"lab_hon", fmt::format("{}/{}", info.hon, info.maxhon), plain},
        Line{"lab_dif", std::to_string(info.dif), plain}, Line{"lab_curbat", battle(info.curdif, info.curwin), battles},
        Line{"lab_lastbat", battle(info.lastdif, info.lastwin), battles}}) {
    Utility::refreshNodeWithString(node(line.label), line.text, gap, line.colour, piece::textSize);
  }
  Utility::checkTeach(*this);
  return true;
}

// The reward

bool DefCoastGetRewardLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DefCoastGetReward))) return false;
  onTap("btn_close", &DefCoastGetRewardLayer::handleClose);
  const DefCoastSummary& summary = client().coast.summary;
  setText("lab_star", summary.star);
  setText("lab_repu", summary.repu);
  onTap("btn_getreward", &DefCoastGetRewardLayer::handleCollect);
  // Either kind of reward is enough: 4 stars and no reputation turn the button on, and nothing of
  // either leaves it off.
  setEnabled("btn_getreward", summary.star != 0 || summary.repu != 0);
  listen(event::defCoastGetReward, &DefCoastGetRewardLayer::eventGetReward);
  Utility::checkTeach(*this);
  return true;
}

void DefCoastGetRewardLayer::handleCollect() {
  // Turned off before the request goes out, so a second tap cannot ask again while the answer is
  // on its way.
  setEnabled("btn_getreward", false);
  CoastRequests::sendDefCoastGetReward();
}

/// The stars of the element that the reply names, and the reputation; the button stays off.
void DefCoastGetRewardLayer::eventGetReward() { Utility::showOpenBoxItem(); }
