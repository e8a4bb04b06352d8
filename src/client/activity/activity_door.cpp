#include "client/activity/activity_door.h"

#include "client/activity/activity_requests.h"
#include "client/activity/activity_values.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "core/bridge/idle_hooks.h"
#include "ui/prompt/prompts.h"

void clickActivity(int type) {
  g_act_iDefaultType = type;
  if (!client().systemBuff.act || !client().session.chargeEnabled) return Utility::showWarningWithKey("no_activity");
  Middle::setFlurryEvent("click_activity");
  ActivityRequests::sendActivityGetList();
}
