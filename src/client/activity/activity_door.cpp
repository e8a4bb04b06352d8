#include "client/activity/activity_door.h"

#include "client/activity/activity_requests.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/bridge/idle_hooks.h"
#include "core/state/app_flags.h"
#include "ui/prompt/prompts.h"

// The build's own switch: a server list that reports a test app hides what is paid, not the events.
void clickActivity(int type) {
  if (!model().systemBuff.act || g_isNoCharge) return Utility::showWarningWithKey("no_activity");
  Middle::setFlurryEvent("click_activity");
  ActivityRequests::sendActivityGetList(type);
}
