/*
 * Maps an activity type to the request functions that open it, read it again and claim one of its
 * lines, so that callers need no switch of their own.
 */
#include "screens/shop/activity/activity_kinds.h"

#include <array>

#include "client/activity/activity_requests.h"

namespace {

using namespace ActivityRequests;

// Types 2 and 8 have no claim, so callers must check that pointer before use. A type missing here,
// such as 9, makes describedKind return null, and ActivityLayer then falls back to its own switch.
constexpr std::array kinds{
    DescribedKind{1, sendActivityInit1, sendActivityGetInfo1, sendActivityReceive1},
    DescribedKind{2, sendActivityInit2, sendActivityGetInfo2, nullptr},
    DescribedKind{3, sendActivityInit3, sendActivityGetInfo3, sendActivityReceive3},
    DescribedKind{4, sendActivityInit4, sendActivityGetInfo4, sendActivityReceive4},
    DescribedKind{5, sendActivityInit5, sendActivityGetInfo5, sendActivityReceive5},
    DescribedKind{6, sendActivityInit6, sendActivityGetInfo6, sendActivityReceive6},
    DescribedKind{7, sendActivityInit7, sendActivityGetInfo7, sendActivityReceive7},
    DescribedKind{8, sendActivityInit8, sendActivityGetInfo8, nullptr},
    DescribedKind{10, sendActivityInit10, sendActivityGetInfo10, sendActivityReceive10},
    DescribedKind{11, sendActivityInit11, sendActivityGetInfo11, sendActivityReceive11},
    DescribedKind{12, sendActivityInit12, sendActivityGetInfo12, sendActivityReceive12},
    DescribedKind{13, sendActivityInit13, sendActivityGetInfo13, sendActivityReceive13},
};

}  // namespace

const DescribedKind* describedKind(int type) {
  for (const DescribedKind& kind : kinds)
    if (kind.type == type) return &kind;
  return nullptr;
}
