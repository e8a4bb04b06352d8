/*
 * Decides whether a guide may open on a screen and, if so, opens it as a pop-up on the teaching
 * layer. Each check asks `mayOpen` first, then its own condition, and hands the chapter to
 * `openChapter`, which records it in the model.
 */
#include "client/tutorial/tutorial_openers.h"

#include "client/client.h"
#include "client/player/player_queries.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "client/tutorial/tutorial_flow.h"
#include "core/state/app_flags.h"
#include "core/store/flags.h"
#include "ui/router/router.h"

namespace Utility {
namespace {

constexpr int helperChapter = 6, hintChapter = 7, bossRoomChapter = 8;

bool mayOpen() { return !client().tutorial.isStopTeach && !client().tutorial.isTeaching; }

void openChapter(Node& screen, int chapter) {
  setTeachChapter(chapter);
  // Set before the pop-up is requested, so a second check in the same frame is refused by
  // `mayOpen`.
  setTeaching(true);
  ++model().tutorial.overlaysOpened;
  openPopupOn(screen, LayerId::Teach, PopupOpenStyle::Plain, chapter);
}

}  // namespace

void checkTeach(Node& screen) {
  if (mayOpen() && isCheckTeach()) openChapter(screen, client().tutorial.teachStatus);
}

void checkTeachHelper(Node& screen) {
  if (mayOpen() && model().session.chargeEnabled && DataBase::readTeachHelper(client().session.iCurUid)) {
    openChapter(screen, helperChapter);
  }
}

void checkTeachHelp(Node& screen, int helpType) {
  // A hint that is held back returns before the save below, so it stays due.
  if (!mayOpen() || DataBase::readHelpAutoPopup(helpType) != HelpPopup::due) return;
  DataBase::saveHelpAutoPopup(helpType, HelpPopup::shown);
  // Stored before the overlay is requested, so the overlay can read its subject.
  model().tutorial.teachHelpType = helpType;
  openChapter(screen, hintChapter);
}

void checkTeachTeamAtlas(Node& screen) {
  if (mayOpen()) openChapter(screen, bossRoomChapter);
}

void showChangeRoleName(Node* screen) {
  if (screen) openPopupOn(*screen, LayerId::ChangeRoleName);
}

}  // namespace Utility
