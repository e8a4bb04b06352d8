#pragma once

#include "net/reply.h"

namespace NetPort {

/// The day's counters. Fires "homeinfo".
void updateSystemInfo(const Reply& info);
/// The login gifts. Fires "homeinfo".
void updateLoginInfo(const Reply& info);
/// A reply's "tune". Fires "refresh_roleinfo".
void updateTuneNumInfo(const Reply& tune);
/// The same, given the reply, which need not have one.
void updateTuneIfSent(const Reply& reply);

}  // namespace NetPort
