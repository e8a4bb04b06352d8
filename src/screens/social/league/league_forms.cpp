/*
 * Two forms made of text boxes: one founds a league from a name and an introduction, the other
 * edits a league's notice and, for its leader, its introduction. init lays the boxes over nodes of
 * the layout and keeps pointers to them, which the button handlers read on a tap. Founding waits
 * for the createLeague event before it opens the league scene; the settings form only sends and
 * listens for no reply.
 */
#include "screens/social/league/league_forms.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/league/league.h"
#include "client/league/league_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/league.h"
#include "core/constants/events/social.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/text/edit_box_over.h"
#include "widgets/badges.h"

namespace {

constexpr int nameLimit = 12, nameHeight = 46;
constexpr int priceFontSize = 22;
/// An edit box takes up to three bytes a character.
constexpr int bytesPerCharacter = 3;
constexpr std::string_view nameBox = "talk/input_bg.png", textBox = "mail/feedback_inputbg.png";

std::string leagueWord(std::string_view key) { return word("leagueWord.plist", key); }

/// A text of the league's, edited in a box whose hint says what it is and how long it may be.
EditBox* addTextBox(Node* place, std::string_view hint, int limit, const std::string& text) {
  // The limit counts characters and the cap counts bytes: a limit of 100 gives 300 bytes, so a
  // text of three-byte characters still fits whole.
  EditBox* box = addEditBoxOver(
      place,
      {.background = textBox, .hint = hint, .lines = EditBox::Lines::many, .maxBytes = bytesPerCharacter * limit});
  // The saved text goes in as content and not as the hint, so the player edits what is already
  // there.
  if (box) box->setText(text);
  return box;
}

}  // namespace

// Founding

void LeagueCreateLayer::preload(PreloadList& list) { list.addImages({std::string(nameBox), std::string(textBox)}); }

bool LeagueCreateLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueCreate))) return false;
  // Both boxes of this form are limited in characters, unlike those of addTextBox, whose cap is in
  // bytes.
  name_ = addEditBoxOver(node("input_name"), {.background = nameBox,
                                              .hint = leagueWord("label_league_name"),
                                              .height = nameHeight,
                                              .maxCharacters = nameLimit});
  intro_ = addEditBoxOver(node("input_intro"), {.background = textBox,
                                                .hint = leagueWord("label_league_introduce"),
                                                .lines = EditBox::Lines::many,
                                                .maxCharacters = g_league_iMaxLenIntro});
  Utility::refreshNodeWithString(node("icon_gold"), std::to_string(g_league_iPriceCreate), 0, engine::color::white,
                                 priceFontSize);
  onTap("btn_close", &LeagueCreateLayer::handleClose);
  onTap("btn_create", &LeagueCreateLayer::handleCreate);
  // The tap on btn_create only sends; the form stays open with its text until this event comes.
  listen(event::createLeague, &LeagueCreateLayer::event_create);
  Utility::checkTeach(*this);
  return true;
}

/// The name is sent as typed; the introduction may be empty.
void LeagueCreateLayer::handleCreate() {
  const std::string& name = name_->text();
  // An empty name shows the warning and sends nothing, so the form stays open for another try.
  if (name.empty()) return Utility::showWarningWithKey("league_name_empty");
  LeagueRequests::sendLeagueCreate(name, intro_->text());
}

void LeagueCreateLayer::event_create() { openScene(SceneId::League, SceneId::None, LeagueTab::Members); }

// Settings

bool LeagueSettingLayer::init() {
  // Only the leader edits the introduction, and so only the leader's layout has its box.
  const std::string layout = isMaster_ ? routeTable().layoutOf(LayerId::LeagueSetting) : "league_setting2.map";
  if (!initLayerWithMapFile(layout)) return false;
  onTap("btn_close", &LeagueSettingLayer::handleClose);
  onTap("btn_notice", &LeagueSettingLayer::handleConfirmNotice);

  const League& league = client().league.league;
  notice_ = addTextBox(node("input_notice"), leagueWord("label_league_notice") + leagueWord("league_notice_limit"),
                       g_league_iMaxLenNotice, league.notice);
  countCharacters(notice_, node<Label>("lab_input_limit1"), g_league_iMaxLenNotice);
  // This must follow the same flag as the layout chosen above, since only the leader's has the
  // introduction's nodes. For everyone else intro_ stays null.
  if (isMaster_) {
    onTap("btn_intro", &LeagueSettingLayer::handleConfirmIntro);
    intro_ =
        addTextBox(node("input_intro"), leagueWord("label_league_introduce") + leagueWord("league_introduce_limit"),
                   g_league_iMaxLenIntro, league.intro);
    countCharacters(intro_, node<Label>("lab_input_limit2"), g_league_iMaxLenIntro);
  }
  Utility::checkTeach(*this);
  return true;
}

/// The hint is only the box's placeholder: an empty box sends nothing.
void LeagueSettingLayer::handleConfirmNotice() {
  // Because of this test a notice can be replaced from here, but not cleared.
  if (!notice_->text().empty()) LeagueRequests::sendLeagueEditNotice(notice_->text());
}

void LeagueSettingLayer::handleConfirmIntro() {
  // The null test has to come first: init makes no introduction box for a player who is not the
  // leader.
  if (intro_ && !intro_->text().empty()) LeagueRequests::sendLeagueEditIntro(intro_->text());
}
