#pragma once

class ReplyTable;

/// Making items out of others: synthesis, gem fusion, conversion and disenchanting.
void addCraftReplies(ReplyTable& table);
