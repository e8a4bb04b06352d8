#include "client/shared_values.h"

#include <tuple>

#include "client/arena/arena.h"
#include "client/chat/chat_values.h"
#include "core/state/app_flags.h"

namespace {

auto sharedValues() { return std::tie(g_isNoCharge, g_isShowDebug); }

/// Taken as the library loads, before anything can have changed them.
const auto firstValues = std::apply([](const auto&... values) { return std::tuple(values...); }, sharedValues());

}  // namespace

void resetSharedValues() { sharedValues() = firstValues; }
