#pragma once

class ReplyTable;

/// The totem.
void addWizardReplies(ReplyTable& table);
