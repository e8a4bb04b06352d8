#include "client/player/player_queries.h"

#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_values.h"
#include "core/constants/player_vars.h"

namespace Utility {
namespace {

constexpr int archLevel = 60;
constexpr int tutorialFinished = 5;

}  // namespace

int getCurLevel() { return client().getMyIntVar(var::level); }

bool isOpenArch() { return client().systemBuff.arch && getCurLevel() >= archLevel; }

bool isCheckTeach() { return g_sys_iTeachStatus < tutorialFinished; }

}  // namespace Utility
