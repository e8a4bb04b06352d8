#pragma once

#include "net/reply.h"
#include "net/web/game_config_url.h"

namespace GameUrlHandle {

/// Takes the login service's answer to a command into the client model. `code` is its "ret".
void handleUrlData(UrlCommand command, int code, const Reply& answer);

}  // namespace GameUrlHandle
