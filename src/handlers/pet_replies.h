#pragma once

class ReplyTable;

/// The pet farm, and pets' skills and evolution.
void addPetReplies(ReplyTable& table);
