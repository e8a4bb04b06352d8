/*
 * Declares the call that registers purchase replies; the forward declaration spares includers the
 * table's header.
 */
#pragma once

class ReplyTable;

void addPurchaseReplies(ReplyTable& table);
