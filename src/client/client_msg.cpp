/*
 * Looks up the shared `ClientMsg`, so callers see the same item caches.
 */
#include "client/client_msg.h"

#include "platform/engine/base/service.h"

ClientMsg& ClientMsg::shared() { return engine::service<ClientMsg>(); }
