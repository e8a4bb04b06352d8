/*
 * Answers screens' questions about the player from the live variables, the session, the server's
 * switches and the tutorial. Nothing is cached, so an answer can change between calls.
 */
#include "client/player/player_queries.h"

#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "core/constants/player_vars.h"

namespace Utility {
namespace {

constexpr int archLevel = 60;
constexpr int tutorialFinished = 5;

}  // namespace

int getSelfId() { return client().session.iCurUid; }

bool getIsMySelf(int uid) { return model().isMe(uid); }

std::string getCurName() { return model().getMyStrVar(var::nickname); }

int getCurLevel() { return model().getMyIntVar(var::level); }

// Needs both the server's switch and the level: at 59 it stays shut even when switched on.
bool isOpenArch() { return model().systemBuff.arch && getCurLevel() >= archLevel; }

bool isCheckTeach() { return client().tutorial.teachStatus < tutorialFinished; }

}  // namespace Utility
