#pragma once

#include "net/reply.h"

namespace NetPort {

/// The day's counters. The caller fires "homeinfo", once for the reply.
void updateSystemInfo(const Reply& info);
/// The login gifts. The caller fires "homeinfo", once for the reply.
void updateLoginInfo(const Reply& info);
/// A reply's "tune". Fires "refresh_roleinfo".
void updateTuneNumInfo(const Reply& tune);
/// The same, given the reply, which need not have one.
void updateTuneIfSent(const Reply& reply);

}  // namespace NetPort
