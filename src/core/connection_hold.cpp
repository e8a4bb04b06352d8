#include "core/connection_hold.h"

#include "platform/engine/base/service.h"

namespace {

struct ConnectionHold {
  bool held = false;
};

bool& held() { return engine::service<ConnectionHold>().held; }

}  // namespace

bool connectionHold::mayDrop() { return !held(); }

void connectionHold::hold() { held() = true; }

void connectionHold::release() { held() = false; }
