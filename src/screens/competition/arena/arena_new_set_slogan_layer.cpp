/*
 * Lays an edit box over the map's text field, fills it with the player's present slogan if there
 * is one, and sends its contents when the player confirms. The box caps the length at
 * g_sys_maxSloganNum, so the confirming step does no length check of its own.
 */
#include "screens/competition/arena/arena_new_set_slogan_layer.h"

#include "client/arena/arena.h"
#include "client/arena/arena_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/player_vars.h"
#include "core/words.h"
#include "ui/router/route_table.h"
#include "ui/text/edit_box_over.h"

bool ArenaNewSetSloganLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArenaNewSetSlogan))) return false;
  onTap("btn_close", &UILayer::handleClose, "skill_close.wav");
  onTap("btn_ok", &ArenaNewSetSloganLayer::handleSetSloganOk);
  const std::string hint = Utility::getWordWithFile("friendWord.plist", "mail_6");
  box_ = addEditBoxOver(node("bg_mail_content"),
                        {.background = "mail/feedback_inputbg.png", .hint = hint, .maxCharacters = g_sys_maxSloganNum});
  // A player who never set one has no slogan at all, which must not read as a word.
  if (const auto slogan = client().findMyStrVar(var::slogan); slogan && !slogan->empty()) box_->setText(*slogan);
  Utility::checkTeach(*this);
  return true;
}

void ArenaNewSetSloganLayer::handleSetSloganOk() {
  // The text is read before the layer closes, because the box belongs to that layer.
  ArenaRequests::sendArenaNewSlogan(box_->text());
  handleClose();
}
