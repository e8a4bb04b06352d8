#pragma once

/// Look-ups by item id.
struct ItemInfoRequests {
  static void sendGetItemInfo(int itemId);
  static void sendGetItemNum(int itemId);
};
