/*
 * Declares the function that adds the auction's rows to a table.
 */
#pragma once

class ReplyTable;

void addAuctionReplies(ReplyTable& table);
