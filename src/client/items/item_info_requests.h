#pragma once

/// Look-ups by item id.
namespace ItemInfoRequests {
void sendGetItemInfo(int itemId);
void sendGetItemNum(int itemId);
}  // namespace ItemInfoRequests
