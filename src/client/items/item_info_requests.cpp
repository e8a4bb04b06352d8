/*
 * Both look-ups send the item id as the sole argument and differ only in the command.
 */
#include "client/items/item_info_requests.h"

#include "client/request.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/keys/common.h"

void ItemInfoRequests::sendGetItemInfo(int itemId) { send(cmd::itemGetItem, {{key::id, itemId}}); }

void ItemInfoRequests::sendGetItemNum(int itemId) { send(cmd::itemGetNum, {{key::id, itemId}}); }
