#pragma once

class ReplyTable;

/// The equipment, item and exchange shops, and gifts.
void addShopReplies(ReplyTable& table);
