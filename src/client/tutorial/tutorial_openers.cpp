#include "client/tutorial/tutorial_openers.h"

#include "client/client.h"
#include "client/player/player_queries.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_values.h"
#include "core/store/flags.h"
#include "ui/router/router.h"

namespace Utility {
namespace {

constexpr int helperChapter = 6, hintChapter = 7, bossRoomChapter = 8;

bool mayOpen() { return !g_sys_isStopTeach && !g_sys_isTeaching; }

void openChapter(Node& screen, int chapter) {
  g_sys_iTeachStatus = chapter;
  // The overlay is built a frame later, and a second check in the meantime must not open another.
  g_sys_isTeaching = true;
  ++g_iTeachOverlaysOpened;
  openPopupOn(screen, LayerId::Teach, PopupOpenStyle::Plain, chapter);
}

}  // namespace

void checkTeach(Node& screen) {
  if (mayOpen() && isCheckTeach()) openChapter(screen, g_sys_iTeachStatus);
}

void checkTeachHelper(Node& screen) {
  if (mayOpen() && model().session.chargeEnabled && DataBase::readTeachHelper(client().session.iCurUid)) {
    openChapter(screen, helperChapter);
  }
}

void checkTeachHelp(Node& screen, int helpType) {
  if (!mayOpen() || DataBase::readHelpAutoPopup(helpType) != HelpPopup::due) return;
  DataBase::saveHelpAutoPopup(helpType, HelpPopup::shown);
  g_sys_iTeachHelpType = helpType;
  openChapter(screen, hintChapter);
}

void checkTeachTeamAtlas(Node& screen) {
  if (mayOpen()) openChapter(screen, bossRoomChapter);
}

void showChangeRoleName(Node* screen) {
  if (screen) openPopupOn(*screen, LayerId::ChangeRoleName);
}

}  // namespace Utility
