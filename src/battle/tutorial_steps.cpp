/*
 * Two saved values decide which guide a battle shows. The boss room guide has a number for each
 * account, armed from 0 to 1 and started only at 1. The quick-next tip has a single flag that ends
 * it once set.
 */
#include "battle/tutorial_steps.h"

#include "client/atlas/atlas.h"
#include "client/client.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "client/tutorial/tutorial_flow.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/player_vars.h"
#include "core/store/flags.h"
#include "ui/router/router.h"

namespace {

constexpr int tutorialFinished = 5;
constexpr int quickNextGuide = 0;

// Once the variable has moved on from 200, a replay of the level no longer counts.
bool hasJustOpenedBossRooms(SceneId origin) {
  constexpr int chapter = 1, level = 14, followingStage = 200;
  const AtlasState& atlas = client().atlas;
  return origin == SceneId::AtlasLevel && atlas.currentAtlasId == chapter && atlas.currentLevelId == level &&
         client().getMyIntVar(var::atlas) == followingStage;
}

bool isQuickNextTipDue() {
  return client().tutorial.teachStatus == tutorialFinished && !DataBase::readCompleteQuickNextStageTips();
}

}  // namespace

void armBossRoomGuide(SceneId origin) {
  if (hasJustOpenedBossRooms(origin) && DataBase::readTeachTeamAtlas(client().session.iCurUid) == 0) {
    DataBase::saveTeachTeamAtlas(client().session.iCurUid, 1);
  }
}

// Starting leaves the saved value at 1. The step goes back to 0 before the guide is checked.
void startBossRoomGuide(Node& screen, SceneId origin) {
  if (!hasJustOpenedBossRooms(origin) || DataBase::readTeachTeamAtlas(client().session.iCurUid) != 1) return;
  setTeachStep(0);
  Utility::checkTeachTeamAtlas(screen);
}

void offerQuickNextTip(Node& resultPanel) {
  if (isQuickNextTipDue()) openPopupOn(resultPanel, LayerId::TaskGuide, PopupOpenStyle::Plain, quickNextGuide);
}

// Tests the same condition as the offer, so a use of the button during the tutorial does not spend
// the tip.
void completeQuickNextTip() {
  if (isQuickNextTipDue()) DataBase::saveCompleteQuickNextStageTips();
}
